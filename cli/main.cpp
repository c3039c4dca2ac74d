/*
 * Entry point of vantrelctl: calls HardenProcess, catches signals, parses the arguments, and
 * answers help, version, usage and generate without touching any device. For write it reads the
 * string first, from a pipe or twice at the terminal. Only then does it create the HID controller,
 * let its first scan run, and run list, write or watch. Results go to standard output and messages
 * to standard error through Write, which wipes its UTF-8 copy and reports a failing standard
 * output once.
 */
#include <unistd.h>

#include <QCoreApplication>
#include <QLocale>
#include <QTimer>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "Commands.h"
#include "CtlRequest.h"
#include "DeviceWatch.h"
#include "ExitCodes.h"
#include "Interrupt.h"
#include "QtLocaleNotice.h"
#include "SecretInput.h"
#include "hid/SystemHidPlatform.h"
#include "secrets/ProcessHardening.h"
#include "secrets/SecureWipe.h"
#include "slot/SleepPause.h"
#include "slot/SlotCodes.h"
#include "texts/Catalogues.h"

namespace {

// Set once standard output has refused a write.
bool outputFailed = false;

void Write(std::FILE* stream, const QString& text) {
  QByteArray bytes = text.toUtf8();
  const std::size_t size = static_cast<std::size_t>(bytes.size());
  const bool written = std::fwrite(bytes.constData(), 1, size, stream) == size;
  const bool flushed = std::fflush(stream) == 0;
  // Taken before SecureWipe and the calls below can change errno.
  const int error = errno;
  vantrel::SecureWipe(bytes.data(), size);
  // Told once, on standard error; the exit status still follows what the device did: a slot
  // written is not reported as a failure because its reader went away.
  if (stream == stdout && !(written && flushed) && !outputFailed) {
    outputFailed = true;
    Write(stderr,
          QCoreApplication::translate("vantrelctl", "vantrelctl: не удалось вывести результат: %1")
                  .arg(QString::fromLocal8Bit(std::strerror(error))) +
              QLatin1Char('\n'));
  }
}

// The string for a write: the first line of standard input, or asked for twice on a terminal.
int ReadString(const vantrel::CtlRequest& request, vantrel::CtlOutput& output, QString& text) {
  using vantrel::SecretInputStatus;
  // A terminal gets the echo-free prompt asked twice; a pipe or file gives its first line, read
  // once.
  const SecretInputStatus status = isatty(STDIN_FILENO)
                                       ? vantrel::AskSecretTwice(STDIN_FILENO, request.slot, text)
                                       : vantrel::ReadSecretLine(STDIN_FILENO, text);
  switch (status) {
    case SecretInputStatus::Ok:
      return vantrel::kExitOk;
    case SecretInputStatus::NoInput:
      output.error(QCoreApplication::translate(
                       "vantrelctl",
                       "vantrelctl: нет ввода, ничего не записано; чтобы стереть строку %1, "
                       "подайте пустую строку: printf '\\n' | vantrelctl write %1")
                       .arg(request.slot) +
                   QLatin1Char('\n'));
      return vantrel::kExitUsage;
    case SecretInputStatus::TooLong:
      output.error(vantrel::CtlUsageText(
          QCoreApplication::translate("vantrelctl", "строка длиннее %1 символов")
              .arg(vantrel::kMaxSlotLength)));
      return vantrel::kExitUsage;
    case SecretInputStatus::Mismatch:
      output.error(
          vantrel::CtlUsageText(QCoreApplication::translate("vantrelctl", "строки не совпадают")));
      return vantrel::kExitUsage;
    case SecretInputStatus::Interrupted:
      output.error(
          QCoreApplication::translate("vantrelctl", "vantrelctl: прервано, ничего не записано") +
          QLatin1Char('\n'));
      // 128 plus the caught signal, for example 130 after Ctrl-C.
      return vantrel::InterruptedExitStatus();
    case SecretInputStatus::Unreadable:
      output.error(vantrel::CtlUsageText(
          QCoreApplication::translate("vantrelctl", "стандартный ввод не читается")));
      return vantrel::kExitUsage;
  }
  return vantrel::kExitUsage;
}

}  // namespace

