#pragma once

#include <cstdint>

#include "hid/HidResult.h"

namespace vantrel {

// What a failed Windows call made for a device means. `error` is GetLastError()'s value.
// Opening: access denied is the user's lack of rights. Sending: access denied is what a handle to
// a removed device answers, and a general failure is what a device that stalls the request
// answers, so both are refusals whose cause the caller learns by looking whether the device is
// still there. The device or its file missing means gone for both.
HidResult HidResultOfOpenError(std::uint32_t error);
HidResult HidResultOfSendError(std::uint32_t error);

}  // namespace vantrel
