/*
 * Lists present HID interfaces through SetupAPI. The device information set for the HID class GUID
 * is walked index by index. Each interface's detail is fetched in two calls, one for its size and
 * one for its data, to get the device path.
 */
#include "hid/windows/HidInterfaces.h"

#include <windows.h>

#include <setupapi.h>

#include <cstddef>
#include <memory>

extern "C" {
#include <hidsdi.h>
}

namespace vantrel {

namespace {

struct DeviceInfoSetCloser {
  void operator()(void* set) const { SetupDiDestroyDeviceInfoList(set); }
};

std::wstring DetailPath(HDEVINFO set, SP_DEVICE_INTERFACE_DATA& interfaceData) {
  DWORD size = 0;
  // This first call passes no buffer and only learns the required size; a size below the detail
  // header means there is no usable detail.
  SetupDiGetDeviceInterfaceDetailW(set, &interfaceData, nullptr, 0, &size, nullptr);
  if (size < sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_W)) {
    return {};
  }
  // The detail is a header followed by the path; a vector of DWORDs gives it the alignment.
  std::vector<DWORD> storage((size + sizeof(DWORD) - 1) / sizeof(DWORD));
  auto* detail = reinterpret_cast<SP_DEVICE_INTERFACE_DETAIL_DATA_W*>(storage.data());
  // cbSize must be the fixed header size, not the size of the whole buffer.
  detail->cbSize = sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_W);
  if (!SetupDiGetDeviceInterfaceDetailW(set, &interfaceData, detail, size, nullptr, nullptr)) {
    return {};
  }
  return detail->DevicePath;
}

}  // namespace

std::vector<std::wstring> ListHidInterfaces() {
  GUID hidClass;
  HidD_GetHidGuid(&hidClass);
  HDEVINFO raw =
      SetupDiGetClassDevsW(&hidClass, nullptr, nullptr, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE);
  if (raw == INVALID_HANDLE_VALUE) {
    return {};
  }
  const std::unique_ptr<void, DeviceInfoSetCloser> set(raw);
  std::vector<std::wstring> paths;
  SP_DEVICE_INTERFACE_DATA interfaceData{};
  interfaceData.cbSize = sizeof(interfaceData);
  // The walk ends at the first index where enumeration fails; interfaces whose path could not be
  // read are skipped.
  for (DWORD index = 0; SetupDiEnumDeviceInterfaces(raw, nullptr, &hidClass, index, &interfaceData);
       ++index) {
    std::wstring path = DetailPath(raw, interfaceData);
    if (!path.empty()) {
      paths.push_back(std::move(path));
    }
  }
  return paths;
}

}  // namespace vantrel
