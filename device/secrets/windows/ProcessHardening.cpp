#include "secrets/ProcessHardening.h"

#include <windows.h>
// windows.h first: these need its types.
#include <aclapi.h>

#include <vector>

namespace vantrel {

namespace {

// MinGW-w64's werapi.h does not compile (it uses a handle type it never defines), so the one
// function and flag needed are declared here as Windows documents them.
extern "C" HRESULT WINAPI WerSetFlags(DWORD flags);
constexpr DWORD kWerNoHeap = 1;  // WER_FAULT_REPORTING_FLAG_NOHEAP

// What other processes of the same user may still do with this one: wait for it, ask its name
// and end it. Reading or writing its memory, which debuggers and dump tools need, is not granted.
constexpr DWORD kOthersMayDo = SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION | PROCESS_TERMINATE;

// The user's own SID, from the process token.
std::vector<unsigned char> UserSid() {
  HANDLE token = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) {
    return {};
  }
  DWORD size = 0;
  GetTokenInformation(token, TokenUser, nullptr, 0, &size);
  std::vector<unsigned char> buffer(size);
  const bool read =
      size != 0 && GetTokenInformation(token, TokenUser, buffer.data(), size, &size) != 0;
  CloseHandle(token);
  if (!read) {
    return {};
  }
  const PSID sid = reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid;
  const DWORD sidLength = GetLengthSid(sid);
  const auto* first = static_cast<const unsigned char*>(sid);
  return std::vector<unsigned char>(first, first + sidLength);
}

// Replaces the process's access list with one entry: the user may only wait, query and end it.
bool DenyMemoryAccess() {
  std::vector<unsigned char> sid = UserSid();
  if (sid.empty()) {
    return false;
  }
  EXPLICIT_ACCESSW entry{};
  entry.grfAccessPermissions = kOthersMayDo;
  entry.grfAccessMode = SET_ACCESS;
  entry.grfInheritance = NO_INHERITANCE;
  entry.Trustee.TrusteeForm = TRUSTEE_IS_SID;
  entry.Trustee.TrusteeType = TRUSTEE_IS_USER;
  entry.Trustee.ptstrName = reinterpret_cast<LPWSTR>(sid.data());
  PACL acl = nullptr;
  if (SetEntriesInAclW(1, &entry, nullptr, &acl) != ERROR_SUCCESS) {
    return false;
  }
  const DWORD result =
      SetSecurityInfo(GetCurrentProcess(), SE_KERNEL_OBJECT,
                      DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION, nullptr,
                      nullptr, acl, nullptr);
  LocalFree(acl);
  return result == ERROR_SUCCESS;
}

}  // namespace

bool HardenProcess() {
  // A crash report of Windows Error Reporting leaves the heap, where the strings are, out of it.
  const bool reportsWithoutHeap = SUCCEEDED(WerSetFlags(kWerNoHeap));
  const bool memoryClosed = DenyMemoryAccess();
  return reportsWithoutHeap && memoryClosed;
}

}  // namespace vantrel
