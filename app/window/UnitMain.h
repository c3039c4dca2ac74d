#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>

#include "keyboard/KeyCodeTable.h"
#include "keyboard/SlotStrings.h"
#include "link/DeviceLink.h"
#include "link/WriteRequest.h"
#include "presentation/LinkPresenter.h"
#include "presentation/LinkView.h"
#include "settings/PropertiesStore.h"
#include "window/FormVantrelUi.h"

class QSettings;

namespace vantrel {

class SlotStringWatch;

// The program's one window: three slot rows, the connect button, the show box and the status bar.
// Its handlers turn clicks into commands of the device link; the presenter decides what the window
// shows of them.
class TFormVantrel : public QWidget, public LinkView {
  Q_OBJECT

 public:
  static constexpr int kClientWidth = FormVantrelUi::kClientWidth;
  static constexpr int kClientHeight = FormVantrelUi::kClientHeight;

  TFormVantrel(DeviceLink& link, QSettings& settings, QWidget* parent = nullptr);
  ~TFormVantrel() override;

  QString StatusText() const;
  // The key code table of the layout chosen in the window.
  const KeyCodeTable& Table() const { return table_; }
  SlotStrings Slots() const;

  // Handlers.
  void FormCreate();
  void ButtonConnectToVantrelClick();
  void TimerStartTimer();
  void SetP1ButtonClick() { WriteSlot(1); }
  void SetP2ButtonClick() { WriteSlot(2); }
  void SetP3ButtonClick() { WriteSlot(3); }
  void ButtonPassAutoGen1Click() { FillGenerated(1); }
  void ButtonPassAutoGen2Click() { FillGenerated(2); }
  void ButtonPassAutoGen3Click() { FillGenerated(3); }
  void CheckBoxShowPassStrClick();
  void ButtonCheckDeviceClick();
  void ComboBoxHostLayoutChange();

  // LinkView
  void SetWriteButtonsEnabled(bool enabled) override;
  void SetWriting(bool writing) override;
  void SetStatusText(const QString& text) override;
  void ShowWriteProgress(int sent, int total) override;
  void HideWriteProgress() override;
  void ShowWriteCause(const QString& cause, const QString& detail) override;
  void ShowEncodingNotice() override;
  void ShowAccessDeniedNotice() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void ConnectHandlers();
  void WriteSlot(std::uint8_t slot);
  void FillGenerated(int slot);
  HostLayout ChosenLayout() const;
  // Builds the key code table for the chosen layout and checks the strings against it.
  void ApplyLayout();
  void ShowStatusNote();
  void WarnIfChoicesAreLost();

  FormVantrelUi ui_;
  DeviceLink& link_;
  LinkPresenter presenter_;
  KeyCodeTable table_;
  SlotStringWatch* slotWatch_ = nullptr;
  // Why the last write failed, or that a paste was cut; gone with the next status text.
  QString eventNote_;
  QString eventDetail_;
  // Where keyboard focus was when a write started, and where turning the buttons off moved it; it
  // goes back when the write ends.
  QPointer<QWidget> focusBeforeWrite_;
  QPointer<QWidget> focusMovedTo_;
  bool closeAfterWrite_ = false;
  PropertiesStore cxPropertiesStore1;
  bool centred_ = false;
  bool iconGiven_ = false;
  bool settingsNoticeShown_ = false;
};

}  // namespace vantrel
