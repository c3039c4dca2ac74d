/*
 * Tests the Windows HID backend against the virtual mouse and keyboard that Wine provides:
 * scanning, string and report-length queries, opening and sending, and change notification.
 * WineDevices narrows each scan to those two products, so other devices cannot disturb the checks.
 * The change tests talk to the platform's message-only window directly by class name, and
 * PumpMessages stands in for the event loop so that window and timer messages reach the platform
 * on the test thread.
 */
#include <windows.h>

#include <dbt.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "hid/windows/DeviceChangeWindow.h"
#include "hid/windows/WindowsHidNode.h"
#include "hid/windows/WindowsHidPlatform.h"

extern "C" {
#include <hidsdi.h>
}

// These run under Wine, whose virtual HID devices stand in for a Windows machine's: a mouse and a
// keyboard, with input reports only.

namespace vantrel {
namespace {

// Serves both as the filter for scans and as the exact set the first test expects to find.
const std::set<std::u16string> kWineDevices = {u"Wine HID mouse", u"Wine HID keyboard"};

// Entries are moved out of the scan result. An entry whose product string cannot be read is
// dropped with the others.
std::vector<HidScanEntry> WineDevices(WindowsHidPlatform& platform) {
  std::vector<HidScanEntry> found;
  for (HidScanEntry& entry : platform.Scan()) {
    const std::optional<std::u16string> product = entry.node->ReadProductString();
    if (product && kWineDevices.contains(*product)) {
      found.push_back(std::move(entry));
    }
  }
  return found;
}

// Dispatches this thread's messages, as the event loop would, until `done` or the time is up.
void PumpMessages(std::chrono::milliseconds limit, const std::function<bool()>& done) {
  const auto end = std::chrono::steady_clock::now() + limit;
  // done is checked before any dispatch, so a condition that already holds returns at once.
  while (!done() && std::chrono::steady_clock::now() < end) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    // Wakes on new input or after 20 ms, so done is re-checked at least that often until limit
    // runs out.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
  }
}

HWND ChangeWindow() {
  // Returns the first message-only window of the platform's class, or nullptr when none exists.
  return FindWindowExW(HWND_MESSAGE, nullptr, DeviceChangeWindow::kClassName, nullptr);
}

TEST(WindowsHidPlatform, ScanFindsWinesDevicesAndReadsTheirStringsAndReportLengths) {
  WindowsHidPlatform platform;
  std::vector<HidScanEntry> devices = WineDevices(platform);
  std::set<std::u16string> products;
  std::set<std::string> identities;
  for (HidScanEntry& entry : devices) {
    products.insert(*entry.node->ReadProductString());
    identities.insert(entry.identity);
    EXPECT_EQ(entry.node->Path(), entry.identity);
    // Neither has a feature report, and both say so rather than failing to answer.
    EXPECT_EQ(entry.node->ReadFeatureReportByteLength(), 0) << entry.identity;
    EXPECT_TRUE(entry.node->StillPresent()) << entry.identity;
    EXPECT_TRUE(entry.node->MayOpen()) << entry.identity;
  }
  EXPECT_EQ(products, kWineDevices);
  // Equal sizes mean no two devices share an identity.
  EXPECT_EQ(identities.size(), devices.size());

  // A second scan names the same devices the same way.
  std::set<std::string> again;
  for (const HidScanEntry& entry : WineDevices(platform)) {
    again.insert(entry.identity);
  }
  EXPECT_EQ(again, identities);
}

TEST(WindowsHidPlatform, AFeatureReportToADeviceWithoutOneIsARefusal) {
  WindowsHidPlatform platform;
  std::vector<HidScanEntry> devices = WineDevices(platform);
  ASSERT_FALSE(devices.empty());
  // An ID byte of zero followed by eight data bytes.
  const std::vector<std::uint8_t> report = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08};
  for (HidScanEntry& entry : devices) {
    HidNode& node = *entry.node;
    // Every send below is refused: before opening, while open, with an empty report, and after
    // closing. A second Open or Close changes nothing.
    EXPECT_EQ(node.SendFeatureReport(report), HidResult::Refused) << "not open yet";
    ASSERT_EQ(node.Open(), HidResult::Accepted) << entry.identity;
    EXPECT_EQ(node.Open(), HidResult::Accepted) << "opening twice keeps the handle";
    EXPECT_EQ(node.SendFeatureReport(report), HidResult::Refused) << entry.identity;
    EXPECT_EQ(node.SendFeatureReport({}), HidResult::Refused) << entry.identity;
    node.Close();
    node.Close();
    EXPECT_EQ(node.SendFeatureReport(report), HidResult::Refused) << "closed";
  }
}

