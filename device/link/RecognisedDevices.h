#pragma once

#include <string>
#include <vector>

#include "hid/HidController.h"

namespace vantrel {

// A HID interface carrying the product string, as a listing shows it.
struct RecognisedDevice {
  std::string nodePath;
  int featureReportLength = 0;  // report ID byte included; 0 when the device declares none
  bool takesStrings = false;    // its feature report fits the slot write protocol
  bool mayOpen = false;         // this user may open it
};

// Every interface carrying the product string, in the controller's list order, met in one
// enumeration pass. Nothing is opened or sent.
std::vector<RecognisedDevice> ListRecognisedDevices(HidController& controller);

}  // namespace vantrel
