#include <gtest/gtest.h>

#include <filesystem>

#include "RealBackendLink.h"
#include "hid/linux/LinuxHidPlatform.h"

namespace vantrel {
namespace {

bool MachineHasHidrawNodes() {
  std::error_code error;
  return !std::filesystem::is_empty("/sys/class/hidraw", error) && !error;
}

// On a machine without HID devices: the first scan finds nothing, changes are watched, and a pass
// ends in the not-found state.
TEST(LinuxBackend, MachineWithoutDevicesEndsNotFound) {
  if (MachineHasHidrawNodes()) {
    GTEST_SKIP() << "this machine has hidraw nodes; the VM suite covers real devices";
  }
  testing::RealBackendLink<LinuxHidPlatform> backend;
  auto& [platform, controller, window, pause, link, presenter] = backend;

  ASSERT_TRUE(backend.FirstScan());
  EXPECT_EQ(platform.found, 0);
  EXPECT_EQ(controller.Count(), 0);
  EXPECT_NE(platform.real.Watching(), LinuxHidPlatform::ChangeSource::NotWatching);
  EXPECT_TRUE(window.statusTexts.isEmpty());

  link.ConnectCommand();

  EXPECT_EQ(window.Status(), QString::fromUtf8(kTextNotFound));
  EXPECT_FALSE(window.buttonsEnabled);
  EXPECT_TRUE(pause.waits.empty());
}

// Where no udev daemon runs, the kernel's events are listened to, or the timer takes over.
TEST(LinuxBackend, WithoutUdevDaemonWatchesKernelOrTimer) {
  LinuxHidPlatform::Environment environment;
  environment.udevControl = "/nonexistent/udev/control";
  LinuxHidPlatform platform(std::move(environment));

  platform.WatchChanges([] {});

  const LinuxHidPlatform::ChangeSource source = platform.Watching();
  EXPECT_TRUE(source == LinuxHidPlatform::ChangeSource::Kernel ||
              source == LinuxHidPlatform::ChangeSource::Timer);
  std::cout << "change source without udev daemon: "
            << (source == LinuxHidPlatform::ChangeSource::Kernel ? "kernel uevents" : "timer")
            << '\n';
}

}  // namespace
}  // namespace vantrel
