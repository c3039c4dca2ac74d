/*
 * Runs vantrelctl write: checks the string against the chosen layout's key table before any device
 * is touched, then hands a WriteRequest to a DeviceLink and turns its outcome into a message and
 * an exit status. Progress, and the clearing of the bar, arrive as DeviceLink signals and are
 * drawn on standard error only when that is a terminal. A character the device cannot type is
 * reported by its position; it is named only with --show, and the other layouts that could type it
 * are suggested.
 */
#include <QCoreApplication>
#include <QFileInfo>

#include "Commands.h"
#include "ExitCodes.h"
#include "keyboard/HostLayout.h"
#include "keyboard/KeyCodeTable.h"
#include "link/DeviceLink.h"
#include "link/WriteRequest.h"
#include "slot/SlotCodes.h"
#include "slot/UnwritableCharacter.h"
#include "texts/NoticeTexts.h"
#include "texts/StatusTexts.h"
#include "texts/WriteCauseText.h"

namespace vantrel {

namespace {

// A write's progress as a bar on standard error, when that is a terminal.
void DrawProgress(CtlOutput& output, int sent, int total) {
  if (!output.progressBar || total <= 0) {
    return;
  }
  constexpr int kWidth = 30;
  // Example: sent 3 of total 10 gives done = 3 * 30 / 10 = 9, so the line is "[" plus 9 '#', 21
  // spaces, then "] 3/10"; the leading \r redraws the same line each time.
  const int done = sent * kWidth / total;
  output.error(QStringLiteral("\r[%1%2] %3/%4")
                   .arg(QString(done, QLatin1Char('#')), QString(kWidth - done, QLatin1Char(' ')))
                   .arg(sent)
                   .arg(total));
}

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
      // Rejected shares status 2 with errors in the command line or the input.
      return kExitUsage;
    case WriteOutcome::Failure::Refused:
    case WriteOutcome::Failure::Removed:
      return kExitWriteFailed;
    case WriteOutcome::Failure::Stopped:
      return kExitInterrupted;
  }
  // Reached only for a value outside the listed cases.
  return kExitWriteFailed;
}

// The character as --show names it: controls and other invisible characters escaped, so that
// nothing in the string can move the cursor, clear the screen or vanish on the terminal.
QString ShownCharacter(const QString& character) {
  // Only the first code point is looked at; toUcs4 joins a surrogate pair, so a character outside
  // the Basic Multilingual Plane still gives its whole code.
  const char32_t code = character.toUcs4().value(0);
  switch (code) {
    case U'\t':
      return QStringLiteral("\\t");
    case U'\r':
      return QStringLiteral("\\r");
    case U'\n':
      return QStringLiteral("\\n");
    default:
      break;
  }
  if (!QChar::isPrint(code) || (QChar::isSpace(code) && code != U' ')) {
    return QStringLiteral("\\u{%1}").arg(QString::number(code, 16).toUpper());
  }
  return character;
}

// The layouts other than `chosen` on which the device can type `character`, as options.
QStringList LayoutsThatType(const QString& character, HostLayout chosen) {
  QStringList ids;
  // Builds a fresh table for each layout in kHostLayouts and keeps every layout other than chosen
  // that can type the character.
  for (const HostLayout layout : kHostLayouts) {
    KeyCodeTable table;
    table.Build(layout);
    if (layout != chosen && !FindUnwritable(table, character)) {
      ids.append(QStringLiteral("--layout ") + QString::fromLatin1(HostLayoutId(layout)));
    }
  }
  return ids;
}

QString UnwritableMessage(const UnwritableCharacter& bad, const CtlRequest& request) {
  QString message = QCoreApplication::translate(
                        "vantrelctl", "vantrelctl: устройство не может набрать символ в позиции %1")
                        .arg(bad.position);
  if (request.show) {
    const QString code =
        QString::number(bad.character.toUcs4().value(0), 16).toUpper().rightJustified(4, u'0');
    message += QStringLiteral(" («%1», U+%2)").arg(ShownCharacter(bad.character), code);
  }
  // The usual cause: a string in the computer's own alphabet, written for the default layout.
  const QStringList layouts = LayoutsThatType(bad.character, request.layout);
  if (!layouts.isEmpty()) {
    message += QCoreApplication::translate("vantrelctl",
                                           "; на компьютере с другой раскладкой укажите её: %1")
                   .arg(layouts.join(QStringLiteral(", ")));
  }
  return message + QLatin1Char('\n');
}

