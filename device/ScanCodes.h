#pragma once

#include <cstdint>
#include <optional>

namespace vantrel {

// The numbering of the native scan code a platform puts into its key events.
enum class ScanCodeSet {
  // Linux: the evdev key code plus 8 (the XKB key code), as both X11 and Wayland report it.
  Evdev,
  // Windows: the set-1 make code, plus 0x100 for a key sent with the E0 prefix.
  WindowsSet1,
};

#ifdef _WIN32
inline constexpr ScanCodeSet kPlatformScanCodes = ScanCodeSet::WindowsSet1;
#else
inline constexpr ScanCodeSet kPlatformScanCodes = ScanCodeSet::Evdev;
#endif

// Keyboard usages (page 0x07) of the eight modifier keys.
inline constexpr std::uint8_t kFirstModifierUsage = 0xE0;
inline constexpr std::uint8_t kLastModifierUsage = 0xE7;

constexpr bool IsModifierUsage(std::uint8_t usage) {
  return usage >= kFirstModifierUsage && usage <= kLastModifierUsage;
}

// The tables know the keys the device presses and the modifiers; any other scan code is unknown
// and gets nullopt rather than a guess.
std::optional<std::uint8_t> UsageOfScanCode(ScanCodeSet set, std::uint32_t scanCode);
std::optional<std::uint32_t> ScanCodeOfUsage(ScanCodeSet set, std::uint8_t usage);

}  // namespace vantrel
