#pragma once

#include "LinuxHidPlatform.h"

namespace vantrel {

// The HID platform of the system the programs are built for.
using SystemHidPlatform = LinuxHidPlatform;

}  // namespace vantrel