// A node named through a link (as a udev rule may make one) is the node it leads to.
std::string NodeOf(const QString& device) {
  // canonicalFilePath is empty when the path does not exist, so the path is then passed on exactly
  // as given.
  const QString target = QFileInfo(device).canonicalFilePath();
  return (target.isEmpty() ? device : target).toStdString();
}

}  // namespace

int RunWrite(HidController& controller, Pause& pause, const CtlRequest& request,
             const QString& text, const std::function<bool()>& stopRequested, CtlOutput& output) {
  DeviceLink link(controller, pause);
  KeyCodeTable table;
  table.Build(request.layout);

  // The string is checked before any device is touched.
  if (text.size() > kMaxSlotLength) {
    output.error(
        CtlUsageText(QCoreApplication::translate("vantrelctl", "строка длиннее %1 символов")
                         .arg(kMaxSlotLength)));
    return kExitUsage;
  }
  if (const std::optional<UnwritableCharacter> bad = FindUnwritable(table, text)) {
    output.error(UnwritableMessage(*bad, request));
    return kExitUnwritable;
  }

  WriteRequest write;
  write.slot = request.slot;
  write.text = text;
  write.enter = request.enter;
  write.layout = request.layout;
  if (!request.device.isEmpty()) {
    write.onlyNode = NodeOf(request.device);
  }
  // The stop check lets DeviceLink end the write between reports once it returns true; main passes
  // Interrupted.
  link.SetStopCheck(stopRequested);
  QObject::connect(&link, &DeviceLink::WriteProgress,
                   [&output](int sent, int total) { DrawProgress(output, sent, total); });
  QObject::connect(&link, &DeviceLink::WriteFinished, [&output] {
    if (output.progressBar) {
      // A carriage return and the ANSI erase-to-end-of-line sequence wipe the bar, so the result
      // line that follows starts clean.
      output.error(QStringLiteral("\r\x1b[K"));
    }
  });
  link.WriteCommand(write);

  // Read as soon as WriteCommand returns, so the write has ended by this point.
  const WriteOutcome& outcome = link.LastOutcome();
  if (outcome.Succeeded()) {
    output.out(WrittenText(request.slot) + QLatin1Char('\n'));
    if (text.isEmpty()) {
      // Allowed, as an empty field is in the window, but never without saying so.
      output.error((request.enter ? QCoreApplication::translate(
                                        "vantrelctl",
                                        "vantrelctl: строка пуста: строка %1 теперь набирает "
                                        "только Enter")
                                  : QCoreApplication::translate(
                                        "vantrelctl", "vantrelctl: строка пуста: строка %1 стёрта"))
                       .arg(request.slot) +
                   QLatin1Char('\n'));
    }
    return kExitOk;
  }
  QString message =
      QCoreApplication::translate("vantrelctl", "vantrelctl: строка %1 не записана: %2")
          .arg(request.slot)
          .arg(WriteCauseText(outcome));
  if (const QString detail = WriteCauseDetail(outcome); !detail.isEmpty()) {
    message += QStringLiteral(" (%1)").arg(detail);
  }
  if (outcome.Cause() == WriteOutcome::Failure::AccessDenied) {
    message += QStringLiteral(". ") + AccessFixText();
  }
  // The pointer to list is added only when a --device path found nothing.
  if (outcome.Cause() == WriteOutcome::Failure::NotFound && !request.device.isEmpty()) {
    message += QCoreApplication::translate("vantrelctl",
                                           " (узлы устройств Vantrel показывает vantrelctl list)");
  }
  output.error(message + QLatin1Char('\n'));
  // Stopped gives kExitInterrupted here; main replaces it with the status for the signal actually
  // caught.
  return ExitCodeOf(outcome.Cause());
}

}  // namespace vantrel
