#pragma once

#include <memory>
#include <string>

#include "UhidDevice.h"

namespace vantrel::vm {

// Ordinary input devices to stand beside the virtual Vantrel; they have no feature report.
std::unique_ptr<UhidDevice> MakeKeyboard(const std::string& name = "Virtual Keyboard");
std::unique_ptr<UhidDevice> MakeMouse(const std::string& name = "Virtual Mouse");

}  // namespace vantrel::vm
