#include <unistd.h>

#include <QString>

#include "Commands.h"
#include "CtlRequest.h"
#include "ExitCodes.h"
#include "GuestLinkTest.h"
#include "VirtualVantrel.h"

namespace vantrel::vm {
namespace {

// vantrelctl's commands over the real backend, against a virtual device.
class GuestCtlTest : public GuestLinkTest {
 protected:
  int Run(const QStringList& arguments, const QString& text = {}) {
    const CtlRequest request = ParseCtlArguments(arguments);
    if (request.command == CtlRequest::Command::List) {
      return RunList(*controller, request.json, output);
    }
    const auto neverStop = [] { return false; };
    return RunWrite(*controller, pause, request, text, neverStop, output);
  }

  QString out;
  QString error;
  CtlOutput output{[this](const QString& text) { out += text; },
                   [this](const QString& text) { error += text; }, false};
};

TEST_F(GuestCtlTest, WriteStoresTheStringAndEnter) {
  VirtualVantrel vantrel;
  ASSERT_TRUE(vantrel.Start());
  StartLink();

  EXPECT_EQ(Run({"write", "2", "--enter"}, QStringLiteral("Ab1")), kExitOk) << error.toStdString();
  ASSERT_TRUE(vantrel.StoredSlot(2).has_value());
  EXPECT_EQ(Typed(*vantrel.StoredSlot(2)), QStringLiteral("Ab1\n"));
  EXPECT_EQ(out, QStringLiteral("Строка 2 успешно записана\n"));
}

TEST_F(GuestCtlTest, ListShowsTheNodeAndItsFeatureReportLength) {
  VirtualVantrel vantrel;
  ASSERT_TRUE(vantrel.Start());
  const auto keyboard = MakeKeyboard();
  StartLink();

  EXPECT_EQ(Run({"list"}), kExitOk);
  EXPECT_TRUE(out.startsWith(QStringLiteral("/dev/hidraw"))) << out.toStdString();
  EXPECT_TRUE(out.endsWith(
      QStringLiteral("  отчёт %1 байт, доступ есть\n").arg(vantrel.FeatureReportByteLength())))
      << out.toStdString();
  EXPECT_EQ(out.count(QLatin1Char('\n')), 1) << "the keyboard is not listed";
}

// Started by AccessTest's root test as an ordinary user, for whom the node stays closed.
class OrdinaryUserCtlTest : public GuestCtlTest {};

TEST_F(OrdinaryUserCtlTest, WriteWithoutAccessExitsWithFour) {
  ASSERT_NE(getuid(), 0u) << "runs as an ordinary user, started by the access test";
  StartLink();
  EXPECT_EQ(Run({"list"}), kExitOk);
  EXPECT_TRUE(out.contains(QStringLiteral("нет доступа"))) << out.toStdString();
  EXPECT_EQ(Run({"write", "1"}, QStringLiteral("Ab1")), kExitNoAccess);
  EXPECT_TRUE(error.contains(QStringLiteral("нет доступа к устройству"))) << error.toStdString();
}

}  // namespace
}  // namespace vantrel::vm
