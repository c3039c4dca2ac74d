/*
 * Wraps the hidapi calls the Linux backend needs. Enumerate copies hidapi's device list into owned
 * entries and frees it. Open turns a hidraw path into a Device that closes its handle when
 * destroyed. SendFeatureReport turns a hidapi failure into an error number.
 */
#include "hid/linux/Hidapi.h"

#include <hidapi.h>

#include <cerrno>

#include "hid/linux/WideText.h"

namespace vantrel {

std::vector<HidapiEntry> Hidapi::Enumerate() {
  std::vector<HidapiEntry> entries;
  hid_device_info* const list = hid_enumerate(0, 0);
  // Entries without a path are dropped, so every returned entry has a path that Open can take.
  for (const hid_device_info* info = list; info != nullptr; info = info->next) {
    if (info->path == nullptr) {
      continue;
    }
    HidapiEntry entry{info->path, std::nullopt};
    if (info->product_string != nullptr) {
      entry.product = Utf16FromWide(info->product_string);
    }
    entries.push_back(std::move(entry));
  }
  // Paths and product strings were already copied into the entries, so the list can be freed
  // before returning.
  hid_free_enumeration(list);
  return entries;
}

Hidapi::Device::~Device() {
  hid_close(handle_);
}

int Hidapi::Device::SendFeatureReport(std::span<const std::uint8_t> report) {
  // Cleared first so that a failure that sets no errno is reported as EIO rather than as a stale
  // value.
  errno = 0;
  if (hid_send_feature_report(handle_, report.data(), report.size()) >= 0) {
    return 0;
  }
  // hidapi keeps the ioctl's errno: it only formats an error text afterwards.
  return errno != 0 ? errno : EIO;
}

std::unique_ptr<Hidapi::Device> Hidapi::Open(const std::string& path) {
  hid_device* const handle = hid_open_path(path.c_str());
  if (handle == nullptr) {
    return nullptr;
  }
  return std::unique_ptr<Device>(new Device(handle));
}

}  // namespace vantrel
