#include "hid/linux/HidrawNode.h"

#include <unistd.h>
#include <cerrno>

#include "hid/ReportDescriptor.h"

namespace vantrel {

HidrawNode::HidrawNode(std::string path, std::string name, std::string sysfsDevice,
                       std::optional<std::u16string> product, HidrawSysfs sysfs, Relist relist)
    : path_(std::move(path)),
      name_(std::move(name)),
      sysfsDevice_(std::move(sysfsDevice)),
      product_(std::move(product)),
      sysfs_(std::move(sysfs)),
      relist_(std::move(relist)) {}

HidrawNode::~HidrawNode() = default;

std::optional<std::u16string> HidrawNode::ReadProductString() {
  if (product_ && !product_->empty()) {
    return product_;
  }
  for (HidapiEntry& listed : relist_()) {
    if (listed.path == path_) {
      // A string read now belongs to this device only while the node still leads to it.
      if (StillSameDevice()) {
        product_ = std::move(listed.product);
      }
      break;
    }
  }
  return product_;
}

std::optional<int> HidrawNode::ReadFeatureReportByteLength() {
  // The sysfs directory belongs to this device alone, so a reused node name cannot mislead here.
  const std::optional<std::vector<std::uint8_t>> descriptor =
      HidrawSysfs::ReportDescriptor(sysfsDevice_);
  if (!descriptor) {
    return std::nullopt;
  }
  const FeatureReportSize size = ParseFeatureReportSize(*descriptor);
  if (size.status != DescriptorStatus::Ok) {
    return std::nullopt;
  }
  return size.byteLength;
}

bool HidrawNode::MayOpen() {
  return access(path_.c_str(), R_OK | W_OK) == 0;
}

HidResult HidrawNode::Open() {
  if (open_) {
    return HidResult::Accepted;
  }
  std::unique_ptr<Hidapi::Device> device = Hidapi::Open(path_);
  if (!device) {
    // hidapi does not say why; ask the file system whether this user may use the node at all.
    if (access(path_.c_str(), R_OK | W_OK) != 0 && (errno == EACCES || errno == EPERM)) {
      return HidResult::AccessDenied;
    }
    return StillSameDevice() ? HidResult::Refused : HidResult::Gone;
  }
  // The node may have gone to another device since the scan; its strings must not reach that one.
  if (!StillSameDevice()) {
    return HidResult::Gone;
  }
  open_ = std::move(device);
  return HidResult::Accepted;
}

void HidrawNode::Close() {
  open_.reset();
}

HidResult HidrawNode::SendFeatureReport(std::span<const std::uint8_t> report) {
  if (!open_ || report.empty()) {
    return HidResult::Refused;
  }
  const int error = open_->SendFeatureReport(report);
  if (error == 0) {
    return HidResult::Accepted;
  }
  // hidraw answers ENODEV once the device has gone; a device whose answer was cut short by its
  // removal has left sysfs by the time we look.
  return error != ENODEV && StillSameDevice() ? HidResult::Refused : HidResult::Gone;
}

bool HidrawNode::StillSameDevice() const {
  return sysfs_.DeviceOf(name_) == sysfsDevice_;
}

}  // namespace vantrel
