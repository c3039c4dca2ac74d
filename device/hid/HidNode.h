#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "hid/HidResult.h"

namespace vantrel {

// One HID device as a platform backend reaches it. Implementations may throw from any call; the
// HidDevice that wraps a node turns that into a failure.
class HidNode {
 public:
  virtual ~HidNode() = default;

  // The product string as the platform reports it; nullopt when it cannot be read.
  virtual std::optional<std::u16string> ReadProductString() = 0;
  // The longest feature report in bytes, report ID byte included; nullopt when unknown.
  virtual std::optional<int> ReadFeatureReportByteLength() = 0;

  // The node's name on this system (a hidraw node such as /dev/hidraw3 on Linux, the HID interface
  // path on Windows), by which a person picks the device.
  virtual std::string Path() const = 0;
  // Whether this user may open the node for writing: asked of the file system on Linux; Windows
  // can only be asked by opening and closing it.
  virtual bool MayOpen() = 0;

  virtual HidResult Open() = 0;
  virtual void Close() = 0;
  // Sends one feature report; report[0] is the report ID. Called only while open.
  virtual HidResult SendFeatureReport(std::span<const std::uint8_t> report) = 0;
  // Whether the device is still plugged in. A report cut short by the device's removal can fail
  // as a refusal does, and only afterwards does the device leave the system.
  virtual bool StillPresent() = 0;
};

}  // namespace vantrel
