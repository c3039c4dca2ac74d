/*
 * Turns Windows wide text into a HID product string of at most 126 units, or an interface path
 * into UTF-8.
 */
#include "hid/windows/WindowsText.h"

#include <windows.h>

#include <algorithm>

namespace vantrel {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows wide strings are UTF-16");

std::u16string HidStringFromBuffer(std::span<const wchar_t> buffer) {
  // min keeps first() within a shorter buffer; 127 units with no NUL yield 126.
  const std::span<const wchar_t> usable = buffer.first(std::min(buffer.size(), kHidStringChars));
  std::u16string text;
  for (const wchar_t unit : usable) {
    if (unit == L'\0') {
      break;
    }
    text.push_back(static_cast<char16_t>(unit));
  }
  return text;
}

std::string Utf8FromWide(const std::wstring& text) {
  if (text.empty()) {
    return {};
  }
  const int length = static_cast<int>(text.size());
  // Without an output buffer this returns the byte count needed; a failure returns 0 and leaves
  // the result empty.
  const int bytes =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
  std::string result(static_cast<std::size_t>(std::max(bytes, 0)), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), length, result.data(), bytes, nullptr, nullptr);
  return result;
}

}  // namespace vantrel
