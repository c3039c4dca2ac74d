#include <windows.h>
// windows.h first: these need its types.
#include <aclapi.h>
#include <gtest/gtest.h>

#include "secrets/ProcessHardening.h"

namespace vantrel {
namespace {

constexpr DWORD kMemoryAccess = PROCESS_VM_READ | PROCESS_VM_WRITE | PROCESS_VM_OPERATION |
                                PROCESS_CREATE_THREAD | PROCESS_DUP_HANDLE;

// After hardening, the process's access list grants nobody what a debugger or a dump tool needs
// of another process: reading, writing or running code in its memory.
TEST(ProcessHardening, NoEntryOfTheAccessListGrantsMemoryAccess) {
  ASSERT_TRUE(HardenProcess());

  PACL acl = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  ASSERT_EQ(GetSecurityInfo(GetCurrentProcess(), SE_KERNEL_OBJECT, DACL_SECURITY_INFORMATION,
                            nullptr, nullptr, &acl, nullptr, &descriptor),
            static_cast<DWORD>(ERROR_SUCCESS));
  ASSERT_NE(acl, nullptr) << "a missing list would grant everything";
  ACL_SIZE_INFORMATION size{};
  ASSERT_TRUE(GetAclInformation(acl, &size, sizeof size, AclSizeInformation));
  EXPECT_GE(size.AceCount, 1u);
  for (DWORD i = 0; i < size.AceCount; ++i) {
    void* entry = nullptr;
    ASSERT_TRUE(GetAce(acl, i, &entry));
    const auto* header = static_cast<const ACE_HEADER*>(entry);
    if (header->AceType != ACCESS_ALLOWED_ACE_TYPE) {
      continue;
    }
    const ACCESS_MASK granted = static_cast<const ACCESS_ALLOWED_ACE*>(entry)->Mask;
    EXPECT_EQ(granted & kMemoryAccess, 0u) << "entry " << i << " grants 0x" << std::hex << granted;
    EXPECT_EQ(granted & (GENERIC_ALL | GENERIC_WRITE), 0u) << "entry " << i;
  }
  LocalFree(descriptor);
}

}  // namespace
}  // namespace vantrel
