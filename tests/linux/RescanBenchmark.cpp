// Times a real rescan on this machine: hidapi's enumeration, the sysfs look-ups and the
// controller's diff against its list.
#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "hid/HidController.h"
#include "hid/linux/LinuxHidPlatform.h"

namespace {

using Clock = std::chrono::steady_clock;

// Runs `step` `rounds` times, timing each call on the steady clock, then prints the mean and the
// largest time in microseconds. `rounds` must be above zero, since the mean divides by it and the
// max is read from the recorded times.
template <typename Step>
void Measure(const char* what, int rounds, Step step) {
  std::vector<double> micros;
  micros.reserve(static_cast<std::size_t>(rounds));
  for (int i = 0; i < rounds; ++i) {
    const Clock::time_point start = Clock::now();
    step();
    // A double-valued microsecond duration keeps fractions, so a call taking 1500 ns is recorded
    // as 1.5.
    micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
  }
  double sum = 0;
  for (const double m : micros) {
    sum += m;
  }
  std::printf("%-34s %5d rounds  mean %9.1f us  max %9.1f us\n", what, rounds,
              sum / static_cast<double>(rounds), *std::max_element(micros.begin(), micros.end()));
}

}  // namespace

int main(int argc, char** argv) {
  // Made first: the backend's notifiers and timers need an application object.
  QCoreApplication app(argc, argv);
  vantrel::LinuxHidPlatform platform;
  vantrel::HidController controller(platform);
  std::size_t devices = 0;

  // `devices` is captured by reference, so the count from the last scan is still there for the
  // summary line.
  Measure("LinuxHidPlatform::Scan", 500, [&] { devices = platform.Scan().size(); });
  // Each round scans again and then diffs against the controller's list, so the gap between the
  // two means is roughly what the diff adds.
  Measure("rescan (scan + controller diff)", 500, [&] { controller.DevicesMayHaveChanged(); });
  std::printf("HID devices on this machine: %zu, in the controller's list: %d\n", devices,
              controller.Count());
  return 0;
}