int main(int argc, char* argv[]) {
  vantrel::HardenProcess();
  vantrel::CatchInterrupts();

  QStringList arguments;
  // Converted before Qt starts; argv[0] is left out, as ParseCtlArguments expects.
  for (int i = 1; i < argc; ++i) {
    arguments.append(QString::fromLocal8Bit(argv[i]));
  }
  // Qt is given only the program name, so no user argument is read as one of Qt's own options.
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  // Installed before the application object is made, since that is when the notice appears.
  vantrel::HoldBackQtLocaleNotice();
  QCoreApplication application(qtArgc, qtArgv);
  // Russian is the language the texts are written in; any other locale gets the English
  // catalogues, the device library's and the tool's own.
  QObject catalogues;
  if (QLocale::system().language() != QLocale::Russian) {
    vantrel::InstallCatalogues({"vantrel_device_en", "vantrelctl_en"}, &catalogues);
  }

  vantrel::CtlOutput output;
  output.out = [](const QString& text) { Write(stdout, text); };
  output.error = [](const QString& text) { Write(stderr, text); };
  // A bar is drawn only when standard error is a terminal, so redirected messages hold no \r
  // lines.
  output.progressBar = isatty(STDERR_FILENO) != 0;

  const vantrel::CtlRequest request = vantrel::ParseCtlArguments(arguments);
  using Command = vantrel::CtlRequest::Command;
  switch (request.command) {
    case Command::Usage:
      output.error(vantrel::CtlUsageText(request.problem));
      return vantrel::kExitUsage;
    case Command::Help:
      output.out(vantrel::CtlHelpText());
      return vantrel::kExitOk;
    case Command::Version:
      output.out(QStringLiteral("vantrelctl " VANTREL_VERSION "\n"));
      return vantrel::kExitOk;
    case Command::Generate:
      // The string is the result: when it could not be printed, nothing was generated.
      return vantrel::RunGenerate(request.length, output, request.layout) == vantrel::kExitOk &&
                     !outputFailed
                 ? vantrel::kExitOk
                 : vantrel::kExitWriteFailed;
    case Command::List:
    case Command::Write:
    case Command::Watch:
      break;
  }

  QString text;
  if (request.command == Command::Write) {
    if (const int status = ReadString(request, output, text); status != vantrel::kExitOk) {
      return status;
    }
  }
  vantrel::SystemHidPlatform platform;
  vantrel::HidController controller(platform);
  // One pass of the event loop lets the controller finish its first scan before devices are
  // listed, written or watched.
  QCoreApplication::processEvents();  // the controller's first scan
  int status = vantrel::kExitOk;
  if (request.command == Command::List) {
    status = vantrel::RunList(controller, request.json, output);
  } else if (request.command == Command::Write) {
    vantrel::SleepPause pause;
    status = vantrel::RunWrite(controller, pause, request, text, &vantrel::Interrupted, output);
    // Example: stopped by SIGTERM, RunWrite's 130 becomes 128 + 15 = 143.
    if (status == vantrel::kExitInterrupted) {
      status = vantrel::InterruptedExitStatus();
    }
    vantrel::SecureWipeString(text);
  } else {
    vantrel::DeviceWatch watch(controller, output);
    // The signal handler only sets a flag, so this timer polls it every 100 ms and leaves the
    // event loop; watch then ends with status 0.
    QTimer interruptCheck;
    QObject::connect(&interruptCheck, &QTimer::timeout, [] {
      if (vantrel::Interrupted()) {
        QCoreApplication::quit();
      }
    });
    interruptCheck.start(100);
    QCoreApplication::exec();
  }
  // Reached after the watch is destroyed, so its handlers are already cleared when the devices are
  // released.
  controller.ReleaseDevices();
  return status;
}
