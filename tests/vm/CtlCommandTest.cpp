#include <gtest/gtest.h>
#include <unistd.h>

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include "ExitCodes.h"
#include "GuestLinkTest.h"
#include "VirtualVantrel.h"

namespace vantrel::vm {
namespace {

struct CtlRun {
  int exitCode = -1;  // -1 when the program did not start or did not exit normally
  QString out;
  QString error;
};

// Runs the real vantrelctl, which scripts/vm-run puts beside this program, with `input` on its
// standard input. The guest's C.UTF-8 locale gets the English texts.
CtlRun RunCtl(const QStringList& arguments, const QByteArray& input = {}) {
  QProcess ctl;
  ctl.start(QStringLiteral("/test/vantrelctl"), arguments);
  if (!ctl.waitForStarted()) {
    return {-1, {}, ctl.errorString()};
  }
  ctl.write(input);
  ctl.closeWriteChannel();
  const bool finished = ctl.waitForFinished(60000);
  CtlRun run{-1, QString::fromUtf8(ctl.readAllStandardOutput()),
             QString::fromUtf8(ctl.readAllStandardError())};
  if (finished && ctl.exitStatus() == QProcess::NormalExit) {
    run.exitCode = ctl.exitCode();
  }
  return run;
}

// GuestLinkTest for Typed; vantrelctl makes its own link to the device.
using GuestCtlTest = GuestLinkTest;

TEST_F(GuestCtlTest, WriteStoresTheStringAndEnter) {
  VirtualVantrel vantrel;
  ASSERT_TRUE(vantrel.Start());

  const CtlRun run = RunCtl({"write", "2", "--enter"}, "Ab1\n");
  EXPECT_EQ(run.exitCode, kExitOk) << run.error.toStdString();
  EXPECT_EQ(run.out.toStdString(), "String 2 written\n");
  const auto stored = vantrel.StoredSlot(2);
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(stored->size(), 4u);
  StartLink();  // after vantrelctl is done: Typed reads the codes with the link's key code table
  EXPECT_EQ(Typed(*stored), QStringLiteral("Ab1\n"));
}

TEST_F(GuestCtlTest, ListShowsTheNodeAndItsFeatureReportLength) {
  VirtualVantrel vantrel;
  ASSERT_TRUE(vantrel.Start());
  const auto keyboard = MakeKeyboard();

  const CtlRun run = RunCtl({"list"});
  EXPECT_EQ(run.exitCode, kExitOk) << run.error.toStdString();
  EXPECT_TRUE(run.out.startsWith(QStringLiteral("/dev/hidraw"))) << run.out.toStdString();
  EXPECT_TRUE(run.out.endsWith(
      QStringLiteral("  report %1 bytes, access granted\n").arg(vantrel.FeatureReportByteLength())))
      << run.out.toStdString();
  EXPECT_EQ(run.out.count(QLatin1Char('\n')), 1) << "the keyboard is not listed";
}

// Started by AccessTest's root test as an ordinary user, for whom the node stays closed.
TEST(OrdinaryUserCtlTest, WriteWithoutAccessExitsWithFour) {
  ASSERT_NE(getuid(), 0u) << "runs as an ordinary user, started by the access test";

  const CtlRun list = RunCtl({"list"});
  EXPECT_EQ(list.exitCode, kExitOk) << list.error.toStdString();
  EXPECT_TRUE(list.out.contains(QStringLiteral("no access"))) << list.out.toStdString();

  const CtlRun write = RunCtl({"write", "1"}, "Ab1\n");
  EXPECT_EQ(write.exitCode, kExitNoAccess);
  EXPECT_TRUE(write.error.contains(QStringLiteral("no access to the device")))
      << write.error.toStdString();
}

}  // namespace
}  // namespace vantrel::vm
