// A full slot (148 characters and Enter: 151 reports) written by vantrelctl's write command
// against the fake bus with the real, sleeping 50 ms pause. Prints the time against the 7.55 s
// the pauses alone take.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

#include "Commands.h"
#include "CtlRequest.h"
#include "FakeHidBus.h"
#include "slot/SleepPause.h"

int main(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);
  vantrel::testing::FakeHidBus bus;
  const auto device = bus.AddQuietly(u"Vantrel");
  vantrel::HidController controller(bus);
  QCoreApplication::processEvents();

  vantrel::SleepPause pause;
  vantrel::CtlOutput output{[](const QString&) {}, [](const QString&) {}, false};
  const vantrel::CtlRequest request = vantrel::ParseCtlArguments({"write", "1", "--enter"});

  QElapsedTimer total;
  total.start();
  const auto neverStop = [] { return false; };
  const int status =
      vantrel::RunWrite(controller, pause, request, QString(148, u'x'), neverStop, output);
  const double seconds = static_cast<double>(total.nsecsElapsed()) / 1e9;

  std::printf("vantrelctl full-slot write: %zu reports in %.3f s = %.4f x 7.55 s\n",
              device->reports.size(), seconds, seconds / 7.55);
  return status == 0 && device->reports.size() == 151 ? 0 : 1;
}
