/*
 * Maps Windows error codes from opening or sending to a HidResult. The two differ only on access
 * denied, which means AccessDenied when opening but a plain refusal when sending.
 */
#include "hid/windows/WindowsHidErrors.h"

#include <windows.h>

namespace vantrel {

namespace {

bool MeansGone(std::uint32_t error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_DEVICE_NOT_CONNECTED:
    case ERROR_DEV_NOT_EXIST:
      return true;
    default:
      return false;
  }
}

}  // namespace

HidResult HidResultOfOpenError(std::uint32_t error) {
  if (error == ERROR_ACCESS_DENIED) {
    return HidResult::AccessDenied;
  }
  return MeansGone(error) ? HidResult::Gone : HidResult::Refused;
}

HidResult HidResultOfSendError(std::uint32_t error) {
  return MeansGone(error) ? HidResult::Gone : HidResult::Refused;
}

}  // namespace vantrel
