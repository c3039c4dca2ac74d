#include "window/UnitMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "dialogs/DeviceCheckDialog.h"
#include "dialogs/Notices.h"
#include "presentation/HostLayoutNames.h"
#include "secrets/RandomString.h"
#include "widgets/SlotEdit.h"
#include "widgets/StatusPanel.h"
#include "window/SlotStringWatch.h"

// The window's pictures are built into this static library; make sure the linker keeps them.
static void InitResources() {
  Q_INIT_RESOURCE(resources);
}

namespace vantrel {

TFormVantrel::TFormVantrel(DeviceLink& link, QSettings& settings, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      link_(link),
      presenter_(link, *this),
      cxPropertiesStore1(settings) {
  InitResources();
  ui_.Setup(this);
  slotWatch_ = new SlotStringWatch(table_, ui_.VantrelEdit, this);
  ConnectHandlers();
  ui_.TimerStart->start();
  cxPropertiesStore1.Restore(ui_.StoredBoxes());
  ui_.ComboBoxHostLayout->setCurrentIndex(static_cast<int>(
      std::find(kHostLayouts.begin(), kHostLayouts.end(), cxPropertiesStore1.RestoreLayout()) -
      kHostLayouts.begin()));
  FormCreate();
  // Said once, when the first choice that would be kept is made and cannot be.
  for (QCheckBox* box : ui_.StoredBoxes()) {
    connect(box, &QCheckBox::toggled, this, &TFormVantrel::WarnIfChoicesAreLost);
  }
  connect(ui_.ComboBoxHostLayout, &QComboBox::currentIndexChanged, this,
          &TFormVantrel::WarnIfChoicesAreLost);
}

TFormVantrel::~TFormVantrel() {
  cxPropertiesStore1.Save(ui_.StoredBoxes(), ChosenLayout());
}

void TFormVantrel::ConnectHandlers() {
  connect(ui_.ButtonConnectToVantrel, &QPushButton::clicked, this,
          &TFormVantrel::ButtonConnectToVantrelClick);
  connect(ui_.SetPButton[0], &QPushButton::clicked, this, &TFormVantrel::SetP1ButtonClick);
  connect(ui_.SetPButton[1], &QPushButton::clicked, this, &TFormVantrel::SetP2ButtonClick);
  connect(ui_.SetPButton[2], &QPushButton::clicked, this, &TFormVantrel::SetP3ButtonClick);
  connect(ui_.ButtonPassAutoGen[0], &QPushButton::clicked, this,
          &TFormVantrel::ButtonPassAutoGen1Click);
  connect(ui_.ButtonPassAutoGen[1], &QPushButton::clicked, this,
          &TFormVantrel::ButtonPassAutoGen2Click);
  connect(ui_.ButtonPassAutoGen[2], &QPushButton::clicked, this,
          &TFormVantrel::ButtonPassAutoGen3Click);
  connect(ui_.CheckBoxShowPassStr, &QCheckBox::toggled, this,
          &TFormVantrel::CheckBoxShowPassStrClick);
  connect(ui_.ButtonCheckDevice, &QPushButton::clicked, this,
          &TFormVantrel::ButtonCheckDeviceClick);
  connect(ui_.ComboBoxHostLayout, &QComboBox::currentIndexChanged, this,
          &TFormVantrel::ComboBoxHostLayoutChange);
  connect(ui_.TimerStart, &QTimer::timeout, this, &TFormVantrel::TimerStartTimer);
  connect(slotWatch_, &SlotStringWatch::NoteChanged, this, [this] {
    // The newest news wins: a fault just typed replaces an older write cause.
    if (!slotWatch_->Note().isEmpty()) {
      eventNote_.clear();
      eventDetail_.clear();
    }
    ShowStatusNote();
  });
  connect(slotWatch_, &SlotStringWatch::InsertionCut, this, [this](const QString& note) {
    eventNote_ = note;
    eventDetail_.clear();
    ShowStatusNote();
  });
}

HostLayout TFormVantrel::ChosenLayout() const {
  return kHostLayouts.at(
      static_cast<std::size_t>(std::max(ui_.ComboBoxHostLayout->currentIndex(), 0)));
}

SlotStrings TFormVantrel::Slots() const {
  SlotStrings strings;
  for (std::size_t i = 0; i < strings.texts.size(); ++i) {
    strings.texts[i] = ui_.VantrelEdit[i]->text();
    strings.enter[i] = ui_.AddEnterCheckBox[i]->isChecked();
  }
  return strings;
}

void TFormVantrel::FormCreate() {
  presenter_.ActionDisableControlExecute();
  ApplyLayout();
}

void TFormVantrel::WarnIfChoicesAreLost() {
  if (settingsNoticeShown_ || cxPropertiesStore1.CanSave()) {
    return;
  }
  settingsNoticeShown_ = true;
  ShowSettingsNotice(this, cxPropertiesStore1.Place());
}

void TFormVantrel::ComboBoxHostLayoutChange() {
  // Before FormCreate there is no table yet: FormCreate builds it for the restored choice. A write
  // under way has its own codes; the new layout counts from the next command.
  if (table_.IsBuilt()) {
    ApplyLayout();
  }
}

void TFormVantrel::ApplyLayout() {
  const HostLayout layout = ChosenLayout();
  table_.Build(layout);
  slotWatch_->CheckAll();
  ui_.statusPanel1->setText(LayoutCharactersNotice(layout));
}

void TFormVantrel::ButtonConnectToVantrelClick() {
  link_.ConnectCommand();
}

void TFormVantrel::TimerStartTimer() {
  ui_.TimerStart->stop();
  // During a write its own pass has just looked for the device; this one is not needed then.
  link_.ConnectCommand();
}

void TFormVantrel::WriteSlot(std::uint8_t slot) {
  const std::size_t row = slot - 1U;
  WriteRequest request;
  request.slot = slot;
  request.text = ui_.VantrelEdit.at(row)->text();
  request.enter = ui_.AddEnterCheckBox.at(row)->isChecked();
  request.layout = ChosenLayout();
  // While another write runs the link turns this one down: the click is dropped, not kept.
  link_.WriteCommand(request);
}

void TFormVantrel::FillGenerated(int slot) {
  ui_.VantrelEdit.at(static_cast<std::size_t>(slot - 1))
      ->setText(MakeRandomString(table_, kGeneratedLength, true, true, true, true));
}

void TFormVantrel::CheckBoxShowPassStrClick() {
  const bool shown = ui_.CheckBoxShowPassStr->isChecked();
  for (QLineEdit* edit : ui_.VantrelEdit) {
    edit->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
  }
  slotWatch_->SetCharactersShown(shown);
}

void TFormVantrel::ButtonCheckDeviceClick() {
  DeviceCheckDialog dialog(table_, Slots(), ui_.CheckBoxShowPassStr->isChecked(), this);
  dialog.exec();
}

QString TFormVantrel::StatusText() const {
  return ui_.statusPanel0->text();
}

void TFormVantrel::SetWriteButtonsEnabled(bool enabled) {
  for (QPushButton* button : ui_.SetPButton) {
    button->setEnabled(enabled);
  }
}

void TFormVantrel::SetWriting(bool writing) {
  if (writing) {
    focusBeforeWrite_ = QApplication::focusWidget();
    SetWriteButtonsEnabled(false);
  }
  for (QPushButton* button : ui_.ButtonsBesideWrite()) {
    button->setEnabled(!writing);
  }
  if (writing) {
    focusMovedTo_ = QApplication::focusWidget();
    return;
  }
  // Turning the focused button off moved the focus on; unless the person has put it elsewhere
  // since, it goes back to where the write began.
  if (focusBeforeWrite_ != nullptr && focusBeforeWrite_->isEnabled() &&
      QApplication::focusWidget() == focusMovedTo_) {
    focusBeforeWrite_->setFocus(Qt::OtherFocusReason);
  }
  focusBeforeWrite_ = nullptr;
  focusMovedTo_ = nullptr;
  if (closeAfterWrite_) {
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
  }
}

void TFormVantrel::SetStatusText(const QString& text) {
  eventNote_.clear();
  eventDetail_.clear();
  ui_.statusPanel0->Show(text, slotWatch_->Note());
}

void TFormVantrel::ShowWriteCause(const QString& cause, const QString& detail) {
  eventNote_ = cause;
  eventDetail_ = detail;
  ShowStatusNote();
}

void TFormVantrel::ShowStatusNote() {
  if (eventNote_.isEmpty()) {
    ui_.statusPanel0->Show(ui_.statusPanel0->text(), slotWatch_->Note());
  } else {
    ui_.statusPanel0->Show(ui_.statusPanel0->text(), eventNote_, eventDetail_);
  }
}

void TFormVantrel::ShowWriteProgress(int sent, int total) {
  ui_.writeProgress->setRange(0, total);
  ui_.writeProgress->setValue(sent);
  ui_.writeProgress->show();
}

void TFormVantrel::HideWriteProgress() {
  ui_.writeProgress->hide();
}

void TFormVantrel::ShowEncodingNotice() {
  vantrel::ShowEncodingNotice(this);
}

void TFormVantrel::ShowAccessDeniedNotice() {
  vantrel::ShowAccessDeniedNotice(this);
}

void TFormVantrel::showEvent(QShowEvent* event) {
  if (!centred_) {
    centred_ = true;
    if (const QScreen* screen = this->screen()) {
      move(screen->availableGeometry().center() - rect().center());
    }
  }
  QWidget::showEvent(event);
}

void TFormVantrel::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  if (!iconGiven_) {
    iconGiven_ = true;
    QTimer::singleShot(0, this, [this] { FormVantrelUi::SetWindowIcon(this); });
  }
}

void TFormVantrel::closeEvent(QCloseEvent* event) {
  // A write must not be cut short: the device would keep half a string. The window closes when
  // the write has ended.
  if (link_.CommandRunning()) {
    event->ignore();
    closeAfterWrite_ = true;
    return;
  }
  QWidget::closeEvent(event);
}

}  // namespace vantrel
