/*
 * Tests HidController against FakeHidBus: the fixture records each arrival as "+identity" and each
 * removal as "-identity", keeps the arrived device pointers and reads product names at removal.
 * Devices added with AddQuietly show up only once the event loop runs the first scan. Later bus
 * changes are checked for order: removals before arrivals, and new devices appended to the list.
 * Changes made inside a hold or an enumeration pass are reported only after it ends. Other tests
 * cover stopping a pass early, opening devices only inside handler calls, releasing devices
 * silently, and how product names are cut.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>
#include <string>
#include <vector>

#include "FakeHidBus.h"
#include "LinkFixture.h"
#include "hid/HidController.h"

namespace vantrel {
namespace {

using testing::FakeDevice;

// The controller alone, its events written down as "+identity" and "-identity".
class Controller : public ::testing::Test {
 protected:
  // processEvents in the tests needs a core application, and it is set up once for the whole
  // suite.
  static void SetUpTestSuite() { testing::EnsureCoreApplication(); }

  Controller() {
    // The arrival handler reads ProductName while the device is still present, which is why the
    // removal handler can still report "Vantrel" after the unplug.
    controller.SetArrivalHandler([this](HidDevice& device) {
      events.push_back("+" + device.Identity());
      seen.push_back(&device);
      device.ProductName();  // asked for on arrival, as the link does
    });
    controller.SetRemovalHandler([this](HidDevice& device) {
      events.push_back("-" + device.Identity());
      namesAtRemoval.push_back(device.ProductName().toStdString());
    });
  }

  // Returns identities in enumeration order and checks that each index passed in equals the
  // position so far (0, 1, 2, …); returning true keeps the pass going.
  std::vector<std::string> ListOrder() {
    std::vector<std::string> order;
    controller.Enumerate([&](HidDevice& device, int index) {
      EXPECT_EQ(index, static_cast<int>(order.size()));
      order.push_back(device.Identity());
      return true;
    });
    return order;
  }

  testing::FakeHidBus bus;
  HidController controller{bus};
  std::vector<std::string> events;
  std::vector<std::string> namesAtRemoval;
  std::vector<HidDevice*> seen;
};

TEST_F(Controller, FirstScanWaitsForTheEventLoopAndKeepsTheSystemOrder) {
  // AddQuietly only puts devices on the bus; a scan count of 0 and no events show that
  // constructing the controller scans nothing until processEvents.
  auto a = bus.AddQuietly(u"A");
  auto b = bus.AddQuietly(u"B");
  auto c = bus.AddQuietly(u"C");
  EXPECT_EQ(bus.ScanCount(), 0);
  EXPECT_TRUE(events.empty());
  QCoreApplication::processEvents();
  EXPECT_TRUE(bus.Watching());
  EXPECT_EQ(events,
            (std::vector<std::string>{"+" + a->identity, "+" + b->identity, "+" + c->identity}));
  EXPECT_EQ(ListOrder(), (std::vector{a->identity, b->identity, c->identity}));
}

TEST_F(Controller, RemovalsComeBeforeArrivalsAndNewDevicesAreAppended) {
  auto a = bus.AddQuietly(u"A");
  auto b = bus.AddQuietly(u"Vantrel");
  auto c = bus.AddQuietly(u"C");
  QCoreApplication::processEvents();
  events.clear();

  // A new device plugged and an old one pulled between two scans.
  std::shared_ptr<FakeDevice> d;
  {
    // While the hold lives, the plug and unplug produce no events; its destruction delivers both,
    // the removal of b before the arrival of d.
    HidController::ChangeHold hold(controller);
    d = bus.Plug(u"D");
    bus.Unplug(b);
    EXPECT_TRUE(events.empty());
  }
  EXPECT_EQ(events, (std::vector<std::string>{"-" + b->identity, "+" + d->identity}));
  EXPECT_EQ(namesAtRemoval, std::vector<std::string>{"Vantrel"});  // still known once gone
  EXPECT_EQ(ListOrder(), (std::vector{a->identity, c->identity, d->identity}));

  // Pulled and plugged again it is a new device, at the end of the list.
  events.clear();
  // Without a hold each change is reported at once, and the replugged "A" gets a new identity and
  // goes to the end of the list.
  bus.Unplug(a);
  auto again = bus.Plug(u"A");
  EXPECT_NE(again->identity, a->identity);
  EXPECT_EQ(events, (std::vector<std::string>{"-" + a->identity, "+" + again->identity}));
  EXPECT_EQ(ListOrder(), (std::vector{c->identity, d->identity, again->identity}));
}

TEST_F(Controller, NotificationWithoutChangeReportsNothing) {
  bus.AddQuietly(u"A");
  QCoreApplication::processEvents();
  events.clear();
  // A notification whose rescan finds the same single device raises no event and leaves the count
  // at 1.
  bus.Notify();
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(controller.Count(), 1);
}

TEST_F(Controller, ChangesDuringEnumerationWaitForItsEnd) {
  auto a = bus.AddQuietly(u"A");
  auto b = bus.AddQuietly(u"B");
  QCoreApplication::processEvents();
  events.clear();

  std::shared_ptr<FakeDevice> c;
  std::vector<std::string> visited;
  // Plugging C and unplugging B during the first callback changes neither the events nor the count
  // of 2 while the pass runs, and B is still visited; the two changes are reported once Enumerate
  // returns.
  controller.Enumerate([&](HidDevice& device, int) {
    visited.push_back(device.Identity());
    if (visited.size() == 1) {
      c = bus.Plug(u"C");
      bus.Unplug(b);
    }
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(controller.Count(), 2);
    return true;
  });
  // The pass saw the list as it stood when it started.
  EXPECT_EQ(visited, (std::vector{a->identity, b->identity}));
  EXPECT_EQ(events, (std::vector<std::string>{"-" + b->identity, "+" + c->identity}));
}

TEST_F(Controller, EnumerationStopsWhenTheHandlerSaysSo) {
  bus.AddQuietly(u"A");
  bus.AddQuietly(u"B");
  bus.AddQuietly(u"C");
  QCoreApplication::processEvents();
  int calls = 0;
  // The handler returns true at index 0 and false at index 1, so the pass stops after 2 of the 3
  // devices.
  controller.Enumerate([&](HidDevice&, int index) {
    ++calls;
    return index < 1;
  });
  EXPECT_EQ(calls, 2);
}

// A device may be opened only while it is handed to a handler.
TEST_F(Controller, DeviceOpensOnlyInsideHandlerCalls) {
  auto fake = bus.AddQuietly(u"Vantrel");
  QCoreApplication::processEvents();
  ASSERT_EQ(seen.size(), 1U);
  // Report ID 0, command 10, data 0, laid out as ReportsOf lays out a report.
  const std::uint8_t report[] = {0, 10, 0};
  // The device pointer kept from arrival is refused outside a handler and does not open the fake;
  // attempts stays 1 afterwards, so refused calls never reach it.
  EXPECT_EQ(seen[0]->SetFeature(report), HidResult::Refused);
  EXPECT_EQ(fake->opens, 0);

  controller.Enumerate([&](HidDevice& device, int) {
    EXPECT_EQ(device.SetFeature(report), HidResult::Accepted);
    EXPECT_TRUE(fake->open);
    return true;
  });
  EXPECT_FALSE(fake->open);
  EXPECT_EQ(fake->opens, 1);
  EXPECT_EQ(seen[0]->SetFeature(report), HidResult::Refused);
  EXPECT_EQ(fake->attempts, 1);
}

TEST_F(Controller, ReleasingForgetsDevicesWithoutEvents) {
  bus.AddQuietly(u"A");
  QCoreApplication::processEvents();
  events.clear();
  // Devices are dropped without removal events, so handlers see nothing of a release.
  controller.ReleaseDevices();
  EXPECT_EQ(controller.Count(), 0);
  EXPECT_TRUE(events.empty());
}

// ProductName stops at the first NUL and keeps at most 254 units, so 255 or 300 units come back as
// 254, and an unreadable name comes back empty.
TEST(HidDeviceName, AtMost254UnitsUpToTheFirstNul) {
  const struct {
    const char* name;
    std::optional<std::u16string> raw;
    std::u16string expected;
  } cases[] = {
      {"plain", u"Vantrel", u"Vantrel"},
      {"unreadable", std::nullopt, u""},
      {"stops at NUL", std::u16string(u"Van\0trel", 8), u"Van"},
      {"exactly 254", std::u16string(254, u'x'), std::u16string(254, u'x')},
      {"255 cut", std::u16string(255, u'x'), std::u16string(254, u'x')},
      {"NUL after 254", std::u16string(300, u'y') + u'\0', std::u16string(254, u'y')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh bus for each case makes entries[0] the only device, which is then built directly
    // from its scan entry without a controller.
    testing::FakeHidBus bus;
    bus.AddQuietly(c.raw);
    std::vector<HidScanEntry> entries = bus.Scan();
    HidDevice device(entries[0].identity, std::move(entries[0].node));
    EXPECT_EQ(device.ProductName(), QString::fromStdU16String(c.expected));
  }
}

}  // namespace
}  // namespace vantrel
