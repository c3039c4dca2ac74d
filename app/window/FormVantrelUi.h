#pragma once

#include <QList>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QTimer;
class QWidget;

namespace vantrel {

class SlotEdit;
class StatusPanel;
class UrlLabel;

// The window's controls, built and laid out as designed: names, captions, geometry, accessible
// names and tab order. The behaviour is the window's (UnitMain).
struct FormVantrelUi {
  static constexpr int kClientWidth = 623;
  static constexpr int kClientHeight = 345;

  // Builds every control on `form`, which owns them.
  void Setup(QWidget* form);
  // The window's icon; it is not needed for the first frame, so it is given after it.
  static void SetWindowIcon(QWidget* form);
  QList<QCheckBox*> StoredBoxes() const;
  // The buttons besides the write buttons that start a command, open a dialog or change a slot's
  // string: none of them may be used while a write runs.
  QList<QPushButton*> ButtonsBesideWrite() const;

  QWidget* sPanel1 = nullptr;
  QLabel* sImage1 = nullptr;
  QPushButton* ButtonConnectToVantrel = nullptr;
  std::array<QLabel*, 3> sLabel{};
  std::array<SlotEdit*, 3> VantrelEdit{};
  std::array<QPushButton*, 3> ButtonPassAutoGen{};
  std::array<QCheckBox*, 3> AddEnterCheckBox{};
  std::array<QPushButton*, 3> SetPButton{};
  QCheckBox* CheckBoxShowPassStr = nullptr;
  QPushButton* ButtonCheckDevice = nullptr;
  QLabel* sLabelHostLayout = nullptr;
  QComboBox* ComboBoxHostLayout = nullptr;
  UrlLabel* RzURLLabel1 = nullptr;
  QStatusBar* sStatusBar1 = nullptr;
  QLabel* statusNote = nullptr;
  StatusPanel* statusPanel0 = nullptr;
  QLabel* statusPanel1 = nullptr;
  QProgressBar* writeProgress = nullptr;
  QTimer* TimerStart = nullptr;

 private:
  void BuildSlotRow(int slot, int top, int enterLeft);
  void BuildLayoutChoice();
  void BuildStatusBar(QWidget* form);
  void SetTabOrder();
};

}  // namespace vantrel
