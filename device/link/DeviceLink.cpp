#include "link/DeviceLink.h"

#include "link/ProductRecognition.h"
#include "slot/SlotCodes.h"
#include "texts/WriteCauseText.h"

namespace vantrel {

DeviceLink::DeviceLink(HidController& controller, LinkView& view, SlotSource& slotRows,
                       UserNotices& notices, Pause& pause)
    : controller_(controller),
      view_(view),
      slots_(slotRows),
      notices_(notices),
      writer_(keyCodeTable_, slotRows, notices, pause, view) {
  controller_.SetArrivalHandler([this](HidDevice& device) { HidControllerArrival(device); });
  controller_.SetRemovalHandler([this](HidDevice& device) { HidControllerRemoval(device); });
}

DeviceLink::~DeviceLink() {
  // The controller may outlive the link.
  controller_.SetArrivalHandler({});
  controller_.SetRemovalHandler({});
}

void DeviceLink::WhenIdle(std::function<void()> command) {
  queued_.push_back(std::move(command));
  if (commandRunning_) {
    return;  // the running command's loop below takes it when it has ended
  }
  while (!queued_.empty()) {
    std::function<void()> next = std::move(queued_.front());
    queued_.pop_front();
    // Device changes held back during the command are applied when the hold goes.
    HidController::ChangeHold hold(controller_);
    commandRunning_ = true;
    next();
    commandRunning_ = false;
  }
}

void DeviceLink::ConnectCommand() {
  WhenIdle([this] {
    NumPassForSend = 0;
    RunEnumerationPass();
  });
}

void DeviceLink::WriteCommand(std::uint8_t slot) {
  WhenIdle([this, slot] {
    NumPassForSend = slot;
    writer_.ResultPassWrite = false;
    outcome_.Start();
    RunEnumerationPass();
    // Every device the pass wrote to counts, not only the last one.
    writer_.ResultPassWrite = outcome_.Succeeded();
    ActionEnableControlExecute();
    ResShowText(writer_.ResultPassWrite, slot);
    view_.ShowWriteCause(WriteCauseText(outcome_));
    if (outcome_.AnyAccessDenied() && !accessNoticeShown_) {
      accessNoticeShown_ = true;
      notices_.ShowAccessDeniedNotice();
    }
  });
}

void DeviceLink::RunEnumerationPass() {
  ActionDisableControlExecute();
  controller_.Enumerate(
      [this](HidDevice& device, int index) { return HidControllerEnumerate(device, index); });
}

void DeviceLink::ResShowText(bool AResultPassWrite, std::uint8_t ANumPassForSend) {
  if (!IsValidSlot(ANumPassForSend)) {
    return;
  }
  view_.SetStatusText(AResultPassWrite ? WrittenText(ANumPassForSend)
                                       : WriteFailedText(ANumPassForSend));
}

void DeviceLink::ActionEnableControlExecute() {
  view_.SetWriteButtonsEnabled(true);
  view_.SetStatusText(StatusText(kTextConnected));
}

void DeviceLink::ActionDisableControlExecute() {
  view_.SetWriteButtonsEnabled(false);
  view_.SetStatusText(StatusText(kTextNotFound));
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
  ActionEnableControlExecute();
  view_.SetStatusText(StatusText(kTextArrived));
}

void DeviceLink::HidControllerRemoval(HidDevice& HidDev) {
  // The controller destroys a removed device; never keep a pointer to it.
  if (writer_.SelectedDevice == &HidDev) {
    writer_.SelectedDevice = nullptr;
  }
  if (!IsVantrelProduct(HidDev.ProductName())) {
    return;
  }
  view_.SetStatusText(StatusText(kTextRemoved));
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
  ActionEnableControlExecute();
  if (IsValidSlot(NumPassForSend)) {
    outcome_.DeviceMet();
    // A string found unencodable at one device is not tried again at the next: one notice per
    // command, and no device is sent a part of it.
    if (!outcome_.StringUnencodable()) {
      writer_.UpdatePassString(NumPassForSend, slots_.SlotText(NumPassForSend));
      outcome_.Record(writer_.LastWrite());
    }
  }
  return true;
}

}  // namespace vantrel
