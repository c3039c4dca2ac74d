#pragma once

#include <cstddef>
#include <span>
#include <string>

namespace vantrel {

// Windows allows a HID string of at most 126 wide characters; the buffer for one holds a NUL more.
inline constexpr std::size_t kHidStringChars = 126;

// The string in a buffer HidD_GetProductString filled: up to its first NUL, and never more than
// 126 characters, since Windows leaves a string of the full length unterminated.
std::u16string HidStringFromBuffer(std::span<const wchar_t> buffer);

// A device interface path (UTF-16) as UTF-8, the form the rest of the program shows paths in.
std::string Utf8FromWide(const std::wstring& text);

}  // namespace vantrel
