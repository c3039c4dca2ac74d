#pragma once

#include <QString>

#include "secrets/MemoryWipe.h"

namespace vantrel {

// Wipes the characters of `text` and empties it. Copies sharing its buffer must be gone first,
// or they keep the characters and `text` wipes a copy of its own.
void SecureWipeString(QString& text);

}  // namespace vantrel
