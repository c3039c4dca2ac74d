#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "keyboard/HostLayout.h"
#include "keyboard/KeyCodeTable.h"
#include "slot/SlotCodes.h"

namespace vantrel {
namespace {

std::vector<std::uint8_t> Codes(const KeyCodeTable& table, std::u16string_view text) {
  CodeSequence sequence;
  if (EncodeSlotString(table, text, false, sequence) != EncodeResult::Ok) {
    return {};
  }
  return {sequence.begin(), sequence.end()};
}

KeyCodeTable TableFor(HostLayout layout) {
  KeyCodeTable table;
  table.Build(layout);
  return table;
}

// A string typed on the layout is sent as the keys of its US twin, Shift for Shift.
TEST(HostLayoutEncoding, TextsGoOutAsTheKeysOfTheirUsTwins) {
  const struct {
    HostLayout layout;
    std::u16string_view text;
    std::u16string_view usKeys;
  } cases[] = {
      {HostLayout::Russian, u"Пароль1", u"Gfhjkm1"},
      {HostLayout::Russian, u"ЁжЪ№,.", u"~;}#?/"},
      {HostLayout::German, u"yz", u"zy"},
      {HostLayout::German, u"ß\"#'", u"-@\\|"},
      {HostLayout::French, u"azerty1&", u"qwerty!1"},
      {HostLayout::British, u"\"£#~@", u"@#\\|\""},
      {HostLayout::British, u"Ab1 ", u"Ab1 "},
  };
  const KeyCodeTable us = TableFor(HostLayout::Us);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(HostLayoutId(c.layout)));
    const std::vector<std::uint8_t> codes = Codes(TableFor(c.layout), c.text);
    ASSERT_FALSE(codes.empty());
    EXPECT_EQ(codes, Codes(us, c.usKeys));
  }
}

TEST(HostLayoutEncoding, CharactersTheLayoutCannotTypeHaveNoCode) {
  const struct {
    HostLayout layout;
    std::u16string_view characters;
  } cases[] = {
      // Latin letters and the symbols of the US keys the Russian layout puts Cyrillic on.
      {HostLayout::Russian, u"aZ@#$^&[]{}<>'`~|"},
      // AltGr (@ [ ] { } \ | ~ €) and dead keys (^ ` ´).
      {HostLayout::German, u"@[]{}\\|~€^`´"},
      {HostLayout::French, u"@#[]{}\\|^`¨"},
      // On the key left of Z, which the device has no code for; and AltGr.
      {HostLayout::British, u"\\|€"},
      {HostLayout::Us, u"ёä£"},
  };
  for (const auto& c : cases) {
    const KeyCodeTable table = TableFor(c.layout);
    for (const char16_t unit : c.characters) {
      EXPECT_EQ(table.CodeOf(unit), std::nullopt)
          << HostLayoutId(c.layout) << " U+" << std::hex << int{unit};
    }
    EXPECT_EQ(table.CodeOf(0), std::nullopt) << "not even at a dead key";
  }
}

TEST(HostLayoutEncoding, EnterAndTheEndsKeepTheirCodes) {
  for (const HostLayout layout : kHostLayouts) {
    const KeyCodeTable table = TableFor(layout);
    CodeSequence sequence;
    ASSERT_EQ(EncodeSlotString(table, u"", true, sequence), EncodeResult::Ok);
    EXPECT_EQ(std::vector<std::uint8_t>(sequence.begin(), sequence.end()),
              (std::vector<std::uint8_t>{96, 0}));
    EXPECT_EQ(table.CodeOfKey(0x28, false), KeyCodeTable::kEnter);
  }
}

// Rebuilt for another layout and back, the table is the US one again, key for key.
TEST(HostLayoutEncoding, ARebuiltTableFollowsTheLayout) {
  const KeyCodeTable us = TableFor(HostLayout::Us);
  KeyCodeTable table;
  table.Build(HostLayout::Russian);
  EXPECT_EQ(table.Layout(), HostLayout::Russian);
  EXPECT_EQ(table.CodeOf(u'ф'), us.CodeOf(u'a'));
  table.Build(HostLayout::Us);
  EXPECT_EQ(table.Layout(), HostLayout::Us);
  for (int position = 0; position < KeyCodeTable::kEntryCount; ++position) {
    EXPECT_EQ(table[position].Char, us[position].Char) << position;
    EXPECT_EQ(table[position].Usage, us[position].Usage) << position;
    EXPECT_EQ(table[position].Shift, us[position].Shift) << position;
  }
}

TEST(HostLayoutIds, NameEachLayoutOnce) {
  for (const HostLayout layout : kHostLayouts) {
    EXPECT_EQ(HostLayoutFromId(HostLayoutId(layout)), layout);
  }
  EXPECT_EQ(HostLayoutFromId("RU"), std::nullopt);
  EXPECT_EQ(HostLayoutFromId(""), std::nullopt);
}

}  // namespace
}  // namespace vantrel
