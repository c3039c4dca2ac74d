// Runs the device link, built as the program builds it over the Windows backend, through the
// commands on its command line, one output line each, for a test that makes the devices and
// watches them from outside: the kernel suite runs it under Wine in its virtual machine.
//
//   list                          "device PATH length N" per interface carrying the product string
//   write MATCH SLOT TEXT ENTER   "write ok", or "write failed CAUSE report K of N"
//
// A write goes only to the first listed interface whose path contains MATCH (case ignored); ENTER
// is "enter" or "plain". An unknown command or a write without a matching interface prints
// "error ..." and ends the run with status 2.
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "hid/HidController.h"
#include "hid/windows/WindowsHidPlatform.h"
#include "link/DeviceLink.h"
#include "link/RecognisedDevices.h"
#include "link/WriteOutcome.h"
#include "slot/SleepPause.h"

namespace {

using vantrel::WriteOutcome;

const char* CauseWord(WriteOutcome::Failure cause) {
  switch (cause) {
    case WriteOutcome::Failure::None:
      return "none";
    case WriteOutcome::Failure::NotFound:
      return "not-found";
    case WriteOutcome::Failure::NoUsableReport:
      return "no-usable-report";
    case WriteOutcome::Failure::Unencodable:
      return "unencodable";
    case WriteOutcome::Failure::Rejected:
      return "rejected";
    case WriteOutcome::Failure::Refused:
      return "refused";
    case WriteOutcome::Failure::AccessDenied:
      return "access-denied";
    case WriteOutcome::Failure::Removed:
      return "removed";
    case WriteOutcome::Failure::Stopped:
      return "stopped";
  }
  return "unknown";
}

void PrintLine(const QString& line) {
  std::printf("%s\n", line.toUtf8().constData());
  std::fflush(stdout);
}

// The link as a front end without a window drives it.
struct Link {
  explicit Link(vantrel::HidController& controller) : link(controller, pause) {}

  vantrel::SleepPause pause;
  vantrel::DeviceLink link;
};

// Runs one write of `arguments` (MATCH SLOT TEXT ENTER); false when it could not be started.
bool RunWrite(vantrel::HidController& controller, Link& driven, const QStringList& arguments) {
  std::string node;
  for (const vantrel::RecognisedDevice& device : vantrel::ListRecognisedDevices(controller)) {
    if (QString::fromStdString(device.nodePath).contains(arguments[0], Qt::CaseInsensitive)) {
      node = device.nodePath;
      break;
    }
  }
  const int slot = arguments[1].toInt();
  if (node.empty() || slot < 1 || slot > 3) {
    PrintLine(QStringLiteral("error no interface matches %1, or no slot %2")
                  .arg(arguments[0], arguments[1]));
    return false;
  }
  vantrel::WriteRequest request;
  request.slot = static_cast<std::uint8_t>(slot);
  request.text = arguments[2];
  request.enter = arguments[3] == QStringLiteral("enter");
  request.onlyNode = node;
  driven.link.WriteCommand(request);

  const WriteOutcome& outcome = driven.link.LastOutcome();
  if (outcome.Succeeded()) {
    PrintLine(QStringLiteral("write ok"));
  } else {
    PrintLine(QStringLiteral("write failed %1 report %2 of %3")
                  .arg(QString::fromLatin1(CauseWord(outcome.Cause())))
                  .arg(outcome.FirstFailure().failedReport)
                  .arg(outcome.FirstFailure().reports));
  }
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);
  QStringList commands = QCoreApplication::arguments().mid(1);
  vantrel::WindowsHidPlatform platform;
  vantrel::HidController controller(platform);
  Link driven(controller);
  QCoreApplication::processEvents();  // the controller's first scan

  int status = 0;
  while (!commands.isEmpty() && status == 0) {
    const QString command = commands.takeFirst();
    if (command == QStringLiteral("list")) {
      for (const vantrel::RecognisedDevice& device : vantrel::ListRecognisedDevices(controller)) {
        PrintLine(QStringLiteral("device %1 length %2")
                      .arg(QString::fromStdString(device.nodePath))
                      .arg(device.featureReportLength));
      }
    } else if (command == QStringLiteral("write") && commands.size() >= 4) {
      status = RunWrite(controller, driven, commands.mid(0, 4)) ? 0 : 2;
      commands.remove(0, 4);
    } else {
      PrintLine(QStringLiteral("error unknown command %1").arg(command));
      status = 2;
    }
  }
  controller.ReleaseDevices();
  return status;
}
