#pragma once

#include <QString>
#include <cstdint>

#include "keyboard/KeyCodeTable.h"

namespace vantrel {

inline constexpr int kGeneratedLength = 18;

// A string of `Length` characters, each drawn uniformly and independently from the alphabet of
// the chosen classes (lower, upper, digits, symbols, in that order; lower alone when none is
// chosen), from the operating system's cryptographically secure generator.
QString MakeRandomString(std::uint16_t Length, bool Lower, bool Upper, bool Digits, bool Symbols);

// The alphabet MakeRandomString draws from for the given switches.
QString RandomStringAlphabet(bool Lower, bool Upper, bool Digits, bool Symbols);

// The same for a computer typing with `table`'s layout: its own letters in place of the Latin
// ones, and of the rest only what that layout can type. On US both are the ones above.
QString MakeRandomString(const KeyCodeTable& table, std::uint16_t Length, bool Lower, bool Upper,
                         bool Digits, bool Symbols);
QString RandomStringAlphabet(const KeyCodeTable& table, bool Lower, bool Upper, bool Digits,
                             bool Symbols);

}  // namespace vantrel
