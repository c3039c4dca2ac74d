#include "dialogs/DeviceCheckDialog.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "dialogs/ActiveLayout.h"
#include "dialogs/DeviceCheckText.h"

namespace vantrel {

namespace {

constexpr int kDialogWidth = 420;
constexpr int kResultLines = 8;  // the longest result takes seven, with a spare

}  // namespace

DeviceCheckDialog::DeviceCheckDialog(const KeyCodeTable& table, SlotStrings strings,
                                     bool charactersShown, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      slots_(std::move(strings)),
      capture_(table, kPlatformScanCodes),
      charactersShown_(charactersShown) {
  setObjectName(QStringLiteral("DeviceCheckDialog"));
  setWindowTitle(QCoreApplication::translate("vantrel", "Проверка устройства"));
  setModal(true);

  prompt_ = new QLabel(CheckPromptText(), this);
  prompt_->setObjectName(QStringLiteral("CheckPrompt"));
  prompt_->setWordWrap(true);

  // Read-only, so that no input method stands between the keys and the dialog; the dialog puts
  // in what came itself.
  field_ = new QLineEdit(this);
  field_->setObjectName(QStringLiteral("CheckCaptureField"));
  field_->setReadOnly(true);
  field_->setAccessibleName(QCoreApplication::translate("vantrel", "То, что набрало устройство"));
  field_->installEventFilter(this);
  prompt_->setBuddy(field_);

  result_ = new QLabel(this);
  result_->setObjectName(QStringLiteral("CheckResult"));
  result_->setWordWrap(true);
  result_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  result_->setMinimumHeight(result_->fontMetrics().lineSpacing() * kResultLines);
  result_->setAccessibleName(QCoreApplication::translate("vantrel", "Результат проверки"));
  ShowResult(CheckWaitingText());

  closeButton_ = new QPushButton(QCoreApplication::translate("vantrel", "Закрыть"), this);
  closeButton_->setObjectName(QStringLiteral("CheckCloseButton"));
  closeButton_->setAutoDefault(false);
  connect(closeButton_, &QPushButton::clicked, this, &QDialog::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(closeButton_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(prompt_);
  layout->addWidget(field_);
  layout->addWidget(result_);
  layout->addLayout(buttons);
  // A dialog frame of fixed size, as the window's; the result has room for its longest text.
  setFixedSize(kDialogWidth, heightForWidth(kDialogWidth));

  idle_ = new QTimer(this);
  idle_->setObjectName(QStringLiteral("CheckIdleTimer"));
  idle_->setSingleShot(true);
  idle_->setInterval(kIdleMs);
  connect(idle_, &QTimer::timeout, this, &DeviceCheckDialog::FinishCapture);

  field_->setFocus();
}

bool DeviceCheckDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched != field_ || event->type() != QEvent::KeyPress) {
    return QDialog::eventFilter(watched, event);
  }
  const auto* key = static_cast<QKeyEvent*>(event);
  // The device never presses these; a person uses them to leave the field or the dialog.
  if (key->key() == Qt::Key_Escape || key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
    return false;
  }
  if (!key->isAutoRepeat()) {
    TakeKey(*key);
  }
  return true;
}

void DeviceCheckDialog::TakeKey(const QKeyEvent& event) {
  const KeyCapture::Press press = capture_.Add(
      event.nativeScanCode(), event.modifiers().testFlag(Qt::ShiftModifier), event.text());
  if (press == KeyCapture::Press::Modifier) {
    return;
  }
  field_->setText(charactersShown_ ? capture_.Text()
                                   : QString(capture_.Characters(), QLatin1Char('*')));
  if (press == KeyCapture::Press::Enter) {
    FinishCapture();
    return;
  }
  ShowResult(CheckTypingText());
  idle_->start();
}

void DeviceCheckDialog::FinishCapture() {
  idle_->stop();
  if (capture_.Empty()) {
    return;
  }
  capture_.Finish();
  ShowResult(CheckResultText(capture_, slots_, ReadActiveLayout()));
}

void DeviceCheckDialog::ShowResult(const QString& text) {
  if (text == result_->text()) {
    return;
  }
  result_->setText(text);
  // The label's name stands in for its text, so a screen reader gets the result as its
  // description, told of each change.
  result_->setAccessibleDescription(text);
}

void DeviceCheckDialog::done(int result) {
  idle_->stop();
  capture_.Wipe();
  field_->clear();
  ShowResult(CheckWaitingText());
  QDialog::done(result);
}

}  // namespace vantrel
