#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TimedWindow.h"
#include "UhidDevice.h"
#include "VirtualInputDevices.h"
#include "hid/HidController.h"
#include "hid/linux/LinuxHidPlatform.h"
#include "keyboard/KeyCodeTable.h"
#include "link/DeviceLink.h"
#include "presentation/LinkPresenter.h"
#include "slot/SleepPause.h"

namespace vantrel::vm {

// The device link as the program builds it, over the real Linux backend, inside the guest. Tests
// make their uhid devices first and then start the link, whose first scan finds them.
class GuestLinkTest : public ::testing::Test {
 protected:
  ~GuestLinkTest() override;

  // Builds the controller and the link and runs the event loop until the first scan is done.
  void StartLink(LinuxHidPlatform::Environment environment = {});
  // The layout the writes are made for, and the table Typed() reads codes with.
  void UseLayout(HostLayout layout);
  // Runs the event loop until `done` holds or `limit` has passed; gives `done()`.
  static bool RunEventsUntil(const std::function<bool()>& done,
                             std::chrono::milliseconds limit = std::chrono::seconds(10));
  // Fills slot row `slot` and runs the write command; true when the write succeeded.
  bool Write(std::uint8_t slot, const QString& text, bool enter);
  // What the device types for `codes`: each code's Usage and Shift in our key code table, typed
  // with the US layout.
  QString Typed(const std::vector<std::uint8_t>& codes) const;

  TimedWindow window;
  SleepPause pause;
  std::unique_ptr<LinuxHidPlatform> platform;
  std::unique_ptr<HidController> controller;
  std::unique_ptr<DeviceLink> link;
  std::unique_ptr<LinkPresenter> presenter;
  KeyCodeTable table;
};

// Prints a measured figure where the console log shows it.
void PrintFigure(const std::string& what, double value, const char* unit);

}  // namespace vantrel::vm
