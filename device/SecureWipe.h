#pragma once

#include <QString>
#include <cstddef>

namespace vantrel {

// Overwrites memory that held a secret with zeros, in a way the compiler may not drop.
void SecureWipe(void* data, std::size_t size);
// Wipes the characters of `text` and empties it. Copies sharing its buffer must be gone first,
// or they keep the characters and `text` wipes a copy of its own.
void SecureWipeString(QString& text);

}  // namespace vantrel
