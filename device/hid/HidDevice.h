#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "hid/HidNode.h"
#include "hid/HidResult.h"

namespace vantrel {

struct HidCaps {
  int FeatureReportByteLength = 0;
};

// A HID device as the controller reports it to its handlers. The controller owns it and decides
// when it may be opened; nothing here throws.
class HidDevice {
 public:
  static constexpr int kMaxProductNameLength = 254;

  HidDevice(std::string identity, std::unique_ptr<HidNode> node);
  ~HidDevice();
  HidDevice(const HidDevice&) = delete;
  HidDevice& operator=(const HidDevice&) = delete;

  const std::string& Identity() const { return identity_; }
  bool IsPluggedIn() const { return pluggedIn_; }

  // At most 254 UTF-16 units up to the first NUL. Read when first asked for and kept once it is
  // non-empty, so that it is still known after the device has gone.
  QString ProductName();
  HidCaps Caps();
  // The node's path; empty when the backend cannot tell it.
  std::string NodePath() const;
  // Whether this user may open the device; false once it has gone.
  bool MayOpen();
  // Opens the device on demand; refused unless the controller currently allows opening.
  HidResult SetFeature(std::span<const std::uint8_t> report);
  // Asks the system again whether the device is there; false once it is known to have gone.
  bool StillPresent();

  // For the controller: opening is allowed only while the device is reported to a handler.
  void AllowOpen() { openAllowed_ = pluggedIn_; }
  void Close();
  void MarkUnplugged();

 private:
  std::string identity_;
  std::unique_ptr<HidNode> node_;
  bool pluggedIn_ = true;
  bool openAllowed_ = false;
  bool open_ = false;
  QString productName_;
  std::optional<HidCaps> caps_;
};

}  // namespace vantrel
