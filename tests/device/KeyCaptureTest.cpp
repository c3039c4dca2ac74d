/*
 * Tests KeyCapture, which is fed one key press at a time through Add (a native scan code or
 * kNoScanCode, the Shift state and the text the platform produced). It is then asked for its
 * counts, its decoded Text, whether Enter ended it, how the active layout changed the texts, and
 * which SlotStrings slots it matches. DeviceKeyStrokes builds the strokes from a table, a scan
 * code set, what the device sends and what the host layout made of it. The parameterised suite
 * runs every case on both evdev and Windows set 1. The single tests cover a Russian table, a
 * German dead key, unknown and modifier presses, restarting after Finish, overflowing
 * CodeSequence::kCapacity, and Wipe.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "DeviceKeyStrokes.h"
#include "check/KeyCapture.h"
#include "keyboard/SlotStrings.h"

namespace vantrel {
namespace {

using testing::DeviceKeyStrokes;
using testing::KeyStroke;

// One window slot as a case sets it up: its text and whether Enter follows it. Results name slots
// from 1, so {2} in a case means the second row.
struct SlotRow {
  std::u16string text;
  bool enter = false;
};

// One parameterised case: the input (sent, texts, enter, scanCodes), the window (rows) and every
// value KeyCapture must report for it.
struct CaptureCase {
  const char* name;
  std::u16string sent;   // what the device types
  std::u16string texts;  // what the layout makes of it
  bool enter;
  bool scanCodes;  // false: the platform gives none
  std::array<SlotRow, 3> rows;
  // Every press that is not a modifier or Enter, unknown ones included: NoScanCodesRussianLayout
  // expects 3 characters, 2 of them unknown.
  int characters;
  // Presses that could not be decoded. Without scan codes, the Cyrillic texts "Фи" cannot be read,
  // but "1" can.
  int unknown;
  LayoutEffect layout;
  // The 1-based slots whose text and Enter flag both equal the capture.
  std::vector<std::uint8_t> matching;
  std::vector<std::uint8_t> butEnter;  // the slots that differ from what came only in Enter
};

// gtest finds this through argument lookup and prints only the case name in failure output, rather
// than dumping the whole struct.
void PrintTo(const CaptureCase& c, std::ostream* out) {
  *out << c.name;
}

class Capture : public ::testing::TestWithParam<CaptureCase> {
 protected:
  // Builds the default table, whose positions follow the US keyboard as KeyCodeTableTest checks.
  void SetUp() override { table.Build(); }

  // Replaying without scan codes passes every stroke as kNoScanCode, so KeyCapture has only the
  // text left to decode from. Shift and text pass unchanged.
  void Feed(KeyCapture& capture, const std::vector<KeyStroke>& strokes, bool scanCodes) {
    for (const KeyStroke& stroke : strokes) {
      capture.Add(scanCodes ? stroke.scanCode : KeyCapture::kNoScanCode, stroke.shift, stroke.text);
    }
  }

  // The same table both builds the strokes and decodes them, so both sides agree on positions.
  KeyCodeTable table;
  SlotStrings window;
};

TEST_P(Capture, DecodesCountsAndMatchesTheSlots) {
  const CaptureCase& c = GetParam();
  // The window takes its texts and Enter flags from the case's three rows, index i standing for
  // slot i + 1.
  for (int i = 0; i < 3; ++i) {
    window.texts.at(i) = QString::fromStdU16String(c.rows.at(i).text);
    window.enter.at(i) = c.rows.at(i).enter;
  }
  // Each scan code set gets a fresh KeyCapture. A case must give the same results whichever native
  // numbering the platform reports.
  for (const ScanCodeSet set : {ScanCodeSet::Evdev, ScanCodeSet::WindowsSet1}) {
    SCOPED_TRACE(set == ScanCodeSet::Evdev ? "evdev" : "set 1");
    KeyCapture capture(table, set);
    Feed(capture, DeviceKeyStrokes(table, set, c.sent, c.texts, c.enter), c.scanCodes);

    EXPECT_EQ(capture.Characters(), c.characters);
    EXPECT_EQ(capture.Unknown(), c.unknown);
    EXPECT_EQ(capture.EndedByEnter(), c.enter);
    EXPECT_EQ(capture.WithoutScanCodes(), !c.scanCodes);
    EXPECT_EQ(capture.Layout(), c.layout);
    EXPECT_EQ(capture.MatchingSlots(window), c.matching);
    EXPECT_EQ(capture.SlotsDifferingOnlyInEnter(window), c.butEnter);
    // Text is only compared when nothing was unknown. Unknown presses are left out of Text, as the
    // German dead key test shows ("=z" gives "y").
    if (c.unknown == 0) {
      EXPECT_EQ(capture.Text(), QString::fromStdU16String(c.sent));
    }
  }
}

// Slot 1 holds "Ab" with Enter, slot 2 "Ab1" with Enter, slot 3 "Ab1" without. Typing Ab1 and
// Enter therefore matches 2 and differs only in Enter from 3. Without Enter the two swap, and "Ab"
// without Enter differs from slot 1 only in Enter.
const std::array<SlotRow, 3> kAb1InSlot2 = {{{u"Ab", true}, {u"Ab1", true}, {u"Ab1", false}}};

// The cases show that scan codes decode the sent text whatever the texts say: "Фи1" still reads as
// Ab1 with the layout Changed, and "aB1" gives LetterCase. Without scan codes, Latin texts still
// decode, while Cyrillic ones become unknown and match nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, Capture,
    ::testing::Values(
        CaptureCase{"UsLayout",
                    u"Ab1",
                    u"Ab1",
                    true,
                    true,
                    kAb1InSlot2,
                    3,
                    0,
                    LayoutEffect::None,
                    {2},
                    {3}},
        CaptureCase{"RussianLayoutDecodesTheSame",
                    u"Ab1",
                    u"Фи1",
                    true,
                    true,
                    kAb1InSlot2,
                    3,
                    0,
                    LayoutEffect::Changed,
                    {2},
                    {3}},
        CaptureCase{"CapsLock",
                    u"Ab1",
                    u"aB1",
                    true,
                    true,
                    kAb1InSlot2,
                    3,
                    0,
                    LayoutEffect::LetterCase,
                    {2},
                    {3}},
        CaptureCase{"CapsLockOnTheRussianLayout",
                    u"Ab1",
                    u"фИ1",
                    true,
                    true,
                    kAb1InSlot2,
                    3,
                    0,
                    LayoutEffect::Changed,
                    {2},
                    {3}},
        CaptureCase{"WithoutEnterMatchesTheSlotWithoutEnter",
                    u"Ab1",
                    u"Ab1",
                    false,
                    true,
                    kAb1InSlot2,
                    3,
                    0,
                    LayoutEffect::None,
                    {3},
                    {2}},
        CaptureCase{"OnlyTheEnterDiffers",
                    u"Ab",
                    u"Ab",
                    false,
                    true,
                    kAb1InSlot2,
                    2,
                    0,
                    LayoutEffect::None,
                    {},
                    {1}},
        CaptureCase{"SeveralDifferOnlyInEnter",
                    u"x",
                    u"x",
                    true,
                    true,
                    {{{u"x", false}, {u"y", false}, {u"x", false}}},
                    1,
                    0,
                    LayoutEffect::None,
                    {},
                    {1, 3}},
        CaptureCase{"SeveralSlotsAlike",
                    u"Ab",
                    u"Ab",
                    true,
                    true,
                    {{{u"Ab", true}, {u"x", true}, {u"Ab", true}}},
                    2,
                    0,
                    LayoutEffect::None,
                    {1, 3},
                    {}},
        CaptureCase{
            "NoSlot", u"xyz", u"xyz", true, true, kAb1InSlot2, 3, 0, LayoutEffect::None, {}, {}},
        CaptureCase{"OnlyEnterMatchesAnEmptySlotWithEnter",
                    u"",
                    u"",
                    true,
                    true,
                    {{{u"a", false}, {u"", false}, {u"", true}}},
                    0,
                    0,
                    LayoutEffect::None,
                    {3},
                    {2}},
        CaptureCase{"EveryPrintableCharacter",
                    u" !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`"
                    u"abcdefghijklmnopqrstuvwxyz{|}~",
                    u" !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`"
                    u"abcdefghijklmnopqrstuvwxyz{|}~",
                    false,
                    true,
                    {{{u"", false},
                      {u" !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`"
                       u"abcdefghijklmnopqrstuvwxyz{|}~",
                       false},
                      {u"", false}}},
                    95,
                    0,
                    LayoutEffect::None,
                    {2},
                    {}},
        // Without scan codes the texts are all there is: Latin ones still match, others cannot
        // be read, and the layout cannot be judged.
        CaptureCase{"NoScanCodesUsLayout",
                    u"Ab1",
                    u"Ab1",
                    true,
                    false,
                    kAb1InSlot2,
                    3,
                    0,
                    LayoutEffect::None,
                    {2},
                    {3}},
        CaptureCase{"NoScanCodesRussianLayout",
                    u"Ab1",
                    u"Фи1",
                    true,
                    false,
                    kAb1InSlot2,
                    3,
                    2,
                    LayoutEffect::None,
                    {},
                    {}}),
    [](const ::testing::TestParamInfo<CaptureCase>& param) {
      // The case name becomes the test name, so each must be unique and made of letters, digits
      // and underscores only.
      return std::string(param.param.name);
    });

// Decoded with the table of the chosen layout: what came is what a computer on that layout types,
// and the layout warning compares the active layout with the chosen one.
TEST(CaptureOnTheRussianLayout, DecodesCyrillicAndJudgesTheActiveLayoutAgainstIt) {
  KeyCodeTable table;
  // Built for Russian, so positions decode to what a Russian layout types.
  table.Build(HostLayout::Russian);
  SlotStrings window;
  // Slot 2 holds the text the same keys give on a US layout, so matching only slot 1 shows the
  // capture is decoded with the Russian table.
  window.texts = {QStringLiteral("Пароль1"), QStringLiteral("Gfhjkm1"), QString()};
  const struct {
    const char* name;
    std::u16string_view texts;  // what the active layout made of the keys
    bool scanCodes;
    LayoutEffect layout;
  } cases[] = {
      {"Russian active", u"Пароль1", true, LayoutEffect::None},
      {"US active", u"Gfhjkm1", true, LayoutEffect::Changed},
      {"Caps Lock", u"пАРОЛЬ1", true, LayoutEffect::LetterCase},
      {"no scan codes", u"Пароль1", false, LayoutEffect::None},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    KeyCapture capture(table, ScanCodeSet::Evdev);
    // Each case sends "Пароль1" through the Russian table's keys. Only the texts the active layout
    // produced differ.
    for (const KeyStroke& stroke :
         DeviceKeyStrokes(table, ScanCodeSet::Evdev, u"Пароль1", c.texts, false)) {
      capture.Add(c.scanCodes ? stroke.scanCode : KeyCapture::kNoScanCode, stroke.shift,
                  stroke.text);
    }
    // Nothing is unknown even without scan codes, because the Russian table can read the Cyrillic
    // texts themselves.
    EXPECT_EQ(capture.Unknown(), 0);
    EXPECT_EQ(capture.Text(), QStringLiteral("Пароль1"));
    // None when the active layout is the chosen one, Changed for US texts, LetterCase for Caps
    // Lock. Without scan codes it is None, because there is nothing to compare the texts against.
    EXPECT_EQ(capture.Layout(), c.layout);
    EXPECT_EQ(capture.MatchingSlots(window), std::vector<std::uint8_t>{1});
  }
}

TEST(CaptureOnTheGermanLayout, AKeyThatIsDeadThereIsUnknown) {
  // The strokes come from the US table, so the device presses the US keys for "=" and "z". They
  // are then decoded with the German table.
  KeyCodeTable us;
  us.Build();
  KeyCodeTable table;
  table.Build(HostLayout::German);
  KeyCapture capture(table, ScanCodeSet::Evdev);
  // The device presses the US "=" key, dead acute on German, then "z", which types y there.
  for (const KeyStroke& stroke : DeviceKeyStrokes(us, ScanCodeSet::Evdev, u"=z", u"´y", false)) {
    capture.Add(stroke.scanCode, stroke.shift, stroke.text);
  }
  // Both presses count as characters, but only the y is read. The dead key gives no text and is
  // counted as unknown.
  EXPECT_EQ(capture.Characters(), 2);
  EXPECT_EQ(capture.Unknown(), 1);
  EXPECT_EQ(capture.Text(), QStringLiteral("y"));
  EXPECT_EQ(capture.Layout(), LayoutEffect::None);
}

class CaptureOf : public ::testing::Test {
 protected:
  void SetUp() override { table.Build(); }
  KeyCodeTable table;
};

TEST_F(CaptureOf, AKeyTheDevicesNeverPressesIsUnknownAndMatchesNothing) {
  SlotStrings window;
  window.texts = {QStringLiteral("ab"), QString(), QString()};
  KeyCapture capture(table, ScanCodeSet::Evdev);
  for (const KeyStroke& stroke : DeviceKeyStrokes(table, ScanCodeSet::Evdev, u"ab", u"ab", false)) {
    capture.Add(stroke.scanCode, stroke.shift, stroke.text);
  }
  // The evdev code of F1 plus the XKB offset of 8.
  constexpr std::uint32_t kF1 = 59 + 8;
  // A key outside the table still counts as a character press and returns Character. It is not
  // treated as a modifier.
  EXPECT_EQ(capture.Add(kF1, false, u""), KeyCapture::Press::Character);
  EXPECT_EQ(capture.Characters(), 3);
  EXPECT_EQ(capture.Unknown(), 1);
  EXPECT_EQ(capture.Text(), QStringLiteral("ab"));
  // One unknown press makes the capture match no slot, even though its Text equals slot 1's "ab".
  EXPECT_TRUE(capture.MatchingSlots(window).empty());
}

TEST_F(CaptureOf, ModifiersAreNoCharactersAndEnterEndsIt) {
  KeyCapture capture(table, ScanCodeSet::WindowsSet1);
  // Set 1 codes: 0x2A is left Shift, 0x11D right Ctrl (E0-prefixed), and 0x3A Caps Lock.
  EXPECT_EQ(capture.Add(0x2A, false, u""), KeyCapture::Press::Modifier);
  EXPECT_EQ(capture.Add(0x11D, false, u""), KeyCapture::Press::Modifier);
  EXPECT_EQ(capture.Add(0x3A, false, u""), KeyCapture::Press::Modifier) << "Caps Lock";
  // A press with no scan code and empty text is also taken as a modifier, so Empty still holds
  // after these four.
  EXPECT_EQ(capture.Add(KeyCapture::kNoScanCode, false, u""), KeyCapture::Press::Modifier);
  EXPECT_TRUE(capture.Empty());
  // Set 1 code 0x1E is the A key, here shifted with text "A", and 0x1C is Enter with "\r".
  EXPECT_EQ(capture.Add(0x1E, true, u"A"), KeyCapture::Press::Character);
  EXPECT_EQ(capture.Add(0x1C, false, u"\r"), KeyCapture::Press::Enter);
  EXPECT_EQ(capture.Characters(), 1);
  EXPECT_TRUE(capture.EndedByEnter());
}

// After Finish the old result stays readable. Only the next character press starts a new capture,
// which resets the text, the counts, the Enter flag and the Changed layout of the previous one.
TEST_F(CaptureOf, AFinishedCaptureRestartsAtTheNextKeyButNotAtAModifier) {
  KeyCapture capture(table, ScanCodeSet::Evdev);
  for (const KeyStroke& stroke :
       DeviceKeyStrokes(table, ScanCodeSet::Evdev, u"Ab1", u"Фи1", true)) {
    capture.Add(stroke.scanCode, stroke.shift, stroke.text);
  }
  capture.Finish();
  const std::vector<KeyStroke> next =
      DeviceKeyStrokes(table, ScanCodeSet::Evdev, u"Xy", u"Xy", false);
  // DeviceKeyStrokes emits a separate Shift stroke before the shifted X, so "Xy" takes three
  // strokes.
  ASSERT_EQ(next.size(), 3u);
  capture.Add(next[0].scanCode, next[0].shift, next[0].text);  // Shift
  EXPECT_EQ(capture.Text(), QStringLiteral("Ab1")) << "kept until a character comes";
  capture.Add(next[1].scanCode, next[1].shift, next[1].text);
  capture.Add(next[2].scanCode, next[2].shift, next[2].text);
  EXPECT_EQ(capture.Text(), QStringLiteral("Xy"));
  EXPECT_EQ(capture.Characters(), 2);
  EXPECT_FALSE(capture.EndedByEnter());
  EXPECT_EQ(capture.Layout(), LayoutEffect::None);
}

// 300 presses of evdev 30 + 8, the A key typing "a". Characters counts all 300, but Text stops at
// CodeSequence::kCapacity units, and an overflowed capture matches no slot.
TEST_F(CaptureOf, MoreThanItHoldsIsCountedAndMatchesNothing) {
  SlotStrings window;
  KeyCapture capture(table, ScanCodeSet::Evdev);
  constexpr int kPresses = 300;
  for (int i = 0; i < kPresses; ++i) {
    capture.Add(30 + 8, false, u"a");
  }
  EXPECT_EQ(capture.Characters(), kPresses);
  EXPECT_EQ(capture.Text().size(), static_cast<qsizetype>(CodeSequence::kCapacity));
  EXPECT_TRUE(capture.MatchingSlots(window).empty());
}

TEST_F(CaptureOf, WipeLeavesNothing) {
  KeyCapture capture(table, ScanCodeSet::Evdev);
  for (const KeyStroke& stroke :
       DeviceKeyStrokes(table, ScanCodeSet::Evdev, u"Ab1", u"Фи1", true)) {
    capture.Add(stroke.scanCode, stroke.shift, stroke.text);
  }
  // The press without a scan code sets WithoutScanCodes, and "Фи1" has already made the layout
  // Changed. Wipe must clear both, along with the text and counts.
  capture.Add(KeyCapture::kNoScanCode, false, u"x");
  capture.Wipe();
  EXPECT_TRUE(capture.Empty());
  EXPECT_EQ(capture.Characters(), 0);
  EXPECT_EQ(capture.Unknown(), 0);
  EXPECT_TRUE(capture.Text().isEmpty());
  EXPECT_FALSE(capture.WithoutScanCodes());
  EXPECT_EQ(capture.Layout(), LayoutEffect::None);
}

}  // namespace
}  // namespace vantrel
