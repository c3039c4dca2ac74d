#include <gtest/gtest.h>

#include "CountingPlatform.h"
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

TEST(WindowsLink, APassAmongOtherHidDevicesEndsNotFound) {
  testing::CountingPlatform<WindowsHidPlatform> platform;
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
