#include <chrono>
#include <memory>

#include "GuestLinkTest.h"
#include "VirtualVantrel.h"

namespace vantrel::vm {
namespace {

using std::chrono::duration;
using std::chrono::milliseconds;

struct HotPlugCase {
  const char* name;
  bool listenForEvents;
  LinuxHidPlatform::ChangeSource expected;
};

// The guest runs no udev daemon, so the backend listens to the kernel's own events, or, when told
// not to listen, rescans on its timer.
class HotPlugTest : public GuestLinkTest, public ::testing::WithParamInterface<HotPlugCase> {};

TEST_P(HotPlugTest, ReportsADeviceCreatedWhileTheLinkRuns) {
  LinuxHidPlatform::Environment environment;
  environment.listenForEvents = GetParam().listenForEvents;
  StartLink(environment);
  ASSERT_EQ(platform->Watching(), GetParam().expected);
  ASSERT_FALSE(window.arrivedAt.has_value());

  VirtualVantrel vantrel;
  ASSERT_TRUE(vantrel.Start(milliseconds(200)));
  ASSERT_TRUE(RunEventsUntil([this] { return window.arrivedAt.has_value(); }));
  ASSERT_TRUE(vantrel.WaitCreated());
  PrintFigure(std::string("hot-plug arrival latency, ") + GetParam().name,
              duration<double, std::milli>(*window.arrivedAt - vantrel.CreatedAt()).count(), "ms");
  EXPECT_TRUE(window.buttonsEnabled);
  EXPECT_TRUE(Write(1, QStringLiteral("Ab1"), false));

  const auto destroyedAt = std::chrono::steady_clock::now();
  vantrel.Destroy();
  ASSERT_TRUE(RunEventsUntil([this] { return window.removedAt.has_value(); }));
  PrintFigure(std::string("hot-plug removal latency, ") + GetParam().name,
              duration<double, std::milli>(*window.removedAt - destroyedAt).count(), "ms");
  EXPECT_EQ(controller->Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, HotPlugTest,
    ::testing::Values(HotPlugCase{"kernel uevents", true, LinuxHidPlatform::ChangeSource::Kernel},
                      HotPlugCase{"rescan timer", false, LinuxHidPlatform::ChangeSource::Timer}),
    [](const ::testing::TestParamInfo<HotPlugCase>& param) {
      return param.param.listenForEvents ? std::string("KernelEvents") : std::string("Timer");
    });

// The kernel gives the next device the lowest free hidraw number, so a device replaced between two
// scans comes back on the same node: it must still count as a different device.
TEST_F(GuestLinkTest, TellsADeviceReplacedOnTheSameNodeFromTheOldOne) {
  auto first = std::make_unique<VirtualVantrel>();
  ASSERT_TRUE(first->Start());
  StartLink();
  ASSERT_TRUE(window.arrivedAt.has_value());
  window.arrivedAt.reset();

  // The event loop does not run until both changes are done, so one rescan sees both.
  first.reset();
  VirtualVantrel second;
  ASSERT_TRUE(second.Start());
  ASSERT_TRUE(RunEventsUntil(
      [this] { return window.removedAt.has_value() && window.arrivedAt.has_value(); }));
  EXPECT_EQ(controller->Count(), 1);

  EXPECT_TRUE(Write(2, QStringLiteral("Ab1"), true));
  ASSERT_TRUE(second.StoredSlot(2).has_value());
  EXPECT_EQ(Typed(*second.StoredSlot(2)), QStringLiteral("Ab1\n"));
}

}  // namespace
}  // namespace vantrel::vm
