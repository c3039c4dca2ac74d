#pragma once

#include <QStringView>
#include <cstddef>
#include <string_view>

namespace vantrel {

// A string's UTF-16 units as the key code functions take them, without a copy: a slot's string is
// a secret, and every copy would have to be wiped.
inline std::u16string_view Utf16Units(QStringView text) {
  return {text.utf16(), static_cast<std::size_t>(text.size())};
}

}  // namespace vantrel
