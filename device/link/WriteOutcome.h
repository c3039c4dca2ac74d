#pragma once

#include <vector>

#include "slot/DeviceWrite.h"

namespace vantrel {

// The result of one write command over every device its pass met: the one value a front end
// presents. The command succeeds only when at least one device was written and every device
// written took the whole sequence; the first failure in list order is the one reported.
class WriteOutcome {
 public:
  enum class Failure {
    None,
    NotFound,        // no device carrying the product string was met
    NoUsableReport,  // only devices without a usable feature report were met
    Unencodable,
    Rejected,
    Refused,
    AccessDenied,
    Removed,
    Stopped,  // asked to stop part-way
  };

  void Start();
  void DeviceMet() { ++devicesMet_; }
  void Record(const DeviceWrite& write);

  bool Succeeded() const { return failure_ == Failure::None && devicesWritten_ > 0; }
  Failure Cause() const;
  // The write that failed first, for the report numbers and the character position.
  const DeviceWrite& FirstFailure() const { return firstFailure_; }
  bool StringUnencodable() const { return failure_ == Failure::Unencodable; }
  bool Stopped() const { return failure_ == Failure::Stopped; }
  bool AnyAccessDenied() const { return anyAccessDenied_; }
  int DevicesWritten() const { return devicesWritten_; }
  // How the write went at each device it was tried on, in list order.
  const std::vector<DeviceWrite>& Devices() const { return devices_; }

 private:
  int devicesMet_ = 0;
  int devicesWritten_ = 0;
  bool anyAccessDenied_ = false;
  Failure failure_ = Failure::None;
  DeviceWrite firstFailure_;
  std::vector<DeviceWrite> devices_;
};

}  // namespace vantrel
