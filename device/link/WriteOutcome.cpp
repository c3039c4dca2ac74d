/*
 * Folds the per-device results of one write command into the single value a front end shows. Start
 * clears everything, DeviceMet counts each recognised device, and Record adds each device the
 * write was tried on. Cause tells an empty pass apart from a failed one.
 */
#include "link/WriteOutcome.h"

namespace vantrel {

namespace {

WriteOutcome::Failure FailureOf(DeviceWrite::Status status) {
  switch (status) {
    case DeviceWrite::Status::Written:
    case DeviceWrite::Status::PassedOver:
      return WriteOutcome::Failure::None;
    case DeviceWrite::Status::Unencodable:
      return WriteOutcome::Failure::Unencodable;
    case DeviceWrite::Status::Rejected:
      return WriteOutcome::Failure::Rejected;
    case DeviceWrite::Status::Refused:
      return WriteOutcome::Failure::Refused;
    case DeviceWrite::Status::AccessDenied:
      return WriteOutcome::Failure::AccessDenied;
    case DeviceWrite::Status::Removed:
      return WriteOutcome::Failure::Removed;
    case DeviceWrite::Status::Stopped:
      return WriteOutcome::Failure::Stopped;
  }
  // Reached only by a status value outside the listed ones.
  return WriteOutcome::Failure::Refused;
}

}  // namespace

void WriteOutcome::Start() {
  *this = WriteOutcome();
}

void WriteOutcome::Record(const DeviceWrite& write) {
  // A passed-over device is left out of the device list and the counts, so it can only affect
  // Cause through devicesMet_.
  if (write.status == DeviceWrite::Status::PassedOver) {
    return;
  }
  devices_.push_back(write);
  if (write.status == DeviceWrite::Status::AccessDenied) {
    anyAccessDenied_ = true;
  }
  // Every status except Unencodable and Rejected counts toward devicesWritten_, because for those
  // two nothing was sent.
  if (write.status != DeviceWrite::Status::Unencodable &&
      write.status != DeviceWrite::Status::Rejected) {
    ++devicesWritten_;
  }
  const Failure failure = FailureOf(write.status);
  // Only the first failure in list order is kept; later ones are still listed in devices_.
  if (failure != Failure::None && failure_ == Failure::None) {
    failure_ = failure;
    firstFailure_ = write;
  }
}

WriteOutcome::Failure WriteOutcome::Cause() const {
  if (failure_ != Failure::None || devicesWritten_ > 0) {
    return failure_;
  }
  // Two devices met and both passed over: devicesMet_ is 2 and nothing was written or failed, so
  // the result is NoUsableReport.
  return devicesMet_ > 0 ? Failure::NoUsableReport : Failure::NotFound;
}

}  // namespace vantrel
