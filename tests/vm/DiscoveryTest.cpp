/*
 * Runs the device link against virtual HID devices in the guest kernel. It checks three things:
 * the device is found whichever creation order places it among a keyboard and a mouse, every
 * report has the length the sysfs descriptor gives, and one write reaches two devices that share
 * the product name. Each test starts its devices before StartLink. It then checks the controller,
 * the recording window and the reports each VirtualVantrel received.
 */
#include <array>
#include <memory>

#include "GuestLinkTest.h"
#include "VirtualVantrel.h"

namespace vantrel::vm {
namespace {

// One device to create; a test parameter lists all three in creation order.
enum class Kind { Keyboard, Vantrel, Mouse };

// The order in which the devices are created, which is the order the kernel lists them in.
class DeviceOrderTest : public GuestLinkTest,
                        public ::testing::WithParamInterface<std::array<Kind, 3>> {};

TEST_P(DeviceOrderTest, FindsTheDeviceAmongAKeyboardAndAMouse) {
  VirtualVantrel vantrel;
  // The mouse's name only starts with the product string, which is not enough.
  std::unique_ptr<UhidDevice> keyboard = MakeKeyboard();
  std::unique_ptr<UhidDevice> mouse = MakeMouse("Vantrel Mouse");
  // Starts the devices in the parameter's order; a failed ASSERT inside the switch ends the test
  // at once.
  for (const Kind kind : GetParam()) {
    switch (kind) {
      case Kind::Keyboard:
        ASSERT_TRUE(keyboard->Start() && keyboard->WaitCreated());
        break;
      case Kind::Vantrel:
        ASSERT_TRUE(vantrel.Start());
        break;
      case Kind::Mouse:
        ASSERT_TRUE(mouse->Start() && mouse->WaitCreated());
        break;
    }
  }

  StartLink();

  // The controller lists all three HID devices, yet the arrival text is shown only once.
  EXPECT_EQ(controller->Count(), 3);
  EXPECT_EQ(window.statusTexts.count(QString::fromUtf8(kTextArrived)), 1);
  EXPECT_TRUE(window.buttonsEnabled);
  link->ConnectCommand();
  EXPECT_EQ(window.Status(), QString::fromUtf8(kTextConnected));
  EXPECT_TRUE(window.buttonsEnabled);
  // Connecting sends no report to the device.
  EXPECT_TRUE(vantrel.Reports().empty());
}

// Three rotations, so each kind is created first once.
INSTANTIATE_TEST_SUITE_P(Orders, DeviceOrderTest,
                         ::testing::Values(std::array{Kind::Keyboard, Kind::Vantrel, Kind::Mouse},
                                           std::array{Kind::Vantrel, Kind::Mouse, Kind::Keyboard},
                                           std::array{Kind::Mouse, Kind::Keyboard, Kind::Vantrel}));

// The length comes from the report descriptor the kernel shows in sysfs.
class FeatureLengthTest : public GuestLinkTest, public ::testing::WithParamInterface<int> {};

TEST_P(FeatureLengthTest, SendsEveryReportAtTheDescriptorsLength) {
  VirtualVantrel vantrel(GetParam());
  ASSERT_TRUE(vantrel.Start());
  StartLink();

  // One more than the data bytes in the descriptor, e.g. 8 gives 9.
  EXPECT_EQ(link->Writer().FeatureReportLength, GetParam() + 1);
  EXPECT_TRUE(Write(1, QStringLiteral("x"), false));

  const auto reports = vantrel.Reports();
  // Writing "x" to slot 1 takes three reports here, each at the full length.
  ASSERT_EQ(reports.size(), 3u);
  for (const auto& report : reports) {
    EXPECT_EQ(static_cast<int>(report.size()), GetParam() + 1);
  }
  ASSERT_TRUE(vantrel.StoredSlot(1).has_value());
  EXPECT_EQ(Typed(*vantrel.StoredSlot(1)), QStringLiteral("x"));
}

INSTANTIATE_TEST_SUITE_P(DataBytes, FeatureLengthTest, ::testing::Values(8, 16, 64));

TEST_F(GuestLinkTest, OnePassWritesBothDevicesThatCarryTheName) {
  VirtualVantrel first;
  VirtualVantrel second;
  ASSERT_TRUE(first.Start());
  ASSERT_TRUE(second.Start());
  StartLink();

  EXPECT_TRUE(Write(2, QStringLiteral("Ab1"), true));

  for (const VirtualVantrel* vantrel : {&first, &second}) {
    // "Ab1" with Enter takes six reports per device, and both devices get them all.
    EXPECT_EQ(vantrel->Reports().size(), 6u);
    ASSERT_TRUE(vantrel->StoredSlot(2).has_value());
    EXPECT_EQ(Typed(*vantrel->StoredSlot(2)), QStringLiteral("Ab1\n"));
  }
}

}  // namespace
}  // namespace vantrel::vm
