#pragma once

#include <string>
#include <vector>

namespace vantrel {

// The paths of the HID class interfaces present, in SetupAPI's order; empty when it cannot list
// them.
std::vector<std::wstring> ListHidInterfaces();

}  // namespace vantrel
