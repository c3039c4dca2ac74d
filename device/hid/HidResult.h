#pragma once

namespace vantrel {

// The outcome of one request to the HID layer. AccessDenied and Gone are refusals whose cause is
// known: the device node may not be opened by this user, or the device is no longer there.
enum class HidResult { Accepted, Refused, AccessDenied, Gone };

}  // namespace vantrel
