#pragma once

#include <cstddef>

namespace vantrel {

// Overwrites memory that held a secret with zeros, in a way the compiler may not drop. Each
// platform backend has its own, with the system's call for it.
void SecureWipe(void* data, std::size_t size);

}  // namespace vantrel
