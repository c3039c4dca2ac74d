#pragma once

#include <QDialog>

#include "check/KeyCapture.h"
#include "keyboard/KeyCodeTable.h"
#include "keyboard/SlotStrings.h"

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace vantrel {

// "Проверка устройства": the person presses the device's button and the dialog reads what the
// device types into its field, decoded from the scan codes. It says how much came, which slot it
// equals and whether the layout changed it. What came stays in this dialog and is wiped when it
// closes.
class DeviceCheckDialog : public QDialog {
  Q_OBJECT

 public:
  // The typing counts as over after this pause without a key, when no Enter ended it.
  static constexpr int kIdleMs = 1500;

  // `charactersShown`: the window's strings are shown, so the field may show what came.
  DeviceCheckDialog(const KeyCodeTable& table, SlotStrings strings, bool charactersShown,
                    QWidget* parent);

  // Shows what came: on Enter, or when the typing has paused.
  void FinishCapture();
  const KeyCapture& Capture() const { return capture_; }

  void done(int result) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void TakeKey(const QKeyEvent& event);
  void ShowResult(const QString& text);

  QLabel* prompt_ = nullptr;
  QLineEdit* field_ = nullptr;
  QLabel* result_ = nullptr;
  QPushButton* closeButton_ = nullptr;
  QTimer* idle_ = nullptr;

  SlotStrings slots_;  // the window's strings as they stand while the modal dialog is open
  KeyCapture capture_;
  bool charactersShown_;
};

}  // namespace vantrel
