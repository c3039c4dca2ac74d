/*
 * Builds plain uhid keyboards and mice. Each has the vendor ID set in MakeInputDevice, a product
 * number for its kind and the matching report descriptor. They are returned unstarted, so the
 * caller must call Start.
 */
#include "VirtualInputDevices.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "ReportDescriptors.h"

namespace vantrel::vm {

namespace {

// An input device of the Linux Foundation's vendor ID, as virtual devices are.
std::unique_ptr<UhidDevice> MakeInputDevice(const std::string& name, std::uint32_t product,
                                            std::vector<std::uint8_t> descriptor) {
  // With no feature handler, UhidDevice::Serve answers every SET_REPORT with an error.
  return std::make_unique<UhidDevice>(
      UhidDevice::Identity{
          .name = name, .vendor = 0x1d6b, .product = product, .descriptor = std::move(descriptor)},
      nullptr);
}

}  // namespace

std::unique_ptr<UhidDevice> MakeKeyboard(const std::string& name) {
  return MakeInputDevice(name, 0x0101, ReportDescriptors::Keyboard());
}

std::unique_ptr<UhidDevice> MakeMouse(const std::string& name) {
  return MakeInputDevice(name, 0x0102, ReportDescriptors::Mouse());
}

}  // namespace vantrel::vm
