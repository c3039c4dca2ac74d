#pragma once

namespace vantrel {

// The outcome of one request to the HID layer. AccessDenied is a refusal whose cause is that the
// device node may not be opened by this user, so the window can say how to fix it.
enum class HidResult { Accepted, Refused, AccessDenied };

}  // namespace vantrel
