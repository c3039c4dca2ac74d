#include <gtest/gtest.h>

#include "DeviceLink.h"
#include "EventLoop.h"
#include "FakePause.h"
#include "HidController.h"
#include "RecognisedDevices.h"
#include "RecordingWindow.h"
#include "WindowsHidPlatform.h"

// The device layer over the Windows backend under Wine, whose HID devices are a mouse and a
// keyboard: nothing there is the device.

namespace vantrel {
namespace {

// The real backend, counting its scans so that the test knows when the first one has run.
class CountingPlatform : public HidPlatform {
 public:
  std::vector<HidScanEntry> Scan() override {
    std::vector<HidScanEntry> entries = real.Scan();
    ++scans;
    found += static_cast<int>(entries.size());
    return entries;
  }
  void WatchChanges(std::function<void()> onChange) override {
    real.WatchChanges(std::move(onChange));
  }

  WindowsHidPlatform real;
  int scans = 0;
  int found = 0;
};

TEST(WindowsLink, APassAmongOtherHidDevicesEndsNotFound) {
  CountingPlatform platform;
  HidController controller(platform);
  testing::RecordingWindow window;
  testing::FakePause pause;
  DeviceLink link(controller, window, window, window, pause);
  window.buttonsEnabled = true;

  ASSERT_TRUE(testing::RunEventsUntil([&] { return platform.scans >= 1; }));
  EXPECT_GE(platform.found, 2) << "Wine's mouse and keyboard";
  EXPECT_EQ(controller.Count(), platform.found);
  EXPECT_TRUE(ListRecognisedDevices(controller).empty());
  EXPECT_EQ(platform.real.Watching(), WindowsHidPlatform::ChangeSource::DeviceNotifications);

  link.ConnectCommand();

  EXPECT_EQ(window.Status(), QString::fromUtf8(kTextNotFound));
  EXPECT_FALSE(window.buttonsEnabled);
  EXPECT_TRUE(pause.waits.empty());
}

}  // namespace
}  // namespace vantrel
