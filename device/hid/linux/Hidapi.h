#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct hid_device_;

namespace vantrel {

// One entry of hidapi's device list. hidapi lists a device once per top-level usage.
struct HidapiEntry {
  std::string path;                       // the hidraw node, e.g. /dev/hidraw3
  std::optional<std::u16string> product;  // nullopt when hidapi has none
};

// The only place that talks to hidapi, so that its header stays out of the rest of the program.
class Hidapi {
 public:
  // hid_enumerate(0, 0), in hidapi's order.
  static std::vector<HidapiEntry> Enumerate();

  // An open device; closed when destroyed.
  class Device {
   public:
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    // hid_send_feature_report: 0 when sent, else the error number the kernel gave (ENODEV once
    // the device has gone), or EIO when there is none.
    int SendFeatureReport(std::span<const std::uint8_t> report);

   private:
    friend class Hidapi;
    explicit Device(hid_device_* handle) : handle_(handle) {}
    hid_device_* handle_;
  };

  // hid_open_path; nullptr when the node cannot be opened (errno tells why).
  static std::unique_ptr<Device> Open(const std::string& path);
};

}  // namespace vantrel
