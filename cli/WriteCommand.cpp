#include <QCoreApplication>
#include <QFileInfo>

#include "Commands.h"
#include "ExitCodes.h"
#include "keyboard/UnwritableCharacter.h"
#include "link/DeviceLink.h"
#include "slot/SlotCodes.h"
#include "texts/NoticeTexts.h"
#include "texts/WriteCauseText.h"

namespace vantrel {

namespace {

// What the device link shows, for a terminal: only the progress of a write, as a bar on standard
// error. The result is told once, from the write's outcome, when the write has ended.
class WriteConsole : public LinkView, public SlotSource, public UserNotices {
 public:
  WriteConsole(const QString& text, bool enter, CtlOutput& output)
      : text_(text), enter_(enter), output_(output) {}

  void SetWriteButtonsEnabled(bool) override {}
  void SetStatusText(const QString&) override {}
  void ShowWriteCause(const QString&) override {}
  void ShowWriteProgress(int sent, int total) override {
    if (!output_.progressBar || total <= 0) {
      return;
    }
    constexpr int kWidth = 30;
    const int done = sent * kWidth / total;
    output_.error(
        QStringLiteral("\r[%1%2] %3/%4")
            .arg(QString(done, QLatin1Char('#')), QString(kWidth - done, QLatin1Char(' ')))
            .arg(sent)
            .arg(total));
  }
  void HideWriteProgress() override {
    if (output_.progressBar) {
      output_.error(QStringLiteral("\r\x1b[K"));
    }
  }

  QString SlotText(std::uint8_t) const override { return text_; }
  bool EnterOption(std::uint8_t) const override { return enter_; }

  void ShowEncodingNotice() override {}
  void ShowAccessDeniedNotice() override {}

 private:
  const QString& text_;
  bool enter_;
  CtlOutput& output_;
};

int ExitCodeOf(WriteOutcome::Failure cause) {
  switch (cause) {
    case WriteOutcome::Failure::None:
      return kExitOk;
    case WriteOutcome::Failure::NotFound:
    case WriteOutcome::Failure::NoUsableReport:
      return kExitNoDevice;
    case WriteOutcome::Failure::AccessDenied:
      return kExitNoAccess;
    case WriteOutcome::Failure::Unencodable:
      return kExitUnwritable;
    case WriteOutcome::Failure::Rejected:
      return kExitUsage;
    case WriteOutcome::Failure::Refused:
    case WriteOutcome::Failure::Removed:
      return kExitWriteFailed;
    case WriteOutcome::Failure::Stopped:
      return kExitInterrupted;
  }
  return kExitWriteFailed;
}

// A node named through a link (as a udev rule may make one) is the node it leads to.
std::string NodeOf(const QString& device) {
  const QString target = QFileInfo(device).canonicalFilePath();
  return (target.isEmpty() ? device : target).toStdString();
}

}  // namespace

int RunWrite(HidController& controller, Pause& pause, const CtlRequest& request,
             const QString& text, const std::function<bool()>& stopRequested, CtlOutput& output) {
  WriteConsole console(text, request.enter, output);
  DeviceLink link(controller, console, console, console, pause);
  link.BuildKeyCodeTable(request.layout);

  // The string is checked before any device is touched.
  if (text.size() > kMaxSlotLength) {
    output.error(
        CtlUsageText(QCoreApplication::translate("vantrelctl", "строка длиннее %1 символов")
                         .arg(kMaxSlotLength)));
    return kExitUsage;
  }
  if (const std::optional<UnwritableCharacter> bad = FindUnwritable(link.Table(), text)) {
    QString message =
        QCoreApplication::translate("vantrelctl",
                                    "vantrelctl: символ в позиции %1 устройство набрать не может")
            .arg(bad->position);
    if (request.show) {
      const QString code =
          QString::number(bad->character.toUcs4().value(0), 16).toUpper().rightJustified(4, u'0');
      message += QStringLiteral(" («%1», U+%2)").arg(bad->character, code);
    }
    output.error(message + QLatin1Char('\n'));
    return kExitUnwritable;
  }

  if (!request.device.isEmpty()) {
    link.RestrictToNode(NodeOf(request.device));
  }
  link.Writer().SetStopCheck(stopRequested);
  link.WriteCommand(request.slot);

  const WriteOutcome& outcome = link.LastOutcome();
  if (outcome.Succeeded()) {
    output.out(WrittenText(request.slot) + QLatin1Char('\n'));
    return kExitOk;
  }
  QString message = QStringLiteral("vantrelctl: %1: %2")
                        .arg(WriteFailedText(request.slot), WriteCauseText(outcome));
  if (outcome.Cause() == WriteOutcome::Failure::AccessDenied) {
    message += QStringLiteral(". ") + AccessFixText();
  }
  output.error(message + QLatin1Char('\n'));
  return ExitCodeOf(outcome.Cause());
}

}  // namespace vantrel
