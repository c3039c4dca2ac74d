// The Windows backend against the kernel's HID stack: the device link, cross-built for Windows as
// the program builds it (windows_link_driver), runs under Wine, whose winebus service reads the
// guest's hidraw nodes, against virtual devices made here. scripts/vm-run --wine puts Wine and the
// driver into the guest.
//
// Wine takes most of a minute to start under emulation, and without udev's messages it sees only
// the devices present when it starts. So every device is made first and one run of the driver
// carries every scenario, each write restricted to its own device by the product ID in the path.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ExpectedReports.h"
#include "VirtualInputDevices.h"
#include "VirtualVantrel.h"

namespace vantrel::vm {
namespace {

using testing::PairsOfWrite;
using testing::ReportsOf;

constexpr const char* kDriver = "/test/windows_link_driver.exe";
constexpr const char* kDriverOutput = "/tmp/windows_link_driver.out";

// Wine names a HID interface "\\?\hid#vid_1209&pid_7a11#…": the product ID in hex picks a device.
std::string PathMark(std::uint32_t product) {
  char mark[16];
  std::snprintf(mark, sizeof mark, "pid_%04x", product);
  return mark;
}

struct WineDevice {
  std::uint32_t product;
  int dataBytes;
  VantrelFaults faults;
};

// In the order the driver writes them; the one that goes comes last.
const WineDevice kDevices[] = {
    {0x7a11, 8, {}},
    {0x7a12, 64, {}},
    {0x7a13, 8, {.refuseReport = 3}},
    {0x7a14, 8, {.vanishAfterReport = 3}},
};
constexpr std::size_t kEightIndex = 0;
constexpr std::size_t kSixtyFourIndex = 1;
constexpr std::size_t kRefusesThirdIndex = 2;
constexpr std::size_t kVanishesIndex = 3;

class WineBackendTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    keyboard_ = MakeKeyboard();
    ASSERT_TRUE(keyboard_->Start() && keyboard_->WaitCreated());
    std::string command = std::string("/bin/wine ") + kDriver + " list";
    for (const WineDevice& device : kDevices) {
      vantrels_.push_back(std::make_unique<VirtualVantrel>(device.dataBytes, device.faults,
                                                           "Vantrel", device.product));
      ASSERT_TRUE(vantrels_.back()->Start());
      command += " write " + PathMark(device.product) + " 2 Ab1 enter";
    }
    // Wine's services inherit the output and outlive the driver briefly: a file, not a pipe.
    status_ = std::system((command + " >" + kDriverOutput + " 2>/dev/null").c_str());
    std::ifstream output(kDriverOutput);
    for (std::string line; std::getline(output, line);) {
      if (!line.empty() && line.back() == '\r') {
        line.pop_back();  // the C runtime's text mode
      }
      std::printf("driver: %s\n", line.c_str());
      lines_.push_back(line);
    }
  }

  static void TearDownTestSuite() {
    vantrels_.clear();
    keyboard_.reset();
  }

  // The listing line of the interface with `product`'s ID, if the driver listed one.
  static std::optional<std::string> ListedLine(std::uint32_t product) {
    for (const std::string& line : lines_) {
      if (line.starts_with("device ") && line.find(PathMark(product)) != std::string::npos) {
        return line;
      }
    }
    return std::nullopt;
  }

  // The outcome line of the n-th write, 0-based, which went to kDevices[n].
  static std::string WriteLine(std::size_t n) {
    std::vector<std::string> writes;
    for (const std::string& line : lines_) {
      if (line.starts_with("write ")) {
        writes.push_back(line);
      }
    }
    return n < writes.size() ? writes[n] : "(no outcome)";
  }

  void SetUp() override { ASSERT_EQ(status_, 0) << "the driver under Wine failed"; }

  static inline std::unique_ptr<UhidDevice> keyboard_;
  static inline std::vector<std::unique_ptr<VirtualVantrel>> vantrels_;  // as kDevices
  static inline int status_ = -1;
  static inline std::vector<std::string> lines_;
};

TEST_F(WineBackendTest, ListsEveryVantrelWithItsFeatureReportLengthAndNothingElse) {
  int listed = 0;
  for (const std::string& line : lines_) {
    listed += line.starts_with("device ") ? 1 : 0;
  }
  EXPECT_EQ(listed, static_cast<int>(std::size(kDevices))) << "the keyboard is not listed";
  EXPECT_FALSE(ListedLine(0x0101).has_value());
  for (const WineDevice& device : kDevices) {
    const std::optional<std::string> line = ListedLine(device.product);
    ASSERT_TRUE(line.has_value()) << PathMark(device.product);
    EXPECT_TRUE(line->ends_with(" length " + std::to_string(device.dataBytes + 1))) << *line;
  }
}

TEST_F(WineBackendTest, WritesSlotTwoByteForByteAtEitherLength) {
  for (const std::size_t n : {kEightIndex, kSixtyFourIndex}) {
    SCOPED_TRACE(PathMark(kDevices[n].product));
    EXPECT_EQ(WriteLine(n), "write ok");
    EXPECT_EQ(vantrels_[n]->Reports(),
              ReportsOf(PairsOfWrite(2, u"Ab1", true), kDevices[n].dataBytes + 1));
    EXPECT_TRUE(vantrels_[n]->StoredSlot(2).has_value());
  }
}

TEST_F(WineBackendTest, StopsAtTheThirdReportTheDeviceRefuses) {
  EXPECT_EQ(WriteLine(kRefusesThirdIndex), "write failed refused report 3 of 6");
  EXPECT_EQ(vantrels_[kRefusesThirdIndex]->Reports().size(), 3u);
  EXPECT_FALSE(vantrels_[kRefusesThirdIndex]->StoredSlot(2).has_value());
}

TEST_F(WineBackendTest, ReportsADeviceThatGoesMidWriteAsGone) {
  // The third report was answered, but the system may fail it all the same as the device goes.
  const std::string line = WriteLine(kVanishesIndex);
  EXPECT_TRUE(line == "write failed removed report 4 of 6" ||
              line == "write failed removed report 3 of 6")
      << line;
  EXPECT_EQ(vantrels_[kVanishesIndex]->Reports().size(), 3u);
}

}  // namespace
}  // namespace vantrel::vm
