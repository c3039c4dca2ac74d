#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "EventLoop.h"
#include "hid/HidController.h"
#include "hid/linux/LinuxHidPlatform.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;

// A vendor collection with an 8-byte feature report and no report IDs.
const std::vector<std::uint8_t> kVendorDescriptor{0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x75,
                                                  0x08, 0x95, 0x08, 0x09, 0x01, 0xB1, 0x02, 0xC0};

// A sysfs tree in a temporary directory, and a hidapi list the test sets, behind a real
// LinuxHidPlatform.
class HidrawScanTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "hidraw-scan-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    fs::create_directories(root_ / "class/hidraw");
  }
  void TearDown() override { fs::remove_all(root_); }

  // Adds the kernel's HID device `hidName` (e.g. 0003:1234:5678.0001) and points node `node` at it.
  void Attach(const std::string& node, const std::string& hidName,
              const std::vector<std::uint8_t>& descriptor = kVendorDescriptor) {
    const fs::path device = root_ / "devices/virtual/misc/uhid" / hidName;
    fs::create_directories(device);
    std::ofstream(device / "report_descriptor", std::ios::binary)
        .write(reinterpret_cast<const char*>(descriptor.data()),
               static_cast<std::streamsize>(descriptor.size()));
    const fs::path nodeDir = root_ / "class/hidraw" / node;
    fs::remove_all(nodeDir);
    fs::create_directories(nodeDir);
    fs::create_directory_symlink(device, nodeDir / "device");
  }

  // The node goes, and with it the HID device's directory, as when the device is unplugged.
  void Detach(const std::string& node) {
    const fs::path device = fs::canonical(root_ / "class/hidraw" / node / "device");
    fs::remove_all(root_ / "class/hidraw" / node);
    fs::remove_all(device);
  }

  LinuxHidPlatform::Environment Environment() {
    LinuxHidPlatform::Environment environment;
    environment.enumerate = [this] { return listed_; };
    environment.sysfsRoot = root_.string();
    return environment;
  }

  fs::path root_;
  std::vector<HidapiEntry> listed_;
};

TEST_F(HidrawScanTest, OneEntryPerNodeInHidapiOrder) {
  Attach("hidraw3", "0003:1234:5678.0004");
  Attach("hidraw1", "0003:1234:5679.0002");
  // hidapi lists hidraw3 once per top-level usage; a node that vanished is left out.
  listed_ = {{"/dev/hidraw3", u"Vantrel"},
             {"/dev/hidraw1", std::nullopt},
             {"/dev/hidraw3", u"Vantrel"},
             {"/dev/hidraw9", u"Gone"}};
  LinuxHidPlatform platform(Environment());

  std::vector<HidScanEntry> entries = platform.Scan();

  ASSERT_EQ(entries.size(), 2u);
  EXPECT_NE(entries[0].identity.find("/dev/hidraw3"), std::string::npos);
  EXPECT_NE(entries[0].identity.find("0003:1234:5678.0004"), std::string::npos);
  EXPECT_NE(entries[1].identity.find("/dev/hidraw1"), std::string::npos);
  EXPECT_EQ(entries[0].node->ReadProductString(), u"Vantrel");
  EXPECT_EQ(entries[1].node->ReadProductString(), std::nullopt);
}

TEST_F(HidrawScanTest, FeatureLengthFromTheDevicesDescriptor) {
  Attach("hidraw0", "0003:1234:5678.0001");
  Attach("hidraw1", "0003:1234:5678.0002", {0xA1, 0x01, 0x75, 0x08});  // truncated
  listed_ = {{"/dev/hidraw0", u"Vantrel"}, {"/dev/hidraw1", u"Vantrel"}};
  LinuxHidPlatform platform(Environment());

  std::vector<HidScanEntry> entries = platform.Scan();

  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].node->ReadFeatureReportByteLength(), 9);
  EXPECT_EQ(entries[1].node->ReadFeatureReportByteLength(), std::nullopt);
}

TEST_F(HidrawScanTest, IdentityStaysWhileTheDeviceStays) {
  Attach("hidraw3", "0003:1234:5678.0004");
  listed_ = {{"/dev/hidraw3", u"Vantrel"}};
  LinuxHidPlatform platform(Environment());

  EXPECT_EQ(platform.Scan().at(0).identity, platform.Scan().at(0).identity);
}

