/*
 * Uses SecureZeroMemory, whose writes the compiler keeps, for any size.
 */
#include "secrets/MemoryWipe.h"

#include <windows.h>

namespace vantrel {

void SecureWipe(void* data, std::size_t size) {
  SecureZeroMemory(data, size);
}

}  // namespace vantrel
