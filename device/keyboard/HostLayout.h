#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace vantrel {

// The keyboard layout the computer types with when the device presses its keys. The device only
// presses keys; which character comes out is up to this layout.
enum class HostLayout { Us, Russian, German, French, British };

inline constexpr std::array<HostLayout, 5> kHostLayouts = {HostLayout::Us, HostLayout::Russian,
                                                           HostLayout::German, HostLayout::French,
                                                           HostLayout::British};

// One row of keys: `usKeys` names each key by the character our key code table gives it (which
// fixes its usage and Shift), `typed` holds what the layout types on the same key, one for one.
// Keys on which the layout types no character (a dead key) are left out of both.
struct LayoutKeyRow {
  std::u16string_view usKeys;
  std::u16string_view typed;
};

// The keys of a layout other than US. US itself is the key code table and has no rows.
std::span<const LayoutKeyRow> LayoutKeyRows(HostLayout layout);

// The lowercase letters of the layout's own alphabet, from which generated strings draw.
std::u16string_view LayoutLetters(HostLayout layout);

// Short names for the command line and the settings: "us", "ru", "de", "fr", "gb".
std::string_view HostLayoutId(HostLayout layout);
std::optional<HostLayout> HostLayoutFromId(std::string_view id);

}  // namespace vantrel
