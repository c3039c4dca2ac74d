#pragma once

#include <QString>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "hid/HidController.h"
#include "keyboard/KeyCodeTable.h"
#include "link/LinkView.h"
#include "link/SlotSource.h"
#include "link/UserNotices.h"
#include "link/WriteOutcome.h"
#include "slot/Pause.h"
#include "slot/SlotWriter.h"
#include "texts/StatusTexts.h"

namespace vantrel {

// Finds the device among the controller's HID devices, keeps the window's connection state in step
// with it and runs the commands that start enumeration passes. One command runs at a time: a
// command asked for while another is suspended (pausing between reports, or showing a notice) runs
// after it, and device changes wait until then too.
class DeviceLink {
 public:
  DeviceLink(HidController& controller, LinkView& view, SlotSource& slotRows, UserNotices& notices,
             Pause& pause);
  ~DeviceLink();
  DeviceLink(const DeviceLink&) = delete;
  DeviceLink& operator=(const DeviceLink&) = delete;

  // For the layout the computer types with; built again when the choice changes.
  void BuildKeyCodeTable(HostLayout layout = HostLayout::Us) { keyCodeTable_.Build(layout); }
  const KeyCodeTable& Table() const { return keyCodeTable_; }

  // Commands. Each runs now, or after the command that is running.
  void ConnectCommand();                 // no write pending, one pass
  void WriteCommand(std::uint8_t slot);  // one pass writing `slot`, then its result text
  void WhenIdle(std::function<void()> command);
  bool CommandRunning() const { return commandRunning_; }
  // Writes go only to the device at `nodePath`; the pass takes every other one for a device of
  // another kind. Empty: every device.
  void RestrictToNode(std::string nodePath) { onlyNode_ = std::move(nodePath); }

  // The steps the commands are made of.
  void RunEnumerationPass();
  void ResShowText(bool AResultPassWrite, std::uint8_t ANumPassForSend);
  void ActionEnableControlExecute();
  void ActionDisableControlExecute();

  // The controller's handlers.
  void HidControllerArrival(HidDevice& HidDev);
  void HidControllerRemoval(HidDevice& HidDev);
  bool HidControllerEnumerate(HidDevice& HidDev, int Idx);

  SlotWriter& Writer() { return writer_; }
  const SlotWriter& Writer() const { return writer_; }
  // How the last write command went, over every device its pass met.
  const WriteOutcome& LastOutcome() const { return outcome_; }
  std::uint8_t NumPassForSend = 0;

 private:
  void Select(HidDevice& device);
  bool IsTheDevice(HidDevice& device) const;

  HidController& controller_;
  LinkView& view_;
  SlotSource& slots_;
  UserNotices& notices_;
  KeyCodeTable keyCodeTable_;
  SlotWriter writer_;
  WriteOutcome outcome_;
  bool commandRunning_ = false;
  bool accessNoticeShown_ = false;
  std::string onlyNode_;
  std::deque<std::function<void()>> queued_;
};

}  // namespace vantrel
