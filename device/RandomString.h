#pragma once

#include <QString>
#include <cstdint>

namespace vantrel {

inline constexpr int kGeneratedLength = 18;

// A string of `Length` characters, each drawn uniformly and independently from the alphabet of
// the chosen classes (lower, upper, digits, symbols, in that order; lower alone when none is
// chosen), from the operating system's cryptographically secure generator.
QString MakeRandomString(std::uint16_t Length, bool Lower, bool Upper, bool Digits, bool Symbols);

// The alphabet MakeRandomString draws from for the given switches.
QString RandomStringAlphabet(bool Lower, bool Upper, bool Digits, bool Symbols);

}  // namespace vantrel
