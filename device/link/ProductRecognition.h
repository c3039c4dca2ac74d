#pragma once

#include <QString>

namespace vantrel {

inline constexpr char16_t kProductString[] = u"Vantrel";

// True when `productName`, stripped of U+0000..U+0020 at both ends, is exactly "Vantrel".
bool IsVantrelProduct(const QString& productName);

}  // namespace vantrel
