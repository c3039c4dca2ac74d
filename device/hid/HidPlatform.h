#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hid/HidNode.h"

namespace vantrel {

struct HidScanEntry {
  // Stays the same for as long as the device is plugged in and is never given to another device,
  // even when the platform reuses the node's name.
  std::string identity;
  std::unique_ptr<HidNode> node;
};

// The HID services of one platform: listing the devices present and telling when that may have
// changed. The controller builds everything else on these two calls.
class HidPlatform {
 public:
  virtual ~HidPlatform() = default;

  // The HID devices present, in the order the system lists them.
  virtual std::vector<HidScanEntry> Scan() = 0;

  // From now on, calls `onChange` on the event loop's thread whenever devices may have come or
  // gone. Called once, when the event loop runs.
  virtual void WatchChanges(std::function<void()> onChange) = 0;

  // How often a platform that hears no change notifications rescans instead.
  static constexpr int kRescanIntervalMs = 1000;
};

}  // namespace vantrel
