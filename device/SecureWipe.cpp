/*
 * Zeroes memory that held secrets with explicit_bzero. A QString is wiped through its UTF-16
 * buffer and then emptied.
 */
#include "SecureWipe.h"

#include <cstring>

namespace vantrel {

void SecureWipe(void* data, std::size_t size) {
  if (size == 0) {
    return;
  }
  explicit_bzero(data, size);
}

void SecureWipeString(QString& text) {
  // The size is in bytes: each UTF-16 unit takes sizeof(QChar).
  SecureWipe(text.data(), static_cast<std::size_t>(text.size()) * sizeof(QChar));
  text.clear();
}

}  // namespace vantrel