// Between two scans one device is pulled out and another plugged in, and the kernel gives the new
// one the same node name: the controller must see a removal and an arrival, and the old node must
// not read the new device.
TEST_F(HidrawScanTest, ReusedNodeNameIsRemovalAndArrival) {
  Attach("hidraw3", "0003:1234:5678.0004");
  listed_ = {{"/dev/hidraw3", u"Vantrel"}};
  LinuxHidPlatform platform(Environment());
  HidController controller(platform);
  std::vector<std::string> events;
  controller.SetArrivalHandler([&](HidDevice& device) {
    events.push_back("arrival " + device.ProductName().toStdString());
  });
  controller.SetRemovalHandler([&](HidDevice& device) {
    events.push_back("removal " + device.ProductName().toStdString());
  });

  controller.DevicesMayHaveChanged();
  ASSERT_EQ(events.size(), 1u);
  Detach("hidraw3");
  Attach("hidraw3", "0003:4321:8765.0005", {0xA1, 0x01, 0xC0});
  listed_ = {{"/dev/hidraw3", u"Other"}};
  controller.DevicesMayHaveChanged();

  EXPECT_EQ(events,
            (std::vector<std::string>{"arrival Vantrel", "removal Vantrel", "arrival Other"}));
  EXPECT_EQ(controller.Count(), 1);
}

TEST_F(HidrawScanTest, OldNodeDoesNotReadTheNewDevice) {
  Attach("hidraw3", "0003:1234:5678.0004");
  listed_ = {{"/dev/hidraw3", u"Vantrel"}};
  LinuxHidPlatform platform(Environment());
  std::vector<HidScanEntry> before = platform.Scan();

  Detach("hidraw3");
  Attach("hidraw3", "0003:4321:8765.0005");

  EXPECT_EQ(before.at(0).node->ReadFeatureReportByteLength(), std::nullopt);
  EXPECT_NE(platform.Scan().at(0).identity, before.at(0).identity);
}

// Some devices are listed before their strings can be read. The node asks again when its name is
// wanted, so the device is recognised at the next pass without being plugged in again.
TEST_F(HidrawScanTest, ProductStringListedLaterIsReadThen) {
  Attach("hidraw3", "0003:1234:5678.0004");
  listed_ = {{"/dev/hidraw3", std::nullopt}};
  LinuxHidPlatform platform(Environment());
  HidController controller(platform);
  std::vector<std::string> arrivals;
  controller.SetArrivalHandler(
      [&](HidDevice& device) { arrivals.push_back(device.ProductName().toStdString()); });
  controller.DevicesMayHaveChanged();
  ASSERT_EQ(arrivals, std::vector<std::string>{""});

  listed_ = {{"/dev/hidraw3", u""}};
  std::vector<std::string> named;
  const auto pass = [&] {
    controller.Enumerate([&](HidDevice& device, int) {
      named.push_back(device.ProductName().toStdString());
      return true;
    });
  };
  pass();
  listed_ = {{"/dev/hidraw3", u"Vantrel"}};
  pass();
  listed_ = {{"/dev/hidraw3", u"Changed"}};  // a name once read is kept
  pass();
  EXPECT_EQ(named, (std::vector<std::string>{"", "Vantrel", "Vantrel"}));
}

TEST_F(HidrawScanTest, ProductStringIsNotTakenFromAnotherDeviceOnTheSameNode) {
  Attach("hidraw3", "0003:1234:5678.0004");
  listed_ = {{"/dev/hidraw3", std::nullopt}};
  LinuxHidPlatform platform(Environment());
  std::vector<HidScanEntry> before = platform.Scan();

  Detach("hidraw3");
  Attach("hidraw3", "0003:4321:8765.0005");
  listed_ = {{"/dev/hidraw3", u"Vantrel"}};

  EXPECT_EQ(before.at(0).node->ReadProductString(), std::nullopt);
}

TEST_F(HidrawScanTest, TimerRescansWhenEventsAreNotListenedTo) {
  LinuxHidPlatform::Environment environment = Environment();
  environment.listenForEvents = false;
  LinuxHidPlatform platform(std::move(environment));
  int changes = 0;

  platform.WatchChanges([&] { ++changes; });

  EXPECT_EQ(platform.Watching(), LinuxHidPlatform::ChangeSource::Timer);
  EXPECT_TRUE(testing::RunEventsUntil([&] { return changes >= 2; }));
}

}  // namespace
}  // namespace vantrel
