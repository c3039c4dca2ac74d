/*
 * Maps a HID keyboard usage and the Shift state to what a US-layout host types. Letters and digits
 * are computed from their usage ranges; the rest come from kOtherKeys. Unknown keys, and keys with
 * no shifted character, give nullopt.
 */
#include "UsKeyboardLayout.h"

#include <array>

namespace vantrel::vm {

namespace {

struct Key {
  std::uint8_t usage;
  char16_t plain;
  char16_t shifted;  // 0: this key types nothing with Shift
};

// The keys that are neither letters nor digits.
constexpr std::array<Key, 13> kOtherKeys = {{
    {0x28, u'\n', 0},
    {0x2C, u' ', 0},
    {0x2D, u'-', u'_'},
    {0x2E, u'=', u'+'},
    {0x2F, u'[', u'{'},
    {0x30, u']', u'}'},
    {0x31, u'\\', u'|'},
    {0x33, u';', u':'},
    {0x34, u'\'', u'"'},
    {0x35, u'`', u'~'},
    {0x36, u',', u'<'},
    {0x37, u'.', u'>'},
    {0x38, u'/', u'?'},
}};

// Shift with 1, 2, ... 9, 0.
constexpr char16_t kShiftedDigits[] = u"!@#$%^&*()";

}  // namespace

std::optional<char16_t> UsKeyboardLayout::Typed(std::uint8_t usage, bool shift) {
  if (usage >= 0x04 && usage <= 0x1D) {
    // Letters are consecutive from 0x04: 0x06 gives 'a' + 2 = 'c', or 'C' with Shift.
    return static_cast<char16_t>((shift ? u'A' : u'a') + (usage - 0x04));
  }
  if (usage >= 0x1E && usage <= 0x27) {
    // The digit row starts at 1 and ends at 0: 0x1F gives key 1, which types '2', or
    // kShiftedDigits[1] = '@' with Shift.
    const int key = usage - 0x1E;  // 0 is the 1 key, 9 the 0 key
    if (shift) {
      return kShiftedDigits[key];
    }
    // 0x27 is key 9, the last in the row, which types '0'.
    return key == 9 ? u'0' : static_cast<char16_t>(u'1' + key);
  }
  for (const Key& k : kOtherKeys) {
    if (k.usage == usage) {
      const char16_t typed = shift ? k.shifted : k.plain;
      // A zero shifted entry makes Enter and Space with Shift give nullopt.
      return typed != 0 ? std::optional<char16_t>(typed) : std::nullopt;
    }
  }
  // Any other usage, such as 0x39, types nothing here.
  return std::nullopt;
}

}  // namespace vantrel::vm
