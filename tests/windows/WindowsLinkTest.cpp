#include <gtest/gtest.h>

#include "RealBackendLink.h"
#include "hid/windows/WindowsHidPlatform.h"
#include "link/RecognisedDevices.h"

// The device layer over the Windows backend under Wine, whose HID devices are a mouse and a
// keyboard: nothing there is the device.

namespace vantrel {
namespace {

TEST(WindowsLink, APassAmongOtherHidDevicesEndsNotFound) {
  testing::RealBackendLink<WindowsHidPlatform> backend;
  auto& [platform, controller, window, pause, link, presenter] = backend;

  ASSERT_TRUE(backend.FirstScan());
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
