#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vantrel::testing {

// The key code a UTF-16 unit must get, worked out from the US layout rather than from the table
// under test: letters and digits by arithmetic, punctuation by its row on the keyboard.
inline std::optional<std::uint8_t> ExpectedKeyCode(char16_t unit) {
  const auto code = [](int value) { return static_cast<std::uint8_t>(value); };
  if (unit >= u'A' && unit <= u'Z') {
    return code(1 + (unit - u'A'));
  }
  if (unit >= u'1' && unit <= u'9') {
    return code(27 + (unit - u'1'));
  }
  if (unit == u'0') {
    return code(36);
  }
  if (unit >= u'a' && unit <= u'z') {
    return code(37 + (unit - u'a'));
  }
  struct Row {
    int first;
    std::u16string_view chars;
  };
  constexpr Row rows[] = {
      {63, u"!@#$%^&*()"},
      {73, u" "},
      {74, u"-=[]\\;'`,./"},
      {85, u"_+{}|:\"~<>?"},
  };
  for (const Row& row : rows) {
    if (const auto at = row.chars.find(unit); at != std::u16string_view::npos) {
      return code(row.first + static_cast<int>(at));
    }
  }
  return std::nullopt;
}

}  // namespace vantrel::testing
