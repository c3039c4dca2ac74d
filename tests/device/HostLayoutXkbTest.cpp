#include <gtest/gtest.h>
#include <xkbcommon/xkbcommon.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "keyboard/HostLayout.h"
#include "keyboard/KeyCodeTable.h"
#include "keyboard/ScanCodes.h"

// The layout tables against xkeyboard-config's definitions, which only a Linux machine has.

namespace vantrel {
namespace {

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
    KeyCodeTable table;
    table.Build(l.layout);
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
