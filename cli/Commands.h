#pragma once

#include <QString>
#include <functional>

#include "CtlOutput.h"
#include "CtlRequest.h"
#include "hid/HidController.h"
#include "slot/Pause.h"

namespace vantrel {

// The commands of vantrelctl. Each returns the exit status. The controller has made its first
// scan.

// Every interface carrying the product string: node, feature report length, access.
int RunList(HidController& controller, bool json, CtlOutput& output);

// Writes `text` into slot request.slot of every device, or of request.device. `stopRequested` is
// asked before each report; once it says yes the write ends there.
int RunWrite(HidController& controller, Pause& pause, const CtlRequest& request,
             const QString& text, const std::function<bool()>& stopRequested, CtlOutput& output);

// A string from the window's generator for `layout`, on a line of its own.
int RunGenerate(int length, CtlOutput& output, HostLayout layout = HostLayout::Us);

}  // namespace vantrel
