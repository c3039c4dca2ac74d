#include <gtest/gtest.h>
#include <xkbcommon/xkbcommon.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "HostLayout.h"
#include "KeyCodeTable.h"
#include "ScanCodes.h"
#include "SlotCodes.h"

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

// The keymaps xkeyboard-config defines, compiled by libxkbcommon from the files in xkb-data.
class XkbKeymap {
 public:
  XkbKeymap(const char* layout, const char* variant)
      : context_(xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES), xkb_context_unref) {
    const xkb_rule_names names = {"evdev", "pc105", layout, variant, ""};
    keymap_.reset(xkb_keymap_new_from_names(context_.get(), &names, XKB_KEYMAP_COMPILE_NO_FLAGS));
    if (keymap_) {
      state_.reset(xkb_state_new(keymap_.get()));
    }
  }
  bool Valid() const { return state_ != nullptr; }

  // What the key types on the first group, with or without Shift; 0 for no character.
  char32_t Typed(xkb_keycode_t key, bool shift) {
    const xkb_mod_index_t shiftIndex = xkb_keymap_mod_get_index(keymap_.get(), XKB_MOD_NAME_SHIFT);
    const xkb_mod_mask_t mods = shift ? (xkb_mod_mask_t{1} << shiftIndex) : 0;
    xkb_state_update_mask(state_.get(), mods, 0, 0, 0, 0, 0);
    return xkb_state_key_get_utf32(state_.get(), key);
  }

 private:
  std::unique_ptr<xkb_context, void (*)(xkb_context*)> context_;
  std::unique_ptr<xkb_keymap, void (*)(xkb_keymap*)> keymap_{nullptr, xkb_keymap_unref};
  std::unique_ptr<xkb_state, void (*)(xkb_state*)> state_{nullptr, xkb_state_unref};
};

// Each key the device presses, at its level, types on the layout's xkb definition exactly what
// our table claims: the same character, or none where the table has none.
TEST(HostLayoutXkb, EveryKeyTypesWhatTheTableClaims) {
  const struct {
    HostLayout layout;
    const char* variant;
  } layouts[] = {{HostLayout::Us, "basic"},
                 {HostLayout::Russian, "winkeys"},
                 {HostLayout::German, "basic"},
                 {HostLayout::French, "basic"},
                 {HostLayout::British, "basic"}};
  for (const auto& l : layouts) {
    const std::string id(HostLayoutId(l.layout));
    SCOPED_TRACE(id + "(" + l.variant + ")");
    XkbKeymap xkb(id.c_str(), l.variant);
    ASSERT_TRUE(xkb.Valid()) << "xkb-data has no such layout";
    const KeyCodeTable table = TableFor(l.layout);
    int characters = 0;
    for (int position = 1; position <= 95; ++position) {
      const KeyCodeEntry& entry = table[position];
      // The evdev scan code plus 8 is the XKB key code.
      const std::optional<std::uint32_t> key = ScanCodeOfUsage(ScanCodeSet::Evdev, entry.Usage);
      ASSERT_TRUE(key.has_value()) << position;
      EXPECT_EQ(xkb.Typed(*key, entry.Shift == 1), char32_t{entry.Char})
          << "position " << position << " U+" << std::hex << int{entry.Char};
      characters += entry.Char != 0 ? 1 : 0;
    }
    EXPECT_GE(characters, 90) << "only a few dead keys";
  }
}

}  // namespace
}  // namespace vantrel
