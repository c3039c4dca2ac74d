/*
 * Checks the scan code conversions and KeyCodeTable::CodeOfKey against a US key list taken from
 * the kernel's key constants rather than from the table. Every position from 1 to Enter goes to
 * its HID usage, then to an evdev (XKB) code and a set-1 code, and back to the same position.
 * Shift picks between the two characters of a key. A parameterised suite checks that modifiers and
 * lock keys decode to their usage, while keys the device never presses decode to none.
 */
#include <gtest/gtest.h>
#include <linux/input-event-codes.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string_view>

#include "keyboard/KeyCodeTable.h"
#include "keyboard/ScanCodes.h"

namespace vantrel {
namespace {

// The US keyboard as the kernel numbers its keys, written from <linux/input-event-codes.h> rather
// than from the table under test: each key's character, its character with Shift (0: none) and
// its evdev code.
struct UsKey {
  char16_t plain;
  char16_t shifted;
  int evdev;
};

// 47 keys with two characters each, plus the space, give the table's 95 characters.
constexpr UsKey kUsKeys[] = {
    {u'a', u'A', KEY_A},         {u'b', u'B', KEY_B},           {u'c', u'C', KEY_C},
    {u'd', u'D', KEY_D},         {u'e', u'E', KEY_E},           {u'f', u'F', KEY_F},
    {u'g', u'G', KEY_G},         {u'h', u'H', KEY_H},           {u'i', u'I', KEY_I},
    {u'j', u'J', KEY_J},         {u'k', u'K', KEY_K},           {u'l', u'L', KEY_L},
    {u'm', u'M', KEY_M},         {u'n', u'N', KEY_N},           {u'o', u'O', KEY_O},
    {u'p', u'P', KEY_P},         {u'q', u'Q', KEY_Q},           {u'r', u'R', KEY_R},
    {u's', u'S', KEY_S},         {u't', u'T', KEY_T},           {u'u', u'U', KEY_U},
    {u'v', u'V', KEY_V},         {u'w', u'W', KEY_W},           {u'x', u'X', KEY_X},
    {u'y', u'Y', KEY_Y},         {u'z', u'Z', KEY_Z},           {u'1', u'!', KEY_1},
    {u'2', u'@', KEY_2},         {u'3', u'#', KEY_3},           {u'4', u'$', KEY_4},
    {u'5', u'%', KEY_5},         {u'6', u'^', KEY_6},           {u'7', u'&', KEY_7},
    {u'8', u'*', KEY_8},         {u'9', u'(', KEY_9},           {u'0', u')', KEY_0},
    {u' ', 0, KEY_SPACE},        {u'-', u'_', KEY_MINUS},       {u'=', u'+', KEY_EQUAL},
    {u'[', u'{', KEY_LEFTBRACE}, {u']', u'}', KEY_RIGHTBRACE},  {u'\\', u'|', KEY_BACKSLASH},
    {u';', u':', KEY_SEMICOLON}, {u'\'', u'"', KEY_APOSTROPHE}, {u'`', u'~', KEY_GRAVE},
    {u',', u'<', KEY_COMMA},     {u'.', u'>', KEY_DOT},         {u'/', u'?', KEY_SLASH},
};

// The evdev code and Shift state of a key code table entry, worked out from kUsKeys.
struct ExpectedKey {
  int evdev;
  bool shift;
};

// Enter is matched by position. Any other entry takes the first key whose plain or shifted
// character equals its Char, and Shift is set when the shifted one matched, so "!" gives KEY_1
// with Shift.
std::optional<ExpectedKey> ExpectedKeyOf(const KeyCodeEntry& entry) {
  if (entry.Index == KeyCodeTable::kEnter) {
    return ExpectedKey{KEY_ENTER, false};
  }
  for (const UsKey& key : kUsKeys) {
    // The check against 0 keeps the space's missing shifted character from matching a Char of 0.
    if (key.plain == entry.Char || (key.shifted != 0 && key.shifted == entry.Char)) {
      return ExpectedKey{key.evdev, key.shifted == entry.Char};
    }
  }
  return std::nullopt;
}

// X11 and Wayland report XKB key codes: the evdev code plus 8.
constexpr std::uint32_t kXkbOffset = 8;

class ScanCodes : public ::testing::Test {
 protected:
  void SetUp() override { table.Build(); }
  KeyCodeTable table;
};

// Code -> usage and Shift -> native scan code -> usage -> code, for every code but the terminator.
TEST_F(ScanCodes, EveryKeyCodeRoundTripsThroughTheEvdevAndSet1Codes) {
  // Starts at 1, since position 0 stands for no key.
  for (int code = 1; code <= KeyCodeTable::kEnter; ++code) {
    SCOPED_TRACE(code);
    const KeyCodeEntry& entry = table[code];
    const std::optional<ExpectedKey> expected = ExpectedKeyOf(entry);
    ASSERT_TRUE(expected.has_value());
    EXPECT_EQ(entry.Shift == 1, expected->shift);

    const std::optional<std::uint32_t> evdev = ScanCodeOfUsage(ScanCodeSet::Evdev, entry.Usage);
    ASSERT_EQ(evdev, expected->evdev + kXkbOffset);
    const std::optional<std::uint8_t> fromEvdev = UsageOfScanCode(ScanCodeSet::Evdev, *evdev);
    ASSERT_TRUE(fromEvdev.has_value());
    EXPECT_EQ(table.CodeOfKey(*fromEvdev, entry.Shift == 1), code);

    // For these keys the kernel's numbering is the set-1 make code, none of them E0-prefixed.
    const std::optional<std::uint32_t> set1 =
        ScanCodeOfUsage(ScanCodeSet::WindowsSet1, entry.Usage);
    // Set-1 codes equal the kernel numbers here, without the XKB offset.
    ASSERT_EQ(set1, static_cast<std::uint32_t>(expected->evdev));
    const std::optional<std::uint8_t> fromSet1 = UsageOfScanCode(ScanCodeSet::WindowsSet1, *set1);
    ASSERT_TRUE(fromSet1.has_value());
    EXPECT_EQ(table.CodeOfKey(*fromSet1, entry.Shift == 1), code);
  }
}

TEST_F(ScanCodes, ShiftDecidesBetweenTheTwoCharactersOfAKey) {
  // Usage 0x04 is the A key, 0x1E the 1 key, 0x28 Enter and 0x2C the space.
  EXPECT_EQ(table.CodeOfKey(0x04, false), table.CodeOf(u'a'));
  EXPECT_EQ(table.CodeOfKey(0x04, true), table.CodeOf(u'A'));
  EXPECT_EQ(table.CodeOfKey(0x1E, true), table.CodeOf(u'!'));
  EXPECT_EQ(table.CodeOfKey(0x28, false), KeyCodeTable::kEnter);
  EXPECT_EQ(table.CodeOfKey(0x2C, true), std::nullopt) << "the device never shifts the space";
  EXPECT_EQ(table.CodeOfKey(0x28, true), std::nullopt) << "nor Enter";
  EXPECT_EQ(table.CodeOfKey(0x32, false), std::nullopt) << "the non-US hash key is not used";
}

struct NativeKey {
  const char* name;
  ScanCodeSet set;
  std::uint32_t scanCode;
  std::optional<std::uint8_t> usage;  // nullopt: unknown
};

void PrintTo(const NativeKey& c, std::ostream* out) {
  *out << c.name;
}

class NativeKeys : public ::testing::TestWithParam<NativeKey> {};

// Modifiers map to their HID modifier usages (0xE1 left Shift and so on), and lock keys to theirs.
TEST_P(NativeKeys, DecodeToTheirUsageOrAreReportedUnknown) {
  const NativeKey& key = GetParam();
  EXPECT_EQ(UsageOfScanCode(key.set, key.scanCode), key.usage);
}

constexpr ScanCodeSet kEvdev = ScanCodeSet::Evdev;
constexpr ScanCodeSet kSet1 = ScanCodeSet::WindowsSet1;

// Set-1 codes with an E0 prefix are written as 0x100 plus the code, so 0x11D is right Ctrl. 0x11E,
// the A key's code with that bit set, names no key and decodes to none. Evdev code 7 lies below
// the offset of 8, so it cannot be a kernel key at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, NativeKeys,
    ::testing::Values(
        // The modifiers are known, so that a Shift press is not taken for a character.
        NativeKey{"LeftShiftEvdev", kEvdev, KEY_LEFTSHIFT + kXkbOffset, 0xE1},
        NativeKey{"RightShiftEvdev", kEvdev, KEY_RIGHTSHIFT + kXkbOffset, 0xE5},
        NativeKey{"RightCtrlEvdev", kEvdev, KEY_RIGHTCTRL + kXkbOffset, 0xE4},
        NativeKey{"RightAltEvdev", kEvdev, KEY_RIGHTALT + kXkbOffset, 0xE6},
        NativeKey{"LeftMetaEvdev", kEvdev, KEY_LEFTMETA + kXkbOffset, 0xE3},
        NativeKey{"LeftShiftSet1", kSet1, 0x2A, 0xE1},
        NativeKey{"RightShiftSet1", kSet1, 0x36, 0xE5},
        NativeKey{"RightCtrlSet1", kSet1, 0x11D, 0xE4},
        NativeKey{"RightAltSet1", kSet1, 0x138, 0xE6},
        NativeKey{"LeftWindowsSet1", kSet1, 0x15B, 0xE3},
        // So are the lock keys, which type nothing either.
        NativeKey{"CapsLockEvdev", kEvdev, KEY_CAPSLOCK + kXkbOffset, 0x39},
        NativeKey{"NumLockEvdev", kEvdev, KEY_NUMLOCK + kXkbOffset, 0x53},
        NativeKey{"CapsLockSet1", kSet1, 0x3A, 0x39}, NativeKey{"NumLockSet1", kSet1, 0x145, 0x53},
        // Keys the device never presses.
        NativeKey{"EscapeEvdev", kEvdev, KEY_ESC + kXkbOffset, std::nullopt},
        NativeKey{"F1Evdev", kEvdev, KEY_F1 + kXkbOffset, std::nullopt},
        NativeKey{"KeypadEnterEvdev", kEvdev, KEY_KPENTER + kXkbOffset, std::nullopt},
        NativeKey{"NonUsBackslashEvdev", kEvdev, KEY_102ND + kXkbOffset, std::nullopt},
        NativeKey{"BelowTheXkbOffset", kEvdev, 7, std::nullopt},
        NativeKey{"F1Set1", kSet1, 0x3B, std::nullopt},
        NativeKey{"KeypadEnterSet1", kSet1, 0x11C, std::nullopt},
        NativeKey{"NonUsBackslashSet1", kSet1, 0x56, std::nullopt},
        NativeKey{"ExtendedLetterSet1", kSet1, 0x11E, std::nullopt},
        NativeKey{"FarOutOfRange", kSet1, 0xFFFFFFFF, std::nullopt}),
    [](const ::testing::TestParamInfo<NativeKey>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace vantrel
