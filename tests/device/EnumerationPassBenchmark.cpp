// Prints what an enumeration pass over a crowded bus and a full-length slot write cost, pauses
// left out. Figures only; nothing here passes or fails.

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include "FakeHidBus.h"
#include "FakePause.h"
#include "RecordingWindow.h"
#include "hid/HidController.h"
#include "link/DeviceLink.h"
#include "presentation/LinkPresenter.h"

namespace {

using Clock = std::chrono::steady_clock;
using vantrel::testing::FakeHidBus;

// Per-call wall time in microseconds: the mean over all calls and the slowest single call.
struct Figures {
  double meanMicros = 0;
  double maxMicros = 0;
};

// Each call of run is timed on its own with steady_clock, so a single slow call shows in the max
// without moving the mean much; with zero iterations the mean would be 0/0, which is NaN.
Figures Measure(int iterations, const std::function<void()>& run) {
  double total = 0;
  double worst = 0;
  for (int i = 0; i < iterations; ++i) {
    const auto start = Clock::now();
    run();
    const double micros = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    total += micros;
    worst = std::max(worst, micros);
  }
  return {total / iterations, worst};
}

// A link over `others` non-matching devices, plus the device itself at the end when asked.
struct Bench {
  // Names cycle through A to Z by i % 26, so with 63 others i = 27 gives "HID device B" again and
  // names repeat. "Vantrel" goes last, and processEvents runs the first scan before any timing
  // starts.
  Bench(int others, bool withDevice) {
    for (int i = 0; i < others; ++i) {
      bus.AddQuietly(u"HID device " + std::u16string(1, static_cast<char16_t>(u'A' + i % 26)));
    }
    if (withDevice) {
      bus.AddQuietly(u"Vantrel");
    }
    QCoreApplication::processEvents();
  }

  // Members are built in declaration order, so the bus comes before the controller and the pause
  // before the link, which takes references to them; reordering would pass references to unbuilt
  // objects.
  FakeHidBus bus;
  vantrel::HidController controller{bus};
  vantrel::testing::RecordingWindow window;
  vantrel::testing::FakePause pause;
  vantrel::DeviceLink link{controller, pause};
  vantrel::LinkPresenter presenter{link, window};
};

void PrintPass(const char* label, int others, bool withDevice) {
  constexpr int kIterations = 20000;
  Bench bench(others, withDevice);
  const Figures figures = Measure(kIterations, [&] {
    // Clearing the status texts before each ConnectCommand means every pass starts with the same
    // window state.
    bench.window.statusTexts.clear();
    bench.link.ConnectCommand();
  });
  std::printf("enumeration pass, %-28s %5d passes: mean %8.2f us, max %9.2f us\n", label,
              kIterations, figures.meanMicros, figures.maxMicros);
}

void PrintFullWrite() {
  constexpr int kIterations = 500;
  Bench bench(63, true);
  std::u16string text;
  // Characters cycle through 0x21 + i % 94, that is 0x21 to 0x7E; 148 characters plus Enter give
  // 151 reports: begin, 148 characters, Enter and the closing zero.
  for (int i = 0; i < 148; ++i) {
    text.push_back(static_cast<char16_t>(0x21 + i % 94));
  }
  bench.window.texts[0] = QString::fromStdU16String(text);
  bench.window.enter[0] = true;
  const Figures figures = Measure(kIterations, [&] {
    bench.pause.waits.clear();
    bench.link.WriteCommand(bench.window.Request(1));
  });
  // The waits are cleared on each run, so the count of 151 checks only the last write, one pause
  // per report.
  const bool ok = bench.link.Writer().ResultPassWrite && bench.pause.waits.size() == 151;
  std::printf(
      "write of 148 characters + Enter (151 reports, pauses skipped) over 64 devices,"
      " %d writes: mean %8.2f us, max %9.2f us%s\n",
      kIterations, figures.meanMicros, figures.maxMicros, ok ? "" : " (WRITE FAILED)");
}

}  // namespace

int main(int argc, char** argv) {
  // The application has to exist before any Bench is built, because its constructor calls
  // processEvents.
  QCoreApplication app(argc, argv);
  PrintPass("63 others + the device:", 63, true);
  PrintPass("64 others, no device:", 64, false);
  PrintFullWrite();
  return 0;
}
