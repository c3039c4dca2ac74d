// A full slot (148 characters and Enter: 151 reports) written through the window and through
// vantrelctl's write command, one after the other in one run, each against the fake bus with its
// front end's real 50 ms pause. Prints each time against the 7.55 s the pauses alone take, and the
// longest time the window's event loop went without turning.
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "Commands.h"
#include "CtlRequest.h"
#include "FakeHidBus.h"
#include "hid/HidController.h"
#include "link/DeviceLink.h"
#include "slot/SleepPause.h"
#include "widgets/Appearance.h"
#include "window/EventLoopPause.h"
#include "window/UnitMain.h"

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  vantrel::ApplyAppearance(application);

  QTemporaryDir settingsDir;
  QSettings settings(settingsDir.filePath(QStringLiteral("Vantrel.conf")), QSettings::IniFormat);
  vantrel::testing::FakeHidBus bus;
  const auto device = bus.AddQuietly(u"Vantrel");
  vantrel::EventLoopPause pause;
  vantrel::HidController controller(bus);
  vantrel::DeviceLink link(controller, pause);
  vantrel::TFormVantrel window(link, settings);
  window.show();
  QCoreApplication::processEvents();

  window.findChild<QLineEdit*>(QStringLiteral("VantrelEdit1"))->setText(QString(148, u'x'));
  window.findChild<QCheckBox*>(QStringLiteral("AddEnterCheckBox1"))->setChecked(true);

  QElapsedTimer sinceTick;
  qint64 longestStallNs = 0;
  QTimer ticker;
  ticker.setTimerType(Qt::PreciseTimer);
  ticker.setInterval(1);
  QObject::connect(&ticker, &QTimer::timeout, [&] {
    longestStallNs = std::max(longestStallNs, sinceTick.nsecsElapsed());
    sinceTick.restart();
  });

  QElapsedTimer total;
  total.start();
  sinceTick.start();
  ticker.start();
  window.findChild<QPushButton*>(QStringLiteral("SetP1Button"))->click();
  const double seconds = static_cast<double>(total.nsecsElapsed()) / 1e9;
  ticker.stop();

  const bool windowWrote = device->reports.size() == 151;

  // The same write through vantrelctl, over the same engine, with a pause that sleeps.
  device->reports.clear();
  vantrel::SleepPause sleepPause;
  vantrel::CtlOutput output{[](const QString&) {}, [](const QString&) {}, false};
  const vantrel::CtlRequest request = vantrel::ParseCtlArguments({"write", "1", "--enter"});
  total.restart();
  const int status = vantrel::RunWrite(
      controller, sleepPause, request, QString(148, u'x'), [] { return false; }, output);
  const double ctlSeconds = static_cast<double>(total.nsecsElapsed()) / 1e9;
  const bool ctlWrote = status == 0 && device->reports.size() == 151;

  std::printf(
      "full-slot write, 151 reports: window %.3f s = %.4f x 7.55 s; "
      "vantrelctl %.3f s = %.4f x 7.55 s\n",
      seconds, seconds / 7.55, ctlSeconds, ctlSeconds / 7.55);
  std::printf("full-slot write: window's longest event-loop stall %.2f ms (1 ms ticker)\n",
              static_cast<double>(longestStallNs) / 1e6);
  return windowWrote && ctlWrote ? 0 : 1;
}
