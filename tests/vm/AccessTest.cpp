#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "GuestLinkTest.h"
#include "OrdinaryUserTests.h"
#include "VirtualVantrel.h"

extern char** environ;

namespace vantrel::vm {
namespace {

constexpr uid_t kOrdinaryUser = 1000;

// Runs the tests matching `filter` in a copy of this program as an ordinary user; gives its exit
// status, or -1 when it did not exit normally.
int RunAsOrdinaryUser(const std::string& filter) {
  std::vector<std::string> arguments = {"/proc/self/exe", "--gtest_filter=" + filter,
                                        "--gtest_color=no"};
  std::vector<std::string> environment(
      environ, environ + [] {
        std::size_t count = 0;
        while (environ[count] != nullptr) {
          ++count;
        }
        return count;
      }());
  // Built before the fork: between fork and exec only async-signal-safe calls may run.
  std::vector<char*> argv;
  std::vector<char*> envp;
  for (std::string& argument : arguments) {
    argv.push_back(argument.data());
  }
  for (std::string& variable : environment) {
    envp.push_back(variable.data());
  }
  argv.push_back(nullptr);
  envp.push_back(nullptr);

  const pid_t child = fork();
  if (child == 0) {
    if (setgid(kOrdinaryUser) == 0 && setuid(kOrdinaryUser) == 0) {
      execve(argv[0], argv.data(), envp.data());
    }
    _exit(127);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
    return -1;
  }
  return WEXITSTATUS(status);
}

// The hidraw nodes belong to root, as they do where no udev rule grants them to the user.
TEST_F(GuestLinkTest, SaysWhyAUserWithoutAccessToTheNodeCannotWrite) {
  if (getuid() != 0) {
    GTEST_SKIP() << "makes the device as root and writes as an ordinary user";
  }
  VirtualVantrel vantrel;
  ASSERT_TRUE(vantrel.Start());

  EXPECT_EQ(RunAsOrdinaryUser(std::string(kOrdinaryUserTests)), 0);
  EXPECT_TRUE(vantrel.Reports().empty());
}

class OrdinaryUserTest : public GuestLinkTest {};

TEST_F(OrdinaryUserTest, FindsTheDeviceButMayNotOpenIt) {
  ASSERT_NE(getuid(), 0u) << "runs as an ordinary user, started by the test above";
  StartLink();
  EXPECT_TRUE(window.buttonsEnabled);

  EXPECT_FALSE(Write(1, QStringLiteral("Ab1"), false));
  EXPECT_EQ(window.accessNotices, 1);
  EXPECT_EQ(window.Status(), QStringLiteral("Ошибка записи строки 1"));
}

}  // namespace
}  // namespace vantrel::vm
