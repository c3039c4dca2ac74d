#pragma once

#include <cstdint>
#include <vector>

namespace vantrel::vm {

// Report descriptors of the virtual devices. None uses report IDs, so every report goes out with
// report ID 0 in front.
struct ReportDescriptors {
  // A boot keyboard (the device types through it) with one vendor feature report of
  // `featureDataBytes` bytes, which carries the slot protocol.
  static std::vector<std::uint8_t> Vantrel(int featureDataBytes);
  // A plain boot keyboard and a three-button mouse, for devices that are not ours.
  static std::vector<std::uint8_t> Keyboard();
  static std::vector<std::uint8_t> Mouse();
};

}  // namespace vantrel::vm
