/*
 * Entry point of the guest test program. It sets up a Qt core application and googletest. When run
 * as root, it refuses to run without read and write access to /dev/uhid, and it excludes the
 * ordinary-user tests from its own run.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cstdio>
#include <string>

#include "OrdinaryUserTests.h"

// Runs inside the virtual machine, where the kernel has the uhid driver.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  if (getuid() == 0) {
    if (access("/dev/uhid", R_OK | W_OK) != 0) {
      std::printf(
          "vm_hid_tests: /dev/uhid cannot be opened; this program runs in the test guest\n");
      return 1;
    }
    std::string filter = GTEST_FLAG_GET(filter);
    // googletest filters put positive patterns before '-' and join negative ones with ':'. So ""
    // becomes "-OrdinaryUser*", and "A*-B*" becomes "A*-B*:OrdinaryUser*".
    filter += filter.find('-') == std::string::npos ? "-" : ":";
    GTEST_FLAG_SET(filter, filter + vantrel::vm::kOrdinaryUserTests);
  }
  return RUN_ALL_TESTS();
}
