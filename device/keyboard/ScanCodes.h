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

// The modifiers (usages 0xE0 to 0xE7 of page 0x07) and the lock keys: they change what other keys
// type and type nothing themselves.
constexpr bool IsModifierUsage(std::uint8_t usage) {
  constexpr std::uint8_t kCapsLock = 0x39;
  constexpr std::uint8_t kScrollLock = 0x47;
  constexpr std::uint8_t kNumLock = 0x53;
  return (usage >= 0xE0 && usage <= 0xE7) || usage == kCapsLock || usage == kScrollLock ||
         usage == kNumLock;
}

// The tables know the keys the device presses, the modifiers and the lock keys; any other scan code
// is unknown and gets nullopt rather than a guess.
std::optional<std::uint8_t> UsageOfScanCode(ScanCodeSet set, std::uint32_t scanCode);
std::optional<std::uint32_t> ScanCodeOfUsage(ScanCodeSet set, std::uint8_t usage);

}  // namespace vantrel
