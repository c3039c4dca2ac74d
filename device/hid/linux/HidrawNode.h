#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hid/HidNode.h"
#include "hid/linux/Hidapi.h"
#include "hid/linux/HidrawSysfs.h"

namespace vantrel {

// One hidraw node as a scan found it: the node's path and name, the sysfs directory of the HID
// device that was behind it then, and the product string hidapi listed for it.
class HidrawNode : public HidNode {
 public:
  using Relist = std::function<std::vector<HidapiEntry>()>;

  // `relist` lists the devices again, for a product string the scan could not read yet.
  HidrawNode(std::string path, std::string name, std::string sysfsDevice,
             std::optional<std::u16string> product, HidrawSysfs sysfs, Relist relist);
  ~HidrawNode() override;

  // The listed string, or, while that is missing or empty, the one the system lists now: some
  // devices are listed before their strings can be read.
  std::optional<std::u16string> ReadProductString() override;
  std::optional<int> ReadFeatureReportByteLength() override;
  std::string Path() const override { return path_; }
  bool MayOpen() override;
  HidResult Open() override;
  void Close() override;
  HidResult SendFeatureReport(std::span<const std::uint8_t> report) override;
  bool StillPresent() override { return StillSameDevice(); }

 private:
  bool StillSameDevice() const;

  std::string path_;
  std::string name_;
  std::string sysfsDevice_;
  std::optional<std::u16string> product_;
  HidrawSysfs sysfs_;
  Relist relist_;
  std::unique_ptr<Hidapi::Device> open_;
};

}  // namespace vantrel
