#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <string>

#include "hid/HidController.h"
#include "link/WriteOutcome.h"
#include "link/WriteRequest.h"
#include "slot/Pause.h"
#include "slot/SlotCodes.h"
#include "slot/SlotWriter.h"

namespace vantrel {

// Finds the device among the controller's HID devices and runs the commands that start
// enumeration passes: connecting, and writing a slot into every device met. It shows nothing: it
// tells what happens through its signals, and each front end presents that its own way.
//
// One command runs at a time. A command asked for while another runs (pausing between reports)
// is not run and not kept: the call returns false. Device changes that come meanwhile are applied
// when the command has ended, after its last signal.
class DeviceLink : public QObject {
  Q_OBJECT

 public:
  DeviceLink(HidController& controller, Pause& pause, QObject* parent = nullptr);
  ~DeviceLink() override;
  DeviceLink(const DeviceLink&) = delete;
  DeviceLink& operator=(const DeviceLink&) = delete;

  // Commands; each returns false, having done nothing, while another command runs.
  bool ConnectCommand();  // no write pending, one pass
  bool WriteCommand(const WriteRequest& request);
  bool CommandRunning() const { return commandRunning_; }
  // Asked before each report of a write; once it answers true the write ends there.
  void SetStopCheck(std::function<bool()> stopRequested) {
    writer_.SetStopCheck(std::move(stopRequested));
  }

  // The controller's handlers.
  void HidControllerArrival(HidDevice& HidDev);
  void HidControllerRemoval(HidDevice& HidDev);
  bool HidControllerEnumerate(HidDevice& HidDev, int Idx);

  const SlotWriter& Writer() const { return writer_; }
  // How the last write command went, over every device its pass met.
  const WriteOutcome& LastOutcome() const { return outcome_; }
  std::uint8_t NumPassForSend = 0;

 signals:
  // A pass has started: no device is known until the pass meets one.
  void PassStarted();
  // The pass met the device and selected it.
  void DeviceFound();
  // The device was plugged in, or pulled out.
  void DeviceArrived();
  void DeviceRemoved();
  // A write command for `slot` has started; its pass follows.
  void WriteStarted(std::uint8_t slot);
  // `sent` of `total` reports to the device being written; before the first and after each one.
  void WriteProgress(int sent, int total);
  // The write command has ended; `outcome` is how it went over every device.
  void WriteFinished(std::uint8_t slot, const vantrel::WriteOutcome& outcome);

 private:
  void RunEnumerationPass();
  void Select(HidDevice& device);
  bool IsTheDevice(HidDevice& device) const;

  HidController& controller_;
  SlotWriter writer_;
  WriteOutcome outcome_;
  bool commandRunning_ = false;
  // The write under way: its string encoded once, and the one device it is for, if any.
  const EncodedSlot* pending_ = nullptr;
  std::string onlyNode_;
};

}  // namespace vantrel
