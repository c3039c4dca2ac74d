/*
 * Drives the window's link over the fake bus through LinkFixture and checks what the fake window
 * records: status texts, notices, cause text and whether the buttons are enabled. It covers
 * finding the device beside other HID devices in every plug order and recognising it by its
 * product string. It also checks that only a recognised device is opened, and only while being
 * written. Every matching device is written in list order, and one failure fails the command. Bus
 * changes and commands that arrive while a write or a notice holds the thread are held or dropped.
 * Expected reports come from PairsOfWrite and ReportsOf, so each write is compared byte for byte.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ExpectedReports.h"
#include "LinkFixture.h"

namespace vantrel {
namespace {

using testing::FakeDevice;
using testing::LinkFixture;
using testing::PairsOfWrite;
using testing::ReportsOf;

// The window's fixed status texts, kept as UTF-8 constants and turned into QString once so they
// compare directly with what the window recorded.
const QString kNotFound = QString::fromUtf8(kTextNotFound);
const QString kConnected = QString::fromUtf8(kTextConnected);
const QString kArrived = QString::fromUtf8(kTextArrived);
const QString kRemoved = QString::fromUtf8(kTextRemoved);

// The per-slot result and progress texts, built exactly as the window shows them so that whole
// strings can be compared.
QString Written(int slot) {
  return QStringLiteral("Строка %1 успешно записана").arg(slot);
}
QString Writing(int slot) {
  return QStringLiteral("Запись строки %1…").arg(slot);
}
QString NotWritten(int slot) {
  return QStringLiteral("Ошибка записи строки %1").arg(slot);
}

// Slot 2, "Ab1" with Enter: six reports, that is three characters plus two plus one for Enter.
const auto kAb1Reports = ReportsOf(PairsOfWrite(2, u"Ab1", true), 9);

// ---- The device beside a keyboard and a mouse, in every list order ----

enum class Kind { Keyboard, Mouse, Vantrel };

// The product string each kind's fake device reports. Only "Vantrel" is recognised by the link.
std::u16string ProductOf(Kind kind) {
  switch (kind) {
    case Kind::Keyboard:
      return u"USB Keyboard";
    case Kind::Mouse:
      return u"USB Optical Mouse";
    case Kind::Vantrel:
      return u"Vantrel";
  }
  return {};
}

// std::next_permutation visits every order only when it starts from the sorted one. Keyboard,
// Mouse, Vantrel is sorted by enum value, so six orders come out.
std::vector<std::vector<Kind>> AllOrders() {
  std::vector<Kind> order{Kind::Keyboard, Kind::Mouse, Kind::Vantrel};
  std::vector<std::vector<Kind>> orders;
  do {
    orders.push_back(order);
  } while (std::next_permutation(order.begin(), order.end()));
  return orders;
}

// Plugs a keyboard, a mouse and a Vantrel in the parameter's order, so the device takes each
// position in the bus list across the six cases.
class ListOrder : public LinkFixture, public ::testing::WithParamInterface<std::vector<Kind>> {
 protected:
  void PlugAll() {
    for (const Kind kind : GetParam()) {
      // Stored by kind, not by plug position, so Of finds each device whatever the permutation.
      devices[static_cast<int>(kind)] = bus.AddQuietly(ProductOf(kind));
    }
  }
  FakeDevice& Of(Kind kind) { return *devices[static_cast<int>(kind)]; }
  std::array<std::shared_ptr<FakeDevice>, 3> devices;
};

TEST_P(ListOrder, ArrivalPassWriteRemoval) {
  PlugAll();
  Start();
  // The first scan already finds the device: the arrival text is shown and the buttons are enabled
  // before any command.
  EXPECT_EQ(window.Status(), kArrived);
  EXPECT_TRUE(window.buttonsEnabled);

  window.statusTexts.clear();
  // A connect pass records not found first, then connected once it reaches the device.
  link.ConnectCommand();
  EXPECT_EQ(window.statusTexts, (QStringList{kNotFound, kConnected}));
  EXPECT_TRUE(window.buttonsEnabled);

  SetSlot(2, QStringLiteral("Ab1"), true);
  link.WriteCommand(window.Request(2));
  EXPECT_EQ(Of(Kind::Vantrel).reports, kAb1Reports);
  EXPECT_EQ(bus.Reports().size(), kAb1Reports.size());
  // The keyboard and the mouse are never opened, neither while searching nor while writing.
  EXPECT_EQ(Of(Kind::Keyboard).opens + Of(Kind::Mouse).opens, 0);
  EXPECT_TRUE(link.Writer().ResultPassWrite);
  EXPECT_EQ(window.Status(), Written(2));
  EXPECT_TRUE(window.buttonsEnabled);

  // Other devices leaving say nothing; the device leaving changes the text only.
  bus.Unplug(devices[static_cast<int>(Kind::Mouse)]);
  // The mouse leaving records no text, and the write's result stays shown.
  EXPECT_EQ(window.Status(), Written(2));
  window.statusTexts.clear();
  bus.Unplug(devices[static_cast<int>(Kind::Vantrel)]);
  // The device leaving records only the removal text. The buttons stay enabled until a pass finds
  // nothing.
  EXPECT_EQ(window.statusTexts, QStringList{kRemoved});
  EXPECT_TRUE(window.buttonsEnabled);

  // Writing after the removal fails and sends nothing: the bus total is still six reports.
  link.WriteCommand(window.Request(2));
  EXPECT_FALSE(link.Writer().ResultPassWrite);
  EXPECT_EQ(window.Status(), NotWritten(2));
  EXPECT_EQ(bus.Reports().size(), kAb1Reports.size());

  // Only a pass that finds no device turns the buttons off.
  link.ConnectCommand();
  EXPECT_EQ(window.Status(), kNotFound);
  EXPECT_FALSE(window.buttonsEnabled);
}

// Each test is named by its kinds in plug order, for example KeyboardMouseVantrel.
INSTANTIATE_TEST_SUITE_P(Permutations, ListOrder, ::testing::ValuesIn(AllOrders()),
                         [](const auto& caseInfo) {
                           std::string name;
                           for (const Kind kind : caseInfo.param) {
                             name += kind == Kind::Keyboard ? "Keyboard"
                                     : kind == Kind::Mouse  ? "Mouse"
                                                            : "Vantrel";
                           }
                           return name;
                         });

// With no Vantrel, the first scan records not found once, and a pass keeps the buttons off.
TEST_F(LinkFixture, PassWithoutTheDeviceEndsNotFound) {
  bus.AddQuietly(u"USB Keyboard");
  bus.AddQuietly(u"USB Optical Mouse");
  Start();
  EXPECT_EQ(window.statusTexts, QStringList{kNotFound});
  link.ConnectCommand();
  EXPECT_EQ(window.Status(), kNotFound);
  EXPECT_FALSE(window.buttonsEnabled);
}

// A device plugged in while the window is open is taken up from the bus notice alone, with no new
// pass, and enables the buttons again.
TEST_F(LinkFixture, DevicePluggedInWhileTheWindowIsOpen) {
  bus.AddQuietly(u"USB Keyboard");
  Start();
  link.ConnectCommand();
  ASSERT_FALSE(window.buttonsEnabled);
  bus.Plug(u"Vantrel");
  EXPECT_EQ(window.Status(), kArrived);
  EXPECT_TRUE(window.buttonsEnabled);
}

// ---- Recognition by product string, all the way from what the device reports ----

struct ProductCase {
  const char* name;
  std::optional<std::u16string> product;
  bool recognised;
  // Reading the product string throws. The device is then not recognised, even though its name
  // matches.
  bool throwsOnRead = false;
};

class Recognition : public LinkFixture, public ::testing::WithParamInterface<ProductCase> {};

TEST_P(Recognition, PassEndsConnectedOnlyForTheDevice) {
  const ProductCase& c = GetParam();
  bus.AddQuietly(u"USB Keyboard");
  // A std::nullopt product makes the fake device's name unreadable.
  bus.AddQuietly(c.product)->throwOnProductRead = c.throwsOnRead;
  Start();
  EXPECT_EQ(window.Status(), c.recognised ? kArrived : kNotFound);
  link.ConnectCommand();
  EXPECT_EQ(window.Status(), c.recognised ? kConnected : kNotFound);
  EXPECT_EQ(window.buttonsEnabled, c.recognised);
}

// Surrounds the name with the given text on each side.
std::u16string Padded(std::u16string_view left, std::u16string_view right) {
  return std::u16string(left) + u"Vantrel" + std::u16string(right);
}

// The cases give the name rule. Characters from U+0001 to U+0020 on either side are padding, and
// text after a NUL is dropped. Case and any other text must match exactly, and a no-break space,
// an exclamation mark or a leading NUL spoil the match. Only 254 units are kept: 247 spaces plus
// the 7 of Vantrel make 254, so the name is whole, while 248 spaces cut off its last letter.
INSTANTIATE_TEST_SUITE_P(
    Cases, Recognition,
    ::testing::Values(
        ProductCase{"Exact", u"Vantrel", true}, ProductCase{"Spaces", u"   Vantrel  ", true},
        ProductCase{"ControlCharacters", u"\t\r\nVantrel\x1f\x01", true},
        ProductCase{"TrailingNulAndJunk", Padded(u" ", std::u16string(u"\0junk", 5)), true},
        ProductCase{"AllOfU0001ToU0020", Padded(u"\x01\x02\x10\x1f\x20", u"\x20\x1f\x10\x02\x01"),
                    true},
        ProductCase{"Lowercase", u"vantrel", false}, ProductCase{"Uppercase", u"VANTREL", false},
        ProductCase{"MoreText", u"Vantrel Keyboard", false},
        ProductCase{"TextBefore", u"My Vantrel", false}, ProductCase{"Empty", u"", false},
        ProductCase{"OnlySpaces", u"     ", false},
        ProductCase{"NoBreakSpace", Padded(u"\u00a0", u""), false},
        ProductCase{"ExclamationIsNoPadding", Padded(u"!", u""), false},
        ProductCase{"LeadingNul", std::u16string(u"\0Vantrel", 8), false},
        ProductCase{"Unreadable", std::nullopt, false},
        ProductCase{"ReadThrows", u"Vantrel", false, true},
        // 254 units are kept: padding up to that still leaves the name whole.
        ProductCase{"NameEndsAtUnit254", Padded(std::u16string(247, u' '), u""), true},
        ProductCase{"NameCutAtUnit254", Padded(std::u16string(248, u' '), u""), false},
        ProductCase{"LongPaddingAfterName", Padded(u"", std::u16string(400, u' ')), true}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// A name unreadable at the first scan is read again by the next pass, which then connects.
TEST_F(LinkFixture, ProductStringReadableOnlyLaterIsRecognisedThen) {
  auto device = bus.AddQuietly(std::nullopt);
  Start();
  EXPECT_EQ(window.Status(), kNotFound);
  device->product = u"Vantrel";
  link.ConnectCommand();
  EXPECT_EQ(window.Status(), kConnected);
}

// ---- Writes through a pass ----

struct WriteCase {
  std::uint8_t slot;
  std::optional<int> refuseReport;
};

class WriteThroughPass : public LinkFixture, public ::testing::WithParamInterface<WriteCase> {};

// Slots 2 and 3 are written with Enter and slot 1 without, so "Pa55 w0rd!" (10 characters) gives
// 13 or 12 reports.
TEST_P(WriteThroughPass, ReportsAndResultText) {
  const WriteCase& c = GetParam();
  auto device = bus.AddQuietly(u"Vantrel");
  device->refuseReport = c.refuseReport;
  Start();
  SetSlot(c.slot, QStringLiteral("Pa55 w0rd!"), c.slot != 1);
  link.WriteCommand(window.Request(c.slot));

  const auto expected = ReportsOf(PairsOfWrite(c.slot, u"Pa55 w0rd!", c.slot != 1), 9);
  // A refusal of report N leaves the N - 1 reports before it. Refusing report 1 leaves none, and
  // report 13 for slot 3 leaves all but the last.
  const std::size_t delivered = c.refuseReport ? *c.refuseReport - 1 : expected.size();
  EXPECT_EQ(device->reports, std::vector(expected.begin(), expected.begin() + delivered));
  // Any refusal makes the write's result false and shows the failure text.
  EXPECT_EQ(link.Writer().ResultPassWrite, !c.refuseReport);
  EXPECT_EQ(window.Status(), c.refuseReport ? NotWritten(c.slot) : Written(c.slot));
  // A write command puts the connected state after its pass in every case.
  EXPECT_TRUE(window.buttonsEnabled);
  EXPECT_EQ(window.accessNotices, 0);
  // After a write, the link's slot for sending is the slot just written.
  EXPECT_EQ(link.NumPassForSend, c.slot);
}

INSTANTIATE_TEST_SUITE_P(Cases, WriteThroughPass,
                         ::testing::Values(WriteCase{1, std::nullopt}, WriteCase{2, std::nullopt},
                                           WriteCase{3, std::nullopt}, WriteCase{1, 1},
                                           WriteCase{2, 5}, WriteCase{3, 13}));

// A success leaves no device held: after unplugging, the next write fails.
TEST_F(LinkFixture, WriteWithoutTheDeviceFailsEvenRightAfterASuccess) {
  auto device = bus.AddQuietly(u"Vantrel");
  Start();
  SetSlot(1, QStringLiteral("abc"), false);
  link.WriteCommand(window.Request(1));
  ASSERT_EQ(window.Status(), Written(1));
  bus.Unplug(device);
  link.WriteCommand(window.Request(1));
  EXPECT_FALSE(link.Writer().ResultPassWrite);
  EXPECT_EQ(window.Status(), NotWritten(1));
}

// A connect pass after a write sends nothing and sets the sending slot back to 0. The 5 attempts
// are the write of "abc" without Enter alone: 3 + 2.
TEST_F(LinkFixture, ConnectPassWritesNothing) {
  auto device = bus.AddQuietly(u"Vantrel");
  Start();
  SetSlot(1, QStringLiteral("abc"), false);
  link.WriteCommand(window.Request(1));
  link.ConnectCommand();
  EXPECT_EQ(link.NumPassForSend, 0);
  EXPECT_EQ(device->attempts, 2 + 3);
  EXPECT_EQ(window.Status(), kConnected);
}

// ---- Several devices carrying the product string: every one is written, and the command
// succeeds only when every device written took the whole string ----

// How one fake device behaves during a write.
struct DeviceBehaviour {
  // The default report length of 9 makes the interface usable. 2 makes it one that has no usable
  // report.
  std::optional<int> featureReportLength = 9;
  std::optional<int> refuseReport;
  std::optional<int> throwAtReport;
  std::optional<int> unplugAtReport;
  bool denyAccess = false;
};

// Starts from the defaults and applies one change, so each named behaviour differs from kAccepts
// in a single field.
template <typename Change>
DeviceBehaviour Behaviour(Change change) {
  DeviceBehaviour behaviour;
  change(behaviour);
  return behaviour;
}

const DeviceBehaviour kAccepts{};
const auto kRefusesThird = Behaviour([](auto& b) { b.refuseReport = 3; });
const auto kThrowsAtSecond = Behaviour([](auto& b) { b.throwAtReport = 2; });
const auto kLostAtFourth = Behaviour([](auto& b) { b.unplugAtReport = 4; });
const auto kDeniesAccess = Behaviour([](auto& b) { b.denyAccess = true; });
const auto kNoUsableReport = Behaviour([](auto& b) { b.featureReportLength = 2; });

struct SeveralDevicesCase {
  const char* name;
  std::vector<DeviceBehaviour> devices;
  bool written;
  WriteOutcome::Failure cause;
  int accessNotices = 0;
};

class SeveralDevices : public LinkFixture,
                       public ::testing::WithParamInterface<SeveralDevicesCase> {};

TEST_P(SeveralDevices, OneFailureFailsTheWholeCommand) {
  const SeveralDevicesCase& c = GetParam();
  std::vector<std::shared_ptr<FakeDevice>> devices;
  for (const DeviceBehaviour& behaviour : c.devices) {
    // Each Vantrel is followed by a keyboard, so the matching devices are never next to each other
    // on the bus.
    auto device = bus.AddQuietly(u"Vantrel", behaviour.featureReportLength);
    device->refuseReport = behaviour.refuseReport;
    device->throwAtReport = behaviour.throwAtReport;
    device->unplugAtReport = behaviour.unplugAtReport;
    device->denyAccess = behaviour.denyAccess;
    devices.push_back(device);
    bus.AddQuietly(u"USB Keyboard");
  }
  Start();
  SetSlot(2, QStringLiteral("Ab1"), true);
  link.WriteCommand(window.Request(2));

  // Each device was written in list order, each to its end or its first failure.
  std::size_t next = 0;
  for (std::size_t i = 0; i < devices.size(); ++i) {
    SCOPED_TRACE(i);
    const DeviceBehaviour& behaviour = c.devices[i];
    const FakeDevice& device = *devices[i];
    std::size_t expected = kAb1Reports.size();
    // A failure at report N leaves N - 1 reports. If several were set the last would win, but each
    // behaviour here sets at most one.
    for (const auto& failsAt :
         {behaviour.refuseReport, behaviour.throwAtReport, behaviour.unplugAtReport}) {
      if (failsAt) {
        expected = static_cast<std::size_t>(*failsAt - 1);
      }
    }
    // Denied access, or a feature report length under 3, leaves the device with no reports at all.
    if (behaviour.denyAccess || behaviour.featureReportLength < 3) {
      expected = 0;
    }
    EXPECT_EQ(device.reports, std::vector(kAb1Reports.begin(), kAb1Reports.begin() + expected));
    // Walks the bus-wide report list alongside, so each device's reports must come together and in
    // plug order, never mixed with another device's.
    for (std::size_t k = 0; k < expected; ++k, ++next) {
      ASSERT_LT(next, bus.Reports().size());
      EXPECT_EQ(bus.Reports()[next].identity, device.identity);
    }
  }
  EXPECT_EQ(link.Writer().ResultPassWrite, c.written);
  // The cause recorded is the one from the earliest failing device in list order.
  EXPECT_EQ(link.LastOutcome().Cause(), c.cause);
  EXPECT_EQ(window.Status(), c.written ? Written(2) : NotWritten(2));
  EXPECT_EQ(window.accessNotices, c.accessNotices);
  EXPECT_TRUE(window.buttonsEnabled);
}

using Failure = WriteOutcome::Failure;

// In FirstOfThreeFailureIsTheCause the second device's removal is the cause, though the third was
// denied access and still shows one notice. An interface with no usable report beside a working
// device does not fail the command, but on its own it does.
INSTANTIATE_TEST_SUITE_P(
    Cases, SeveralDevices,
    ::testing::Values(
        SeveralDevicesCase{"BothAccept", {kAccepts, kAccepts}, true, Failure::None},
        SeveralDevicesCase{"FirstRefuses", {kRefusesThird, kAccepts}, false, Failure::Refused},
        SeveralDevicesCase{"SecondRefuses", {kAccepts, kRefusesThird}, false, Failure::Refused},
        SeveralDevicesCase{
            "FirstDeniesAccess", {kDeniesAccess, kAccepts}, false, Failure::AccessDenied, 1},
        SeveralDevicesCase{"InterfaceWithoutUsableReportBesideTheDevice",
                           {kNoUsableReport, kAccepts},
                           true,
                           Failure::None},
        SeveralDevicesCase{
            "InterfaceWithoutUsableReportAlone", {kNoUsableReport}, false, Failure::NoUsableReport},
        SeveralDevicesCase{"FirstThrows", {kThrowsAtSecond, kAccepts}, false, Failure::Refused},
        SeveralDevicesCase{"FirstLostMidWrite", {kLostAtFourth, kAccepts}, false, Failure::Removed},
        SeveralDevicesCase{"FirstOfThreeFailureIsTheCause",
                           {kAccepts, kLostAtFourth, kDeniesAccess},
                           false,
                           Failure::Removed,
                           1}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// An unencodable character stops the write before any device is tried, with one notice for both
// devices. Position 3 counts characters from 1.
TEST_F(LinkFixture, UnencodableStringIsNoticedOnceAndReachesNoDevice) {
  auto first = bus.AddQuietly(u"Vantrel");
  auto second = bus.AddQuietly(u"Vantrel");
  Start();
  SetSlot(1, QStringLiteral("ab\u0416"), false);
  link.WriteCommand(window.Request(1));
  EXPECT_EQ(window.encodingNotices, 1);
  EXPECT_EQ(first->attempts + second->attempts, 0);
  EXPECT_EQ(window.Status(), NotWritten(1));
  EXPECT_EQ(link.LastOutcome().Cause(), Failure::Unencodable);
  EXPECT_EQ(link.LastOutcome().FirstFailure().position, 3);
}

// A write with no matching device fails with NotFound and sends nothing.
TEST_F(LinkFixture, WriteWithoutTheDeviceFailsAsNotFound) {
  bus.AddQuietly(u"USB Keyboard");
  Start();
  link.WriteCommand(window.Request(3));
  EXPECT_EQ(window.Status(), NotWritten(3));
  EXPECT_EQ(link.LastOutcome().Cause(), Failure::NotFound);
}

// The device vanishes at report 3, so that attempt fails. The removal text appears only once the
// bus delivers its notice.
TEST_F(LinkFixture, PulledOutDuringAWriteFailsThenShowsAsRemoval) {
  auto device = bus.AddQuietly(u"Vantrel");
  Start();
  SetSlot(2, QStringLiteral("Ab1"), true);
  device->unplugAtReport = 3;
  link.WriteCommand(window.Request(2));
  EXPECT_EQ(device->attempts, 3);
  EXPECT_EQ(window.Status(), NotWritten(2));
  // Delivers the bus change held since the unplug, which the link then reports as a removal.
  bus.Notify();
  EXPECT_EQ(window.Status(), kRemoved);
}

TEST_F(LinkFixture, DeviceIsOpenOnlyWhileBeingWritten) {
  auto device = bus.AddQuietly(u"Vantrel");
  auto keyboard = bus.AddQuietly(u"USB Keyboard");
  Start();
  // Reading the product string at arrival does not open the device.
  EXPECT_EQ(device->opens, 0);  // arrival reads the name without opening

  std::vector<bool> openAtPause;
  // Runs at each pause, that is after each report, and records whether the device is open at that
  // moment.
  pause.during = [&](int) { openAtPause.push_back(device->open); };
  SetSlot(1, QStringLiteral("ab"), false);
  link.WriteCommand(window.Request(1));
  // "ab" without Enter is four reports, and the device was open at every pause. It is closed again
  // once the write ends.
  EXPECT_EQ(openAtPause, std::vector<bool>(4, true));
  EXPECT_FALSE(device->open);
  EXPECT_EQ(device->opens, 1);

  // A connect pass opens nothing, and each write opens the device once.
  link.ConnectCommand();
  EXPECT_EQ(device->opens, 1);
  link.WriteCommand(window.Request(1));
  EXPECT_FALSE(device->open);
  EXPECT_EQ(device->opens, 2);
  EXPECT_EQ(keyboard->opens, 0);
}

// ---- Events that arrive while a write holds the thread ----

TEST_F(LinkFixture, DeviceChangesDuringAWriteWaitUntilItEnds) {
  auto device = bus.AddQuietly(u"Vantrel");
  auto mouse = bus.AddQuietly(u"USB Optical Mouse");
  Start();
  SetSlot(2, QStringLiteral("Ab1"), true);

  std::shared_ptr<FakeDevice> second;
  QStringList statusDuring;
  std::vector<int> countDuring;
  // At the second pause a second Vantrel arrives and the mouse leaves. The controller's count is
  // read at every pause.
  pause.during = [&](int number) {
    if (number == 2) {
      second = bus.Plug(u"Vantrel");
      bus.Unplug(mouse);
    }
    countDuring.push_back(controller.Count());
  };
  window.statusTexts.clear();
  link.WriteCommand(window.Request(2));

  // The count stays 2 through all six pauses, because the changes wait until the write has ended.
  EXPECT_EQ(countDuring, std::vector<int>(6, 2));
  EXPECT_EQ(device->reports, kAb1Reports);
  ASSERT_TRUE(second);
  EXPECT_TRUE(second->reports.empty());  // not in the pass that was running
  // The arrival puts the connected state, then its own text.
  EXPECT_EQ(window.statusTexts, (QStringList{kNotFound, kConnected, Writing(2), kConnected,
                                             Written(2), kConnected, kArrived}));
  // The arrival's text does not hide how the write ended.
  EXPECT_EQ(window.cause, QStringLiteral("строка 2 успешно записана"));
  // After the held changes: the first and the new Vantrel, with the mouse gone.
  EXPECT_EQ(controller.Count(), 2);
}

TEST_F(LinkFixture, DeviceRemovedDuringAWriteIsReportedAfterTheResult) {
  auto device = bus.AddQuietly(u"Vantrel");
  Start();
  SetSlot(2, QStringLiteral("Ab1"), true);
  // Unplugged after the second report, so the attempt at the third report fails.
  pause.during = [&](int number) {
    if (number == 2) {
      bus.Unplug(device);
    }
  };
  window.statusTexts.clear();
  link.WriteCommand(window.Request(2));
  EXPECT_EQ(device->attempts, 3);  // the third report finds the device gone
  EXPECT_EQ(window.statusTexts,
            (QStringList{kNotFound, kConnected, Writing(2), kConnected, NotWritten(2), kRemoved}));
  // Beside the removal: the string was not written in full, and where it stopped.
  EXPECT_EQ(window.cause, QStringLiteral("ошибка записи строки 2: устройство извлечено во время "
                                         "записи, строка записана не вся"));
  // The detail names the report where the write stopped and the total for the string.
  EXPECT_EQ(window.causeDetail, QStringLiteral("на отчёте 3 из 6"));
  // Until the next write.
  link.ConnectCommand();
  EXPECT_EQ(window.Status(), kNotFound);
  EXPECT_TRUE(window.cause.startsWith(QStringLiteral("ошибка записи строки 2")));
  // An empty write for slot 1 with no device replaces the old cause with not found.
  SetSlot(1, QString(), false);
  link.WriteCommand(window.Request(1));
  EXPECT_EQ(window.cause, QStringLiteral("устройство не найдено"));
  EXPECT_EQ(controller.Count(), 0);
}

TEST_F(LinkFixture, DeviceChangesWhileTheEncodingNoticeIsOpenWait) {
  auto device = bus.AddQuietly(u"Vantrel");
  Start();
  SetSlot(3, QStringLiteral("\u0416"), false);
  int countDuring = -1;
  QStringList statusAfterNotice;
  // Runs while the encoding notice is open. The bus changes made here are held until the write
  // command ends.
  window.duringNotice = [&] {
    bus.Plug(u"Vantrel");
    bus.Unplug(device);
    countDuring = controller.Count();
    statusAfterNotice = window.statusTexts;
    // A timer tick or a click delivered meanwhile starts nothing, and is not kept for later.
    EXPECT_FALSE(link.ConnectCommand());
    EXPECT_EQ(link.NumPassForSend, 3);
  };
  link.WriteCommand(window.Request(3));
  EXPECT_EQ(window.encodingNotices, 1);
  // Only the original device was counted while the notice was open.
  EXPECT_EQ(countDuring, 1);
  // Result, then the held changes.
  const QStringList after{kConnected, NotWritten(3), kRemoved, kConnected, kArrived};
  // The held changes are recorded after the result, in the order they happened.
  EXPECT_EQ(window.statusTexts, statusAfterNotice + after);
  // The notice comes before any device is tried, so the device never sees an attempt.
  EXPECT_EQ(device->attempts, 0);
}

TEST_F(LinkFixture, CommandsAskedForDuringAWriteAreDropped) {
  auto device = bus.AddQuietly(u"Vantrel");
  Start();
  SetSlot(2, QStringLiteral("Ab1"), true);
  SetSlot(3, QString(), false);
  std::vector<int> slotDuring;
  // During the first pause, a write for slot 3 and a connect both return false and are not queued.
  pause.during = [&](int number) {
    if (number == 1) {
      EXPECT_FALSE(link.WriteCommand(window.Request(3)));
      EXPECT_FALSE(link.ConnectCommand());
    }
    slotDuring.push_back(link.NumPassForSend);
  };
  window.statusTexts.clear();
  EXPECT_TRUE(link.WriteCommand(window.Request(2)));

  // Slot 2's six reports and nothing after them: the other commands were not kept.
  EXPECT_EQ(slotDuring, std::vector<int>(6, 2));
  EXPECT_EQ(device->reports, kAb1Reports);
  EXPECT_EQ(window.statusTexts,
            (QStringList{kNotFound, kConnected, Writing(2), kConnected, Written(2)}));
  EXPECT_EQ(link.NumPassForSend, 2);
  // Once the write returns, no command is left marked as running.
  EXPECT_FALSE(link.CommandRunning());
}

// ---- Access to the device node ----

TEST_F(LinkFixture, AccessDeniedFailsAndExplainsOncePerRun) {
  auto device = bus.AddQuietly(u"Vantrel");
  device->denyAccess = true;
  Start();
  SetSlot(1, QStringLiteral("abc"), false);
  link.WriteCommand(window.Request(1));
  EXPECT_EQ(window.Status(), NotWritten(1));
  // The access notice is shown once per run, even for a second denial.
  EXPECT_EQ(window.accessNotices, 1);
  link.WriteCommand(window.Request(1));
  EXPECT_EQ(window.Status(), NotWritten(1));
  EXPECT_EQ(window.accessNotices, 1);
  // A denied open is not counted as an open.
  EXPECT_EQ(device->opens, 0);
}

TEST_F(LinkFixture, OrdinaryRefusalShowsNoAccessNotice) {
  auto device = bus.AddQuietly(u"Vantrel");
  device->refuseReport = 1;
  Start();
  SetSlot(1, QStringLiteral("abc"), false);
  link.WriteCommand(window.Request(1));
  EXPECT_EQ(window.Status(), NotWritten(1));
  // A refused report is not an access problem, so no access notice is shown.
  EXPECT_EQ(window.accessNotices, 0);
}

}  // namespace
}  // namespace vantrel
