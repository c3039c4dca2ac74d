// Start-up to the first painted frame (from starting the process to its report of the frame) and
// peak RSS: the program's window against a bare Qt window with one button, each started afresh as
// a child process several times, side by side.
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "hid/HidController.h"
#include "hid/SystemHidPlatform.h"
#include "link/DeviceLink.h"
#include "widgets/Appearance.h"
#include "window/EventLoopPause.h"
#include "window/UnitMain.h"

namespace {

constexpr int kRuns = 15;

// Reports once the watched window has painted, then ends the process.
class FirstFrame : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      QTimer::singleShot(0, [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("frame %ld\n", usage.ru_maxrss);
        std::fflush(stdout);
        QCoreApplication::exit(0);
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool seen_ = false;
};

int RunChild(int argc, char* argv[], bool bare) {
  QApplication application(argc, argv);
  FirstFrame firstFrame;
  QTemporaryDir settingsDir;
  QSettings settings(settingsDir.filePath(QStringLiteral("Vantrel.conf")), QSettings::IniFormat);
  vantrel::SystemHidPlatform platform;
  vantrel::EventLoopPause pause;
  // Declared after what they use, so that they go first.
  std::unique_ptr<vantrel::HidController> controller;
  std::unique_ptr<vantrel::DeviceLink> link;
  std::unique_ptr<QWidget> window;
  if (bare) {
    window = std::make_unique<QWidget>();
    auto* button = new QPushButton(QStringLiteral("Button"), window.get());
    button->move(10, 10);
  } else {
    vantrel::ApplyAppearance(application);
    controller = std::make_unique<vantrel::HidController>(platform);
    link = std::make_unique<vantrel::DeviceLink>(*controller, pause);
    window = std::make_unique<vantrel::TFormVantrel>(*link, settings);
  }
  window->installEventFilter(&firstFrame);
  window->show();
  return QApplication::exec();
}

struct Figures {
  std::vector<double> ms;
  std::vector<long> rssKb;
};

// Starts the child once and adds how long it took to report its first frame.
void MeasureOnce(const QString& self, const QString& mode, Figures& figures) {
  QProcess child;
  QElapsedTimer clock;
  clock.start();
  child.start(self, {QStringLiteral("--child"), mode});
  // Up to the child's report of its first frame; how long it takes to end is not start-up.
  QByteArray out;
  while (!out.contains('\n') && child.waitForReadyRead(30000)) {
    out += child.readAllStandardOutput();
  }
  const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
  child.waitForFinished(30000);
  out = out.trimmed();
  if (!out.startsWith("frame ")) {
    std::printf("%s: no frame (%s)\n", qPrintable(mode), out.constData());
    return;
  }
  figures.ms.push_back(ms);
  figures.rssKb.push_back(out.mid(6).toLong());
}

template <typename T>
T Median(std::vector<T> values) {
  if (values.empty()) {
    return T{};
  }
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  if (argc == 3 && QByteArray(argv[1]) == "--child") {
    return RunChild(argc, argv, QByteArray(argv[2]) == "bare");
  }
  QCoreApplication application(argc, argv);
  const QString self = QCoreApplication::applicationFilePath();
  // Taken in turns, so that a change in the machine's load falls on both alike.
  Figures bare;
  Figures vantrel;
  for (int run = 0; run < kRuns; ++run) {
    MeasureOnce(self, QStringLiteral("bare"), bare);
    MeasureOnce(self, QStringLiteral("vantrel"), vantrel);
  }
  std::printf("start-up to first frame, median of %d (%s platform):\n", kRuns,
              qgetenv("QT_QPA_PLATFORM").constData());
  std::printf("  bare Qt window, one button: %8.1f ms, peak RSS %6ld KiB\n", Median(bare.ms),
              Median(bare.rssKb));
  std::printf("  vantrel window:             %8.1f ms, peak RSS %6ld KiB\n", Median(vantrel.ms),
              Median(vantrel.rssKb));
  if (!bare.ms.empty() && !vantrel.ms.empty()) {
    std::printf("  vantrel against bare:       %8.2f x\n", Median(vantrel.ms) / Median(bare.ms));
  }
  return bare.ms.empty() || vantrel.ms.empty() ? 1 : 0;
}