TEST(WindowsHidNode, ADeviceThatIsNotThereIsGoneAndHasNothingToRead) {
  // A path to a device that is not present.
  WindowsHidNode node(
      L"\\\\?\\hid#vid_1209&pid_5a5a#0&0&0&0#{4d1e55b2-f16f-11cf-88cb-001111000030}");
  EXPECT_EQ(node.ReadProductString(), std::nullopt);
  EXPECT_EQ(node.ReadFeatureReportByteLength(), std::nullopt);
  EXPECT_FALSE(node.StillPresent());
  EXPECT_FALSE(node.MayOpen());
  EXPECT_EQ(node.Open(), HidResult::Gone);
  // Refused rather than Gone, like any send on a node that was never opened.
  EXPECT_EQ(node.SendFeatureReport(std::vector<std::uint8_t>{0x00, 0x01}), HidResult::Refused);
}

// Only arrival and remove-complete of a HID-class interface fire the callback. Query-remove, a
// volume, and a bare devnodes change do not.
TEST(WindowsHidPlatform, HearsHidInterfacesComeAndGoAndTearsItsWindowDown) {
  int changes = 0;
  {
    WindowsHidPlatform platform;
    EXPECT_EQ(platform.Watching(), WindowsHidPlatform::ChangeSource::NotWatching);
    platform.WatchChanges([&changes] { ++changes; });
    ASSERT_EQ(platform.Watching(), WindowsHidPlatform::ChangeSource::DeviceNotifications);
    const HWND window = ChangeWindow();
    ASSERT_NE(window, nullptr);

    // The messages the system sends for an interface of the registered class, and one it sends
    // for something else.
    DEV_BROADCAST_DEVICEINTERFACE_W hid{};
    hid.dbcc_size = sizeof(hid);
    hid.dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
    HidD_GetHidGuid(&hid.dbcc_classguid);
    DEV_BROADCAST_HDR volume{};
    volume.dbch_size = sizeof(volume);
    volume.dbch_devicetype = DBT_DEVTYP_VOLUME;
    SendMessageW(window, WM_DEVICECHANGE, DBT_DEVICEARRIVAL, reinterpret_cast<LPARAM>(&hid));
    EXPECT_EQ(changes, 1);
    SendMessageW(window, WM_DEVICECHANGE, DBT_DEVICEREMOVECOMPLETE, reinterpret_cast<LPARAM>(&hid));
    EXPECT_EQ(changes, 2);
    SendMessageW(window, WM_DEVICECHANGE, DBT_DEVICEQUERYREMOVE, reinterpret_cast<LPARAM>(&hid));
    SendMessageW(window, WM_DEVICECHANGE, DBT_DEVICEARRIVAL, reinterpret_cast<LPARAM>(&volume));
    SendMessageW(window, WM_DEVICECHANGE, DBT_DEVNODES_CHANGED, 0);
    EXPECT_EQ(changes, 2);

    // Watching again replaces the window rather than adding a second one.
    platform.WatchChanges([&changes] { changes += 10; });
    const HWND replaced = ChangeWindow();
    ASSERT_NE(replaced, nullptr);
    // Searching after the replacement finds nothing, so only one window of the class exists.
    EXPECT_EQ(FindWindowExW(HWND_MESSAGE, replaced, DeviceChangeWindow::kClassName, nullptr),
              nullptr);
    SendMessageW(replaced, WM_DEVICECHANGE, DBT_DEVICEARRIVAL, reinterpret_cast<LPARAM>(&hid));
    // 2 plus 10: only the new callback fired. Had the old one fired as well, the count would be
    // 13.
    EXPECT_EQ(changes, 12);
  }
  // Destroying the platform takes its window down. The 100 ms pump then shows that no queued
  // message reaches a callback afterwards.
  EXPECT_EQ(ChangeWindow(), nullptr);
  PumpMessages(std::chrono::milliseconds(100), [] { return false; });
  EXPECT_EQ(changes, 12);
}

TEST(WindowsHidPlatform, RescansOnItsTimerWhenNotListeningForEvents) {
  WindowsHidPlatform platform(WindowsHidPlatform::Environment{.listenForEvents = false});
  int changes = 0;
  platform.WatchChanges([&changes] { ++changes; });
  ASSERT_EQ(platform.Watching(), WindowsHidPlatform::ChangeSource::Timer);
  // Five intervals leave room for a late first tick, and the pump stops at the first change.
  PumpMessages(std::chrono::milliseconds(5 * WindowsHidPlatform::kRescanIntervalMs),
               [&changes] { return changes >= 1; });
  EXPECT_GE(changes, 1);
}

}  // namespace
}  // namespace vantrel
