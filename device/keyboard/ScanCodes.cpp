/*
 * Maps keyboard usages to a platform's native scan codes and back through one table holding each
 * usage's evdev and set-1 codes. NativeCode picks the column for the set; both lookups return the
 * first matching row in table order, or nullopt.
 */
#include "keyboard/ScanCodes.h"

#include <iterator>

namespace vantrel {

namespace {

struct ScanCodeRow {
  std::uint8_t usage;
  std::uint16_t evdev;  // the kernel's HID keyboard mapping, without the XKB offset
  // kE0Prefix marks keys sent with E0: right Ctrl is 0x11D.
  std::uint16_t set1;
};

// Added at lookup only: 'a', evdev 30, is scan code 38.
constexpr std::uint32_t kXkbOffset = 8;
constexpr std::uint16_t kE0Prefix = 0x100;

constexpr ScanCodeRow kRows[] = {
    // Letters a to z.
    {0x04, 30, 0x1E},
    {0x05, 48, 0x30},
    {0x06, 46, 0x2E},
    {0x07, 32, 0x20},
    {0x08, 18, 0x12},
    {0x09, 33, 0x21},
    {0x0A, 34, 0x22},
    {0x0B, 35, 0x23},
    {0x0C, 23, 0x17},
    {0x0D, 36, 0x24},
    {0x0E, 37, 0x25},
    {0x0F, 38, 0x26},
    {0x10, 50, 0x32},
    {0x11, 49, 0x31},
    {0x12, 24, 0x18},
    {0x13, 25, 0x19},
    {0x14, 16, 0x10},
    {0x15, 19, 0x13},
    {0x16, 31, 0x1F},
    {0x17, 20, 0x14},
    {0x18, 22, 0x16},
    {0x19, 47, 0x2F},
    {0x1A, 17, 0x11},
    {0x1B, 45, 0x2D},
    {0x1C, 21, 0x15},
    {0x1D, 44, 0x2C},
    // Digits 1 to 9, then 0.
    {0x1E, 2, 0x02},
    {0x1F, 3, 0x03},
    {0x20, 4, 0x04},
    {0x21, 5, 0x05},
    {0x22, 6, 0x06},
    {0x23, 7, 0x07},
    {0x24, 8, 0x08},
    {0x25, 9, 0x09},
    {0x26, 10, 0x0A},
    {0x27, 11, 0x0B},
    // Enter and space.
    {0x28, 28, 0x1C},
    {0x2C, 57, 0x39},
    // - = [ ] \ ; ' ` , . /
    {0x2D, 12, 0x0C},
    {0x2E, 13, 0x0D},
    {0x2F, 26, 0x1A},
    {0x30, 27, 0x1B},
    {0x31, 43, 0x2B},
    {0x33, 39, 0x27},
    {0x34, 40, 0x28},
    {0x35, 41, 0x29},
    {0x36, 51, 0x33},
    {0x37, 52, 0x34},
    {0x38, 53, 0x35},
    // Left Ctrl, Shift, Alt, GUI, then the right ones.
    {0xE0, 29, 0x1D},
    {0xE1, 42, 0x2A},
    {0xE2, 56, 0x38},
    {0xE3, 125, kE0Prefix | 0x5B},
    {0xE4, 97, kE0Prefix | 0x1D},
    {0xE5, 54, 0x36},
    {0xE6, 100, kE0Prefix | 0x38},
    {0xE7, 126, kE0Prefix | 0x5C},
    // Caps Lock, Scroll Lock, Num Lock (which Windows flags as extended).
    {0x39, 58, 0x3A},
    {0x47, 70, 0x46},
    {0x53, 69, kE0Prefix | 0x45},
};
// Checks only the count: 26 letters, 10 digits, Enter and space, 11 punctuation keys, 8 modifiers
// and 3 locks make 60, so a row added or dropped stops the build.
static_assert(std::size(kRows) == 26 + 10 + 2 + 11 + 8 + 3,
              "every usage of the key code table, the modifiers and the lock keys");

std::uint32_t NativeCode(ScanCodeSet set, const ScanCodeRow& row) {
  return set == ScanCodeSet::Evdev ? row.evdev + kXkbOffset : row.set1;
}

}  // namespace

std::optional<std::uint8_t> UsageOfScanCode(ScanCodeSet set, std::uint32_t scanCode) {
  for (const ScanCodeRow& row : kRows) {
    // The 0x100 bit is compared too: in set 1, 0x1D is left Ctrl (0xE0) and 0x11D right Ctrl
    // (0xE4).
    if (NativeCode(set, row) == scanCode) {
      return row.usage;
    }
  }
  return std::nullopt;
}

std::optional<std::uint32_t> ScanCodeOfUsage(ScanCodeSet set, std::uint8_t usage) {
  for (const ScanCodeRow& row : kRows) {
    // Usages without a row, such as 0x32, give nullopt.
    if (row.usage == usage) {
      return NativeCode(set, row);
    }
  }
  return std::nullopt;
}

}  // namespace vantrel
