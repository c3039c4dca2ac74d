/*
 * Checks the table KeyCodeTable builds by default. Positions 1 to 95 hold the 95 printable ASCII
 * characters, and 0 and 96 have none, with 96 standing for Enter. CodeOf maps a UTF-16 unit back
 * to its position, and indexing past 96 throws. Each position's Shift and HID usage are those of
 * the key that types it on a US keyboard. A table that was never built has no codes, and building
 * again changes nothing.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <set>

#include "ExpectedKeyCodes.h"
#include "keyboard/KeyCodeTable.h"

namespace vantrel {
namespace {

using testing::ExpectedKeyCode;

class BuiltTable : public ::testing::Test {
 protected:
  void SetUp() override { table.Build(); }
  KeyCodeTable table;
};

TEST_F(BuiltTable, EveryUtf16UnitGetsItsExpectedCodeOrNone) {
  int withCode = 0;
  // The counter is 32-bit so that the loop can end: a char16_t counter would wrap at 0xFFFF and
  // never pass it.
  for (std::uint32_t value = 0; value <= 0xFFFF; ++value) {
    const auto unit = static_cast<char16_t>(value);
    const std::optional<std::uint8_t> expected = ExpectedKeyCode(unit);
    ASSERT_EQ(table.CodeOf(unit), expected) << "U+" << std::hex << value;
    if (expected) {
      ++withCode;
      EXPECT_TRUE(value >= 0x20 && value <= 0x7E) << "U+" << std::hex << value;
    }
  }
  // The expectation itself covers printable ASCII exactly once each.
  EXPECT_EQ(withCode, 95);
}

// The order is A–Z at 1–26, 1–9 then 0 at 27–36, a–z at 37–62, the shifted digits "!" to ")" at
// 63–72, the space at 73, unshifted punctuation at 74–84 and shifted punctuation at 85–95.
TEST_F(BuiltTable, NamedPositions) {
  const struct {
    char16_t unit;
    int code;
  } cases[] = {{u'A', 1},  {u'Z', 26}, {u'1', 27}, {u'9', 35}, {u'0', 36},
               {u'a', 37}, {u'z', 62}, {u'!', 63}, {u')', 72}, {u' ', 73},
               {u'-', 74}, {u'/', 84}, {u'_', 85}, {u'?', 95}, {u'b', 38}};
  for (const auto& c : cases) {
    EXPECT_EQ(table.CodeOf(c.unit), c.code) << static_cast<char>(c.unit);
    EXPECT_EQ(table[c.code].Char, c.unit) << static_cast<char>(c.unit);
  }
}

TEST_F(BuiltTable, ControlAndNonAsciiUnitsHaveNoCode) {
  const char16_t units[] = {u'\t',  u'\r',  u'\n',  0x0000, 0x007F, 0x00A0, 0x0416,
                            0x044F, 0xD83D, 0xDE00, 0xFFFF, 0x0080, 0xFF21};
  for (const char16_t unit : units) {
    EXPECT_EQ(table.CodeOf(unit), std::nullopt) << "U+" << std::hex << int{unit};
  }
}

TEST_F(BuiltTable, IndexEqualsPositionAndEndsStandForNoCharacter) {
  for (int position = 0; position < KeyCodeTable::kEntryCount; ++position) {
    EXPECT_EQ(table[position].Index, position);
  }
  EXPECT_EQ(table[0].Char, 0);
  EXPECT_EQ(table[0].Shift, 0);
  EXPECT_EQ(table[0].Usage, 0x00);
  EXPECT_EQ(table[96].Char, 0);
  EXPECT_EQ(table[96].Shift, 0);
  EXPECT_EQ(table[96].Usage, 0x28);  // Enter
  // Indexing is range-checked: 97 throws std::out_of_range rather than reading past Enter.
  EXPECT_THROW(static_cast<void>(table[97]), std::out_of_range);
}

// Shift and usage, range by range, as the device expects to press them.
TEST_F(BuiltTable, ShiftAndUsageFollowTheUsLayout) {
  const std::uint8_t punctuation[] = {0x2D, 0x2E, 0x2F, 0x30, 0x31, 0x33,
                                      0x34, 0x35, 0x36, 0x37, 0x38};
  struct Range {
    int first;
    int last;
    std::uint8_t shift;
    std::uint8_t firstUsage;  // 0: use `punctuation`
  };
  // Usages step by one within a range. Position 30 in the 27–36 range gives step 3 and usage 0x1E
  // + 3 = 0x21, the 4 key. The punctuation ranges take theirs from the list instead, which skips
  // 0x32.
  const Range ranges[] = {
      {1, 26, 1, 0x04},  {27, 36, 0, 0x1E}, {37, 62, 0, 0x04}, {63, 72, 1, 0x1E},
      {73, 73, 0, 0x2C}, {74, 84, 0, 0},    {85, 95, 1, 0},
  };
  int covered = 0;
  for (const Range& range : ranges) {
    for (int position = range.first; position <= range.last; ++position) {
      const int step = position - range.first;
      const std::uint8_t usage = range.firstUsage != 0
                                     ? static_cast<std::uint8_t>(range.firstUsage + step)
                                     : punctuation[step];
      EXPECT_EQ(table[position].Shift, range.shift) << "position " << position;
      EXPECT_EQ(table[position].Usage, usage) << "position " << position;
      if (position > range.first) {
        // Position and usage advance together.
        EXPECT_GT(table[position].Usage, table[position - 1].Usage) << "position " << position;
      }
      ++covered;
    }
  }
  EXPECT_EQ(covered, 95);
}

TEST_F(BuiltTable, UsageTableIsConsistent) {
  // Each (shift, usage) pair must be unique, so that a key and Shift state lead back to exactly
  // one position.
  std::set<std::pair<int, int>> keys;  // (shift, usage) must name one key each
  for (int position = 0; position < KeyCodeTable::kEntryCount; ++position) {
    const KeyCodeEntry& entry = table[position];
    // Usage 0x32, the non-US hash key, appears at no position.
    EXPECT_NE(entry.Usage, 0x32) << "position " << position;
    EXPECT_LE(entry.Shift, 1) << "position " << position;
    EXPECT_TRUE(keys.emplace(entry.Shift, entry.Usage).second) << "position " << position;
  }
}

TEST(KeyCodeTable, NothingHasACodeBeforeBuild) {
  const KeyCodeTable table;
  EXPECT_FALSE(table.IsBuilt());
  for (std::uint32_t value = 0; value <= 0xFFFF; ++value) {
    ASSERT_EQ(table.CodeOf(static_cast<char16_t>(value)), std::nullopt) << value;
  }
}

TEST(KeyCodeTable, BuildingTwiceChangesNothing) {
  KeyCodeTable table;
  table.Build();
  KeyCodeTable once;
  once.Build();
  table.Build();
  EXPECT_TRUE(table.IsBuilt());
  for (int position = 0; position < KeyCodeTable::kEntryCount; ++position) {
    EXPECT_EQ(table[position].Index, once[position].Index);
    EXPECT_EQ(table[position].Shift, once[position].Shift);
    EXPECT_EQ(table[position].Usage, once[position].Usage);
    EXPECT_EQ(table[position].Char, once[position].Char);
  }
}

}  // namespace
}  // namespace vantrel
