#include "VirtualInputDevices.h"

#include "ReportDescriptors.h"

namespace vantrel::vm {

std::unique_ptr<UhidDevice> MakeKeyboard(const std::string& name) {
  return std::make_unique<UhidDevice>(
      UhidDevice::Identity{.name = name,
                           .vendor = 0x1d6b,
                           .product = 0x0101,
                           .descriptor = ReportDescriptors::Keyboard()},
      nullptr);
}

std::unique_ptr<UhidDevice> MakeMouse(const std::string& name) {
  return std::make_unique<UhidDevice>(
      UhidDevice::Identity{.name = name,
                           .vendor = 0x1d6b,
                           .product = 0x0102,
                           .descriptor = ReportDescriptors::Mouse()},
      nullptr);
}

}  // namespace vantrel::vm
