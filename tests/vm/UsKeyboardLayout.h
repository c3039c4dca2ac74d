#pragma once

#include <cstdint>
#include <optional>

namespace vantrel::vm {

// What a host with the US layout types for a key press: the device's side of the key code table,
// written down independently of it. Enter types '\n'.
class UsKeyboardLayout {
 public:
  static std::optional<char16_t> Typed(std::uint8_t usage, bool shift);
};

}  // namespace vantrel::vm
