/*
 * Reports Vantrel devices that take strings as plain lines through CtlOutput. The constructor
 * prints the devices already found, then hooks the controller's arrival and removal handlers to
 * Report; the destructor unhooks them.
 */
#include "DeviceWatch.h"

#include "link/ProductRecognition.h"
#include "link/RecognisedDevices.h"
#include "slot/SlotProtocol.h"

namespace vantrel {

DeviceWatch::DeviceWatch(HidController& controller, CtlOutput& output)
    : controller_(controller), output_(output) {
  for (const RecognisedDevice& device : ListRecognisedDevices(controller_)) {
    if (device.takesStrings) {
      output_.out(QStringLiteral("present %1\n").arg(QString::fromStdString(device.nodePath)));
    }
  }
  controller_.SetArrivalHandler([this](HidDevice& device) { Report("arrived", device); });
  controller_.SetRemovalHandler([this](HidDevice& device) { Report("removed", device); });
}

// Cleared so the controller never calls a lambda that holds this after the watch is gone.
DeviceWatch::~DeviceWatch() {
  controller_.SetArrivalHandler({});
  controller_.SetRemovalHandler({});
}

void DeviceWatch::Report(const char* event, HidDevice& device) {
  // A removed device still tells the product string and report length read while it was there.
  if (IsVantrelProduct(device.ProductName()) &&
      FitsProtocol(device.Caps().FeatureReportByteLength)) {
    output_.out(QStringLiteral("%1 %2\n").arg(QLatin1String(event),
                                              QString::fromStdString(device.NodePath())));
  }
}

}  // namespace vantrel
