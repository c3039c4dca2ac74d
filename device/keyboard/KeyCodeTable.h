#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "keyboard/HostLayout.h"

namespace vantrel {

// One key of the table shared with the device: the device presses usage `Usage` (keyboard page
// 0x07), with Shift held when `Shift` is 1, for key code `Index`.
struct KeyCodeEntry {
  std::uint8_t Index = 0;
  std::uint8_t Shift = 0;
  std::uint8_t Usage = 0;
  char16_t Char = 0;
};

// The key code table: 97 positions, 0 ends a string, 1..95 are keys with or without Shift, 96 is
// Enter. The keys are those of printable ASCII on a US layout; each entry's Char is what the
// computer's layout types on that key, 0 where it types no character (a dead key). Filled by
// Build() once for a layout, and again only when the layout changes; otherwise it can only be read.
class KeyCodeTable {
 public:
  static constexpr int kEntryCount = 97;
  static constexpr std::uint8_t kTerminator = 0;
  static constexpr std::uint8_t kEnter = 96;

  void Build(HostLayout layout = HostLayout::Us);
  bool IsBuilt() const { return built_; }
  HostLayout Layout() const { return layout_; }

  const KeyCodeEntry& operator[](int position) const { return entries_.at(position); }

  // The code the device is sent for `unit`: the first of positions 1..95 whose Char equals it.
  std::optional<std::uint8_t> CodeOf(char16_t unit) const;
  // The code of the key the device presses as `usage` with or without Shift: one of positions
  // 1..96, Enter included.
  std::optional<std::uint8_t> CodeOfKey(std::uint8_t usage, bool shift) const;

 private:
  // Puts in what `layout` types on each key, in place of the US characters.
  void TypeWith(HostLayout layout);

  std::array<KeyCodeEntry, kEntryCount> entries_{};
  bool built_ = false;
  HostLayout layout_ = HostLayout::Us;
};

}  // namespace vantrel
