/*
 * Zeroes size() UTF-16 units of the string's buffer, then clears it.
 */
#include "secrets/SecureWipe.h"

namespace vantrel {

void SecureWipeString(QString& text) {
  SecureWipe(text.data(), static_cast<std::size_t>(text.size()) * sizeof(QChar));
  text.clear();
}

}  // namespace vantrel
