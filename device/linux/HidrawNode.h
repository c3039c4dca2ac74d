#pragma once

#include <memory>
#include <optional>
#include <string>

#include "HidNode.h"
#include "Hidapi.h"
#include "HidrawSysfs.h"

namespace vantrel {

// One hidraw node as a scan found it: the node's path and name, the sysfs directory of the HID
// device that was behind it then, and the product string hidapi listed for it.
class HidrawNode : public HidNode {
 public:
  HidrawNode(std::string path, std::string name, std::string sysfsDevice,
             std::optional<std::u16string> product, HidrawSysfs sysfs);
  ~HidrawNode() override;

  std::optional<std::u16string> ReadProductString() override { return product_; }
  std::optional<int> ReadFeatureReportByteLength() override;
  HidResult Open() override;
  void Close() override;
  HidResult SendFeatureReport(std::span<const std::uint8_t> report) override;

 private:
  bool StillSameDevice() const;

  std::string path_;
  std::string name_;
  std::string sysfsDevice_;
  std::optional<std::u16string> product_;
  HidrawSysfs sysfs_;
  std::unique_ptr<Hidapi::Device> open_;
};

}  // namespace vantrel
