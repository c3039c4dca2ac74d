#include "link/DeviceLink.h"

#include "keyboard/KeyCodeTable.h"
#include "link/ProductRecognition.h"
#include "slot/TextUnits.h"

namespace vantrel {

namespace {

// Marks a command as running and holds device changes back until it has ended.
class CommandScope {
 public:
  CommandScope(bool& running, HidController& controller) : running_(running), hold_(controller) {
    running_ = true;
  }
  ~CommandScope() { running_ = false; }
  CommandScope(const CommandScope&) = delete;
  CommandScope& operator=(const CommandScope&) = delete;

 private:
  bool& running_;
  HidController::ChangeHold hold_;
};

}  // namespace

DeviceLink::DeviceLink(HidController& controller, Pause& pause, QObject* parent)
    : QObject(parent), controller_(controller), writer_(pause) {
  controller_.SetArrivalHandler([this](HidDevice& device) { HidControllerArrival(device); });
  controller_.SetRemovalHandler([this](HidDevice& device) { HidControllerRemoval(device); });
  writer_.SetProgressHandler([this](int sent, int total) { emit WriteProgress(sent, total); });
}

DeviceLink::~DeviceLink() {
  // The controller may outlive the link.
  controller_.SetArrivalHandler({});
  controller_.SetRemovalHandler({});
}

bool DeviceLink::ConnectCommand() {
  if (commandRunning_) {
    return false;
  }
  const CommandScope scope(commandRunning_, controller_);
  NumPassForSend = 0;
  RunEnumerationPass();
  return true;
}

bool DeviceLink::WriteCommand(const WriteRequest& request) {
  if (commandRunning_) {
    return false;
  }
  // The hold is released after the scope's flag: changes held back during the write are told
  // after WriteFinished, with no command running.
  const CommandScope scope(commandRunning_, controller_);
  KeyCodeTable table;
  table.Build(request.layout);
  const EncodedSlot encoded(table, Utf16Units(request.text), request.enter);
  pending_ = &encoded;
  onlyNode_ = request.onlyNode;
  NumPassForSend = request.slot;
  writer_.ResultPassWrite = false;
  outcome_.Start();
  emit WriteStarted(request.slot);
  RunEnumerationPass();
  pending_ = nullptr;
  onlyNode_.clear();
  // Every device the pass wrote to counts, not only the last one.
  writer_.ResultPassWrite = outcome_.Succeeded();
  emit WriteFinished(request.slot, outcome_);
  return true;
}

void DeviceLink::RunEnumerationPass() {
  emit PassStarted();
  controller_.Enumerate(
      [this](HidDevice& device, int index) { return HidControllerEnumerate(device, index); });
}

void DeviceLink::Select(HidDevice& device) {
  writer_.SelectedDevice = &device;
  writer_.FeatureReportLength = device.Caps().FeatureReportByteLength;
}

void DeviceLink::HidControllerArrival(HidDevice& HidDev) {
  if (!IsVantrelProduct(HidDev.ProductName())) {
    return;
  }
  Select(HidDev);
  emit DeviceArrived();
}

void DeviceLink::HidControllerRemoval(HidDevice& HidDev) {
  // The controller destroys a removed device; never keep a pointer to it.
  if (writer_.SelectedDevice == &HidDev) {
    writer_.SelectedDevice = nullptr;
  }
  if (!IsVantrelProduct(HidDev.ProductName())) {
    return;
  }
  emit DeviceRemoved();
}

bool DeviceLink::IsTheDevice(HidDevice& device) const {
  return IsVantrelProduct(device.ProductName()) &&
         (onlyNode_.empty() || device.NodePath() == onlyNode_);
}

bool DeviceLink::HidControllerEnumerate(HidDevice& HidDev, int /*Idx*/) {
  if (!IsTheDevice(HidDev)) {
    return true;
  }
  Select(HidDev);
  emit DeviceFound();
  if (IsValidSlot(NumPassForSend) && pending_ != nullptr) {
    outcome_.DeviceMet();
    // A string found unencodable at one device is not tried again at the next: one outcome per
    // command, and no device is sent a part of it.
    if (!outcome_.StringUnencodable()) {
      writer_.UpdatePassString(NumPassForSend, *pending_);
      DeviceWrite written = writer_.LastWrite();
      written.nodePath = HidDev.NodePath();
      outcome_.Record(written);
    }
  }
  return true;
}

}  // namespace vantrel
