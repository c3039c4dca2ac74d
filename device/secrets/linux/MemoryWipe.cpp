/*
 * Uses explicit_bzero, whose writes survive optimisation; a zero size returns at once.
 */
#include "secrets/MemoryWipe.h"

#include <cstring>

namespace vantrel {

void SecureWipe(void* data, std::size_t size) {
  if (size == 0) {
    return;
  }
  explicit_bzero(data, size);
}

}  // namespace vantrel
