#pragma once

#include <string>

namespace vantrel {

// hidapi hands out strings as wchar_t, which is UTF-32 on Linux. Code points above U+FFFF become
// surrogate pairs; a value that is no code point becomes U+FFFD.
std::u16string Utf16FromWide(const wchar_t* text);

}  // namespace vantrel
