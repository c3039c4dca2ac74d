#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>

#include "hid/HidController.h"
#include "link/DeviceLink.h"
#include "link/LinkView.h"
#include "link/SlotSource.h"
#include "link/UserNotices.h"
#include "settings/PropertiesStore.h"
#include "slot/Pause.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSettings;
class QStatusBar;
class QTimer;

namespace vantrel {

class HidPlatform;
class SlotEdit;
class SlotStringWatch;
class StatusPanel;
class UrlLabel;

// The program's one window: three slot rows, the connect button, the show box and the status bar.
// Its handlers hand every device matter to the DeviceLink.
class TFormVantrel : public QWidget, public LinkView, public SlotSource, public UserNotices {
  Q_OBJECT

 public:
  static constexpr int kClientWidth = 623;
  static constexpr int kClientHeight = 345;

  TFormVantrel(HidPlatform& platform, QSettings& settings, Pause& pause, QWidget* parent = nullptr);
  ~TFormVantrel() override;

  QString StatusText() const;
  DeviceLink& Link() { return link_; }

  // Handlers.
  void FormCreate();
  void ButtonConnectToVantrelClick();
  void TimerStartTimer();
  void SetP1ButtonClick() { link_.WriteCommand(1); }
  void SetP2ButtonClick() { link_.WriteCommand(2); }
  void SetP3ButtonClick() { link_.WriteCommand(3); }
  void ButtonPassAutoGen1Click() { FillGenerated(1); }
  void ButtonPassAutoGen2Click() { FillGenerated(2); }
  void ButtonPassAutoGen3Click() { FillGenerated(3); }
  void CheckBoxShowPassStrClick();
  void ButtonCheckDeviceClick();
  void ComboBoxHostLayoutChange();

  // LinkView
  void SetWriteButtonsEnabled(bool enabled) override;
  void SetStatusText(const QString& text) override;
  void ShowWriteProgress(int sent, int total) override;
  void HideWriteProgress() override;
  void ShowWriteCause(const QString& cause) override;
  // SlotSource
  QString SlotText(std::uint8_t slot) const override;
  bool EnterOption(std::uint8_t slot) const override;
  // UserNotices
  void ShowEncodingNotice() override;
  void ShowAccessDeniedNotice() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildComponents();
  void BuildSlotRow(int slot, int top, int enterLeft);
  void BuildLayoutChoice();
  void BuildStatusBar();
  void SetTabOrder();
  void FillGenerated(int slot);
  QList<QCheckBox*> StoredBoxes() const;
  HostLayout ChosenLayout() const;
  // Builds the key code table for the chosen layout and checks the strings against it.
  void ApplyLayout();
  void ShowStatusNote();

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
  StatusPanel* statusPanel0 = nullptr;
  QLabel* statusPanel1 = nullptr;
  QProgressBar* writeProgress = nullptr;
  QTimer* TimerStart = nullptr;
  SlotStringWatch* slotWatch_ = nullptr;
  // Why the last write failed, or that a paste was cut; gone with the next status text.
  QString eventNote_;

  HidController hidController_;
  DeviceLink link_;
  PropertiesStore cxPropertiesStore1;
  bool centred_ = false;
};

}  // namespace vantrel
