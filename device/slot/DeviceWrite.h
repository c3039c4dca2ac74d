#pragma once

#include <string>

namespace vantrel {

// How the write of one slot into one device went.
struct DeviceWrite {
  enum class Status {
    Written,       // every report accepted
    PassedOver,    // the device declares no feature report the protocol fits in; nothing sent
    Unencodable,   // the string holds a character without a key code; nothing sent
    Rejected,      // slot number or string length out of range; nothing sent
    Refused,       // the device refused report `failedReport` of `reports`
    AccessDenied,  // this user may not open the device
    Removed,       // the device went away before report `failedReport` of `reports`
    Stopped,       // asked to stop after `sent` of `reports`; the device keeps that part
  };

  Status status = Status::PassedOver;
  int failedReport = 0;  // 1-based; 0 when no report failed
  int reports = 0;       // reports the whole sequence takes
  int sent = 0;          // reports attempted
  int position = 0;      // 1-based position of the first character without a key code
  std::string nodePath;  // the device written
};

}  // namespace vantrel
