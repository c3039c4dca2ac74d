/*
 * Builds the device listing in one enumeration pass over the controller. For each interface whose
 * product name is recognised, it records the node path, the declared feature report length,
 * whether that length fits the slot protocol, and whether this user may open it.
 */
#include "link/RecognisedDevices.h"

#include "link/ProductRecognition.h"
#include "slot/SlotProtocol.h"

namespace vantrel {

std::vector<RecognisedDevice> ListRecognisedDevices(HidController& controller) {
  std::vector<RecognisedDevice> found;
  controller.Enumerate([&found](HidDevice& device, int /*index*/) {
    if (IsVantrelProduct(device.ProductName())) {
      RecognisedDevice listed;
      listed.nodePath = device.NodePath();
      listed.featureReportLength = device.Caps().FeatureReportByteLength;
      // A device declaring no feature report has length 0, which is below the protocol minimum of
      // 3, so takesStrings stays false.
      listed.takesStrings = FitsProtocol(listed.featureReportLength);
      listed.mayOpen = device.MayOpen();
      found.push_back(std::move(listed));
    }
    return true;
  });
  return found;
}

}  // namespace vantrel
