#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vantrel {

// What sysfs tells about a hidraw node. The root is a parameter so that tests can build a tree.
class HidrawSysfs {
 public:
  explicit HidrawSysfs(std::string root = "/sys") : root_(std::move(root)) {}

  // The HID device behind node `name` (e.g. "hidraw3"): the resolved path of its sysfs directory,
  // which ends in the kernel's HID device name (e.g. 0003:1234:5678.000A). The kernel numbers HID
  // devices without reusing a number, so the path tells two devices apart even on the same node.
  // nullopt when the node is gone.
  std::optional<std::string> DeviceOf(const std::string& name) const;

  // The report descriptor of the HID device at `devicePath` (as DeviceOf gave it).
  static std::optional<std::vector<std::uint8_t>> ReportDescriptor(const std::string& devicePath);

 private:
  std::string root_;
};

}  // namespace vantrel
