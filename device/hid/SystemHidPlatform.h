#pragma once

// The HID platform of the system the programs are built for. This is the one header outside a
// backend's folder that names a backend.
#if defined(_WIN32)
#include "hid/windows/WindowsHidPlatform.h"
#else
#include "hid/linux/LinuxHidPlatform.h"
#endif

namespace vantrel {

#if defined(_WIN32)
using SystemHidPlatform = WindowsHidPlatform;
#else
using SystemHidPlatform = LinuxHidPlatform;
#endif

}  // namespace vantrel
