#pragma once

#include "WindowsHidPlatform.h"

namespace vantrel {

// The HID platform of the system the programs are built for.
using SystemHidPlatform = WindowsHidPlatform;

}  // namespace vantrel
