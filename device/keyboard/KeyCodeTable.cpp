/*
 * Fills the 97 entries from fixed US ranges of character, usage and Shift, then, for another
 * layout, swaps each key's character for what that layout types. CodeOf and CodeOfKey search the
 * built table by position and give nullopt before Build.
 */
#include "keyboard/KeyCodeTable.h"

#include <string_view>

namespace vantrel {

namespace {

struct Range {
  int first;  // first position
  std::u16string_view chars;
  std::uint8_t shift;
  std::u16string_view usages;  // one usage per character, as UTF-16 units for brevity
};

// Usages 0x2D..0x38 without 0x32 (non-US hash), in the order of the punctuation keys.
constexpr char16_t kPunctuationUsages[] = {0x2D, 0x2E, 0x2F, 0x30, 0x31, 0x33,
                                           0x34, 0x35, 0x36, 0x37, 0x38};

constexpr char16_t kDigitUsages[] = {0x1E, 0x1F, 0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27};

constexpr char16_t kLetterUsages[] = {0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C,
                                      0x0D, 0x0E, 0x0F, 0x10, 0x11, 0x12, 0x13, 0x14, 0x15,
                                      0x16, 0x17, 0x18, 0x19, 0x1A, 0x1B, 0x1C, 0x1D};

constexpr std::u16string_view Usages(const char16_t* data, std::size_t count) {
  return std::u16string_view(data, count);
}

}  // namespace

void KeyCodeTable::Build(HostLayout layout) {
  // A new layout rebuilds from the US ranges, since TypeWith finds keys by their US characters.
  if (built_ && layout == layout_) {
    return;
  }
  // The ranges fill 1..95 without gaps: 26+10+26+10+1+11+11 = 95; position 63 is '!', Shift on
  // usage 0x1E, the key of '1'.
  const Range ranges[] = {
      {1, u"ABCDEFGHIJKLMNOPQRSTUVWXYZ", 1, Usages(kLetterUsages, 26)},
      {27, u"1234567890", 0, Usages(kDigitUsages, 10)},
      {37, u"abcdefghijklmnopqrstuvwxyz", 0, Usages(kLetterUsages, 26)},
      {63, u"!@#$%^&*()", 1, Usages(kDigitUsages, 10)},
      {73, u" ", 0, u"\u002C"},
      {74, u"-=[]\\;'`,./", 0, Usages(kPunctuationUsages, 11)},
      {85, u"_+{}|:\"~<>?", 1, Usages(kPunctuationUsages, 11)},
  };
  for (int position = 0; position < kEntryCount; ++position) {
    entries_[position].Index = static_cast<std::uint8_t>(position);
  }
  for (const Range& range : ranges) {
    for (std::size_t i = 0; i < range.chars.size(); ++i) {
      KeyCodeEntry& entry = entries_[range.first + i];
      entry.Char = range.chars[i];
      entry.Shift = range.shift;
      entry.Usage = static_cast<std::uint8_t>(range.usages[i]);
    }
  }
  // Only Enter's usage is set; CodeOf stops at 95, so only CodeOfKey returns 96.
  entries_[kEnter].Usage = 0x28;
  if (layout != HostLayout::Us) {
    TypeWith(layout);
  }
  layout_ = layout;
  built_ = true;
}

void KeyCodeTable::TypeWith(HostLayout layout) {
  // The US characters name the keys: look each one up before any is replaced.
  std::array<char16_t, kEntryCount> usChars{};
  for (int position = 0; position < kEntryCount; ++position) {
    usChars[position] = entries_[position].Char;
    // Cleared Chars stay 0 at keys no row names, such as dead keys, so CodeOf cannot match them.
    entries_[position].Char = 0;
  }
  for (const LayoutKeyRow& row : LayoutKeyRows(layout)) {
    for (std::size_t i = 0; i < row.usKeys.size(); ++i) {
      // Each US character has one position, so this sets one entry: for Russian, 'q' at 53 becomes
      // 'й'.
      for (int position = 1; position <= 95; ++position) {
        if (usChars[position] == row.usKeys[i]) {
          entries_[position].Char = row.typed[i];
        }
      }
    }
  }
}

std::optional<std::uint8_t> KeyCodeTable::CodeOf(char16_t unit) const {
  // 0 stands for no character, also at the keys a layout types none on.
  if (!built_ || unit == 0) {
    return std::nullopt;
  }
  // If two keys type the same character, the lowest position wins.
  for (int position = 1; position <= 95; ++position) {
    if (entries_[position].Char == unit) {
      return static_cast<std::uint8_t>(position);
    }
  }
  return std::nullopt;
}

std::optional<std::uint8_t> KeyCodeTable::CodeOfKey(std::uint8_t usage, bool shift) const {
  if (!built_) {
    return std::nullopt;
  }
  for (int position = 1; position <= kEnter; ++position) {
    // Shift must match: usage 0x1E gives 63 with Shift and 27 without.
    if (entries_[position].Usage == usage && (entries_[position].Shift == 1) == shift) {
      return static_cast<std::uint8_t>(position);
    }
  }
  return std::nullopt;
}

}  // namespace vantrel
