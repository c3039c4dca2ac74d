/*
 * Checks the writer that sends an encoded string to a slot as a sequence of feature reports, each
 * followed by a 50 ms pause, against a fake HID bus and a fake pause that only records. The
 * fixture builds the key code table, attaches a fake device through a scan and a HidDevice, and
 * hands that device to the writer. Write encodes text with the table and calls UpdatePassString.
 * Tests then compare the reports the fake received, the pauses taken, ResultPassWrite, LastWrite()
 * and the zeroed send buffer across golden sequences, refusals and removals, unencodable text, and
 * arguments turned down before any I/O.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ExpectedReports.h"
#include "FakeHidBus.h"
#include "FakePause.h"
#include "hid/HidDevice.h"
#include "keyboard/KeyCodeTable.h"
#include "slot/SlotWriter.h"

namespace vantrel {
namespace {

using namespace std::chrono_literals;
using testing::CommandData;
using testing::FakeDevice;
using testing::PairsOfWrite;
using testing::ReportsOf;

// A writer aimed at one fake device that the controller currently lets be opened.
class SlotWrite : public ::testing::Test {
 protected:
  // The table must be built before any EncodedSlot is made from it. The handler keeps only the
  // latest (sent, total) pair, so after a full write it holds the final count.
  SlotWrite() {
    table.Build();
    writer.SetProgressHandler([this](int sent, int total) { lastProgress = {sent, total}; });
  }

  // Each call adds another fake to the bus and takes the newest scan entry, so tests that loop
  // over cases get a fresh device each time. The previous HidDevice is destroyed when device is
  // reassigned, and the writer is repointed to the new one. The writer's report length is taken
  // from the device's caps, not from the argument directly.
  void Attach(std::optional<int> featureReportLength = 9) {
    fake = bus.AddQuietly(u"Vantrel", featureReportLength);
    std::vector<HidScanEntry> entries = bus.Scan();
    device = std::make_unique<HidDevice>(entries.back().identity, std::move(entries.back().node));
    device->AllowOpen();
    writer.SelectedDevice = device.get();
    writer.FeatureReportLength = device->Caps().FeatureReportByteLength;
  }

  // The text goes from QString to UTF-16 and is encoded with the shared table. Turning enter on
  // adds one key report after the characters.
  void Write(std::uint8_t slot, const QString& text, bool enter) {
    const EncodedSlot encoded(table, text.toStdU16String(), enter);
    writer.UpdatePassString(slot, encoded);
  }

  // True when every byte of the writer's send buffer is zero. Tests use it to check that the
  // buffer is cleared after successful, failed and refused writes alike.
  bool SendBufferIsZero() const {
    return std::ranges::all_of(writer.SendBuffer(), [](std::uint8_t b) { return b == 0; });
  }

  KeyCodeTable table;
  // Declared before writer, which is constructed with a reference to it. Members initialize in
  // declaration order, so moving this below writer would hand the writer an unconstructed object.
  testing::FakePause pause;
  testing::FakeHidBus bus;
  SlotWriter writer{pause};
  // Stays {0, 0} until the progress handler fires.
  std::array<int, 2> lastProgress{};
  std::shared_ptr<FakeDevice> fake;
  std::unique_ptr<HidDevice> device;
};

// One expected write. pairs lists the command and value of each report in order. length is the
// feature report length given to the fake, and ReportsOf builds the expected reports of that
// length from the pairs.
struct GoldenCase {
  const char* name;
  std::uint8_t slot;
  std::u16string text;
  bool enter;
  int length;
  std::vector<CommandData> pairs;
};

class SlotWriteGolden : public SlotWrite, public ::testing::WithParamInterface<GoldenCase> {};

// Besides matching the exact reports, each attempt must reach the fake, each must be followed by
// one 50 ms pause, and the send buffer must be zero afterwards.
TEST_P(SlotWriteGolden, DeviceReceivesExactlyTheseReports) {
  const GoldenCase& c = GetParam();
  Attach(c.length);
  Write(c.slot, QString::fromStdU16String(c.text), c.enter);

  EXPECT_EQ(fake->reports, ReportsOf(c.pairs, c.length));
  EXPECT_EQ(fake->attempts, static_cast<int>(c.pairs.size()));
  EXPECT_TRUE(writer.ResultPassWrite);
  EXPECT_EQ(pause.waits, std::vector<std::chrono::milliseconds>(c.pairs.size(), 50ms));
  EXPECT_TRUE(SendBufferIsZero());
}

// In every case the first report's command is ten times the slot, with value 0. The rest use that
// command plus one: one report per character, one more when enter is on, and a closing report of
// value 0. For "Ab1" with enter that is 1 + 3 + 1 + 1 = 6 reports. The same pairs at lengths 3, 9
// and 65 show that only the padding depends on report length.
INSTANTIATE_TEST_SUITE_P(
    Cases, SlotWriteGolden,
    ::testing::Values(
        GoldenCase{"EmptyEnterOffSlot1", 1, u"", false, 9, {{10, 0}, {11, 0}}},
        GoldenCase{"EmptyEnterOnSlot3", 3, u"", true, 9, {{30, 0}, {31, 96}, {31, 0}}},
        GoldenCase{"Ab1Slot2Length3",
                   2,
                   u"Ab1",
                   true,
                   3,
                   {{20, 0}, {21, 1}, {21, 38}, {21, 27}, {21, 96}, {21, 0}}},
        GoldenCase{"Ab1Slot2Length9",
                   2,
                   u"Ab1",
                   true,
                   9,
                   {{20, 0}, {21, 1}, {21, 38}, {21, 27}, {21, 96}, {21, 0}}},
        GoldenCase{"Ab1Slot2Length65",
                   2,
                   u"Ab1",
                   true,
                   65,
                   {{20, 0}, {21, 1}, {21, 38}, {21, 27}, {21, 96}, {21, 0}}},
        GoldenCase{"Ab1Slot2EnterOff",
                   2,
                   u"Ab1",
                   false,
                   9,
                   {{20, 0}, {21, 1}, {21, 38}, {21, 27}, {21, 0}}},
        GoldenCase{"PunctuationSlot1",
                   1,
                   u" ~`\\_?",
                   false,
                   9,
                   {{10, 0}, {11, 73}, {11, 92}, {11, 81}, {11, 78}, {11, 85}, {11, 95}, {11, 0}}},
        GoldenCase{"LargestReportLength", 3, u"z", false, 4096, {{30, 0}, {31, 62}, {31, 0}}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// A 148-character string with enter needs 1 begin + 148 characters + 1 enter + 1 closing = 151
// reports and as many pauses. The last progress call therefore reports 151 of 151.
TEST_F(SlotWrite, LongestStringWithEnterTakes151Reports) {
  std::u16string text;
  for (int i = 0; i < 148; ++i) {
    text.push_back(static_cast<char16_t>(0x20 + (i * 7) % 95));  // walks all of printable ASCII
  }
  Attach(9);
  Write(1, QString::fromStdU16String(text), true);

  EXPECT_EQ(fake->reports.size(), 151U);
  EXPECT_EQ(fake->reports, ReportsOf(PairsOfWrite(1, text, true), 9));
  EXPECT_TRUE(writer.ResultPassWrite);
  EXPECT_EQ(pause.waits.size(), 151U);
  EXPECT_EQ(lastProgress, (std::array<int, 2>{151, 151}));
}

// Each report is followed by its own pause: at the k-th pause exactly k reports were attempted.
TEST_F(SlotWrite, OnePauseFollowsEachAttemptedReport) {
  // pause.during runs inside each pause, so recording fake->attempts there shows how many reports
  // were tried before that pause. The six reports of "Ab1" with enter give 1 to 6.
  Attach();
  std::vector<int> attemptsAtPause;
  pause.during = [&](int) { attemptsAtPause.push_back(fake->attempts); };
  Write(2, QStringLiteral("Ab1"), true);
  EXPECT_EQ(attemptsAtPause, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

// Each optional picks one way the fake fails at a report number counted from 1. attempted is the
// report at which the write stops, and pauses is the total number of 50 ms pauses expected.
struct FailureCase {
  const char* name;
  std::optional<int> refuseReport;
  std::optional<int> throwAtReport;
  std::optional<int> unplugAtReport;
  int attempted;
  int pauses;  // a refusal is watched for the device's removal for some pauses more
  DeviceWrite::Status status = DeviceWrite::Status::Refused;
  std::optional<int> vanishAtPause{};  // the device leaves the system during this pause
};

class SlotWriteFailure : public SlotWrite, public ::testing::WithParamInterface<FailureCase> {};

// Only reports before the failing one are received, so the fake holds the first attempted - 1
// expected reports. LastWrite keeps the failing report's number and the total of 6.
TEST_P(SlotWriteFailure, StopsAtTheFirstRefusedReport) {
  const FailureCase& c = GetParam();
  Attach(9);
  fake->refuseReport = c.refuseReport;
  fake->throwAtReport = c.throwAtReport;
  fake->unplugAtReport = c.unplugAtReport;
  // The fake pause numbers its calls from 1. Clearing pluggedIn during pause vanishAtPause makes a
  // refused report turn out to be a removal.
  pause.during = [&](int number) {
    if (number == c.vanishAtPause) {
      fake->pluggedIn = false;
    }
  };
  writer.ResultPassWrite = true;  // must be overwritten by the outcome
  Write(2, QStringLiteral("Ab1"), true);

  EXPECT_FALSE(writer.ResultPassWrite);
  EXPECT_EQ(fake->attempts, c.attempted);
  // A pause follows the refused report too, and no report comes after it.
  EXPECT_EQ(pause.waits, std::vector<std::chrono::milliseconds>(c.pauses, 50ms));
  const auto all = ReportsOf({{20, 0}, {21, 1}, {21, 38}, {21, 27}, {21, 96}, {21, 0}}, 9);
  EXPECT_EQ(fake->reports, std::vector(all.begin(), all.begin() + (c.attempted - 1)));
  EXPECT_TRUE(SendBufferIsZero());
  EXPECT_EQ(writer.LastWrite().status, c.status);
  EXPECT_EQ(writer.LastWrite().failedReport, c.attempted);
  EXPECT_EQ(writer.LastWrite().reports, 6);
}

// A refusal or throw at report r costs r pauses for the reports, plus 10 more spent watching for
// removal: refused at 4 gives 14. A pull-out at report 3 stops after 3 pauses with Removed. A
// refusal at 3 with the device vanishing in pause 4 stops at 4 pauses. Vanishing in pause 13, the
// last watching pause (3 + 10), still counts as Removed.
INSTANTIATE_TEST_SUITE_P(
    Cases, SlotWriteFailure,
    ::testing::Values(FailureCase{"BeginRefused", 1, std::nullopt, std::nullopt, 1, 11},
                      FailureCase{"ThirdCodeRefused", 4, std::nullopt, std::nullopt, 4, 14},
                      FailureCase{"TerminatorRefused", 6, std::nullopt, std::nullopt, 6, 16},
                      FailureCase{"BeginThrows", std::nullopt, 1, std::nullopt, 1, 11},
                      FailureCase{"ThirdCodeThrows", std::nullopt, 4, std::nullopt, 4, 14},
                      FailureCase{"PulledOutAtSecondCode", std::nullopt, std::nullopt, 3, 3, 3,
                                  DeviceWrite::Status::Removed},
                      // The kernel fails a report cut short by the removal as it fails a
                      // refused one; the device leaves the system a moment later.
                      FailureCase{"RefusedThenGoneAtSecondCode", 3, std::nullopt, std::nullopt, 3,
                                  4, DeviceWrite::Status::Removed, 4},
                      FailureCase{"RefusedThenGoneLate", 3, std::nullopt, std::nullopt, 3, 13,
                                  DeviceWrite::Status::Removed, 13}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Counts characters, not UTF-16 units, so a surrogate pair counts once.
struct UnencodableCase {
  const char* name;
  std::u16string text;
  int position;  // of the first character without a code, counted from 1
};

class SlotWriteUnencodable : public SlotWrite,
                             public ::testing::WithParamInterface<UnencodableCase> {};

// Runs with ResultPassWrite first false, then true, to show that an unencodable string leaves it
// untouched, opens nothing and pauses nothing. Each pass calls Attach, which adds a fresh fake.
TEST_P(SlotWriteUnencodable, SendsNothingAndSaysWhere) {
  for (const bool before : {false, true}) {
    SCOPED_TRACE(before);
    Attach();
    pause.waits.clear();
    writer.ResultPassWrite = before;
    Write(1, QString::fromStdU16String(GetParam().text), true);

    EXPECT_EQ(fake->attempts, 0);
    EXPECT_EQ(fake->opens, 0);
    EXPECT_TRUE(pause.waits.empty());
    EXPECT_EQ(writer.ResultPassWrite, before);
    EXPECT_TRUE(SendBufferIsZero());
    EXPECT_EQ(writer.LastWrite().status, DeviceWrite::Status::Unencodable);
    EXPECT_EQ(writer.LastWrite().position, GetParam().position);
  }
}

// Only the first character without a code is reported. In "ab\U0001F600" the emoji is character 3,
// though the string is four UTF-16 units. The Nul case passes an explicit length of 3 because
// constructing from the literal alone would stop at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Cases, SlotWriteUnencodable,
    ::testing::Values(UnencodableCase{"CyrillicAtStart", u"\u0416abc", 1},
                      UnencodableCase{"CyrillicInTheMiddle", u"ab\u0416cd", 3},
                      UnencodableCase{"CyrillicAtEnd", u"abc\u0416", 4},
                      UnencodableCase{"OnlyCyrillic", u"\u041f\u0430\u0440\u043e\u043b\u044c", 1},
                      UnencodableCase{"Tab", u"a\tb", 2},
                      UnencodableCase{"Delete", u"abc\u007f", 4},
                      UnencodableCase{"NoBreakSpace", u"\u00a0abc", 1},
                      UnencodableCase{"Nul", std::u16string(u"a\0b", 3), 2},
                      UnencodableCase{"SurrogatePairAtStart", u"\U0001F600ab", 1},
                      UnencodableCase{"SurrogatePairInTheMiddle", u"a\U0001F600b", 2},
                      UnencodableCase{"SurrogatePairAtEnd", u"ab\U0001F600", 3},
                      UnencodableCase{"LineBreakAtEnd", u"abc\r\n", 4}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Arguments that can never make a valid write are turned down before any I/O.
TEST_F(SlotWrite, RejectedBeforeAnyIo) {
  // 148 characters is the longest accepted, so longest plus one more makes 149.
  const std::u16string longest(148, u'x');
  using Status = DeviceWrite::Status;
  // Report length is checked before the text: length 2 with an unencodable character is still
  // PassedOver, not Unencodable. In these tests, lengths from 3 to 4096 write successfully, while
  // 0, 1, 4097 and unknown are passed over. Slots outside 1..3 and 149 characters are Rejected.
  const struct {
    const char* name;
    std::optional<int> length;
    std::uint8_t slot;
    std::u16string text;
    Status status;
  } cases[] = {
      // An interface whose feature report cannot carry the protocol is passed over, even when
      // the string could not be written anywhere.
      {"length 0", 0, 1, u"abc", Status::PassedOver},
      {"length 1", 1, 1, u"abc", Status::PassedOver},
      {"length 2", 2, 1, u"\u0416", Status::PassedOver},
      {"length 4097", 4097, 1, u"abc", Status::PassedOver},
      {"length unknown", std::nullopt, 1, u"abc", Status::PassedOver},
      {"149 characters", 9, 1, longest + u"x", Status::Rejected},
      {"slot 0", 9, 0, u"abc", Status::Rejected},
      {"slot 4", 9, 4, u"abc", Status::Rejected},
  };
  // Unlike the unencodable cases, each of these leaves ResultPassWrite false.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Attach(c.length);
    pause.waits.clear();
    writer.ResultPassWrite = true;
    Write(c.slot, QString::fromStdU16String(c.text), true);
    EXPECT_FALSE(writer.ResultPassWrite);
    EXPECT_EQ(writer.LastWrite().status, c.status);
    EXPECT_EQ(fake->attempts, 0);
    EXPECT_EQ(fake->opens, 0);
    EXPECT_TRUE(pause.waits.empty());
  }
}

// Without Attach the writer has no selected device. It still sets ResultPassWrite false and takes
// no pause.
TEST_F(SlotWrite, NoSelectedDeviceFailsWithoutPause) {
  writer.ResultPassWrite = true;
  writer.FeatureReportLength = 9;
  Write(1, QStringLiteral("abc"), false);
  EXPECT_FALSE(writer.ResultPassWrite);
  EXPECT_TRUE(pause.waits.empty());
}

// VantrelExchange sends a single command/value report padded to the report length, and pauses
// after it even when refused. refuseReport counts attempts on this fake, so the second exchange is
// the one refused.
TEST_F(SlotWrite, ExchangeSendsOneZeroPaddedReport) {
  Attach(5);
  EXPECT_TRUE(writer.VantrelExchange(31, 96));
  EXPECT_EQ(fake->reports, ReportsOf({{31, 96}}, 5));
  EXPECT_EQ(pause.waits, std::vector{50ms});

  fake->refuseReport = 2;
  EXPECT_FALSE(writer.VantrelExchange(31, 0));
  EXPECT_EQ(pause.waits.size(), 2U);
}

// Denied access gets its own status, arrives after one pause, counts no open and leaves the buffer
// cleared.
TEST_F(SlotWrite, AccessDeniedIsARefusalThatSaysSo) {
  Attach();
  fake->denyAccess = true;
  Write(1, QStringLiteral("abc"), false);
  EXPECT_FALSE(writer.ResultPassWrite);
  EXPECT_EQ(writer.LastWrite().status, DeviceWrite::Status::AccessDenied);
  EXPECT_EQ(fake->opens, 0);
  EXPECT_EQ(pause.waits, std::vector{50ms});
  EXPECT_TRUE(SendBufferIsZero());
}

}  // namespace
}  // namespace vantrel
