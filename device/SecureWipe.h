#pragma once

#include <cstddef>

namespace vantrel {

// Overwrites memory that held a secret with zeros, in a way the compiler may not drop.
void SecureWipe(void* data, std::size_t size);

}  // namespace vantrel
