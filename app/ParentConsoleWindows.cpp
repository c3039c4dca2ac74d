/*
 * Attaches to the parent's console only when standard output or error has nowhere to go, then
 * reopens just those streams onto it. Streams already leading to a pipe or file are left alone.
 */
#include <windows.h>

#include <cstdio>

#include "ParentConsole.h"

namespace vantrel {

void UseParentConsole() {
  const auto leadsNowhere = [](DWORD stream) {
    const HANDLE handle = GetStdHandle(stream);
    return handle == nullptr || handle == INVALID_HANDLE_VALUE ||
           GetFileType(handle) == FILE_TYPE_UNKNOWN;
  };
  if (!leadsNowhere(STD_OUTPUT_HANDLE) && !leadsNowhere(STD_ERROR_HANDLE)) {
    return;
  }
  // With no parent console to attach to, the streams stay as they were.
  if (!AttachConsole(ATTACH_PARENT_PROCESS)) {
    return;
  }
  if (leadsNowhere(STD_OUTPUT_HANDLE)) {
    std::freopen("CONOUT$", "w", stdout);
  }
  if (leadsNowhere(STD_ERROR_HANDLE)) {
    std::freopen("CONOUT$", "w", stderr);
  }
}

}  // namespace vantrel
