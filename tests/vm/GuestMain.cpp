#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cstdio>

// Runs inside the virtual machine, where the kernel has the uhid driver.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  if (access("/dev/uhid", R_OK | W_OK) != 0) {
    std::printf("vm_hid_tests: /dev/uhid cannot be opened; this program runs in the test guest\n");
    return 1;
  }
  return RUN_ALL_TESTS();
}
