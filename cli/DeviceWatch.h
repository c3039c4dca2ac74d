#pragma once

#include "CtlOutput.h"
#include "hid/HidController.h"

namespace vantrel {

// Prints a line for every device that takes strings: "present NODE" for each one there when the
// watch starts, then "arrived NODE" and "removed NODE" as they come and go. The words are the same
// in every language, for scripts to match. The controller has made its first scan.
class DeviceWatch {
 public:
  DeviceWatch(HidController& controller, CtlOutput& output);
  ~DeviceWatch();
  DeviceWatch(const DeviceWatch&) = delete;
  DeviceWatch& operator=(const DeviceWatch&) = delete;

 private:
  void Report(const char* event, HidDevice& device);

  HidController& controller_;
  CtlOutput& output_;
};

}  // namespace vantrel
