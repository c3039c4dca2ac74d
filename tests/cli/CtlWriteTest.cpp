/*
 * Runs vantrelctl's write command in-process through RunWrite over the fake bus, one parameterised
 * case per outcome. Each case plugs devices with their product string and behaviour, calls Start
 * for the controller's first scan, parses the arguments, then checks the exit status, the reports
 * each device received and the lines printed. The counts follow one rule: one report per character
 * plus two, and one more with --enter. So "Ab1" with --enter is 3 + 2 + 1 = 6, and a full
 * 148-character slot with --enter is 151. A stop callback stands in for Ctrl-C by watching the
 * bus's report total.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Commands.h"
#include "CtlFixture.h"
#include "CtlRequest.h"
#include "ExitCodes.h"
#include "ExpectedReports.h"
#include "OutputExpectations.h"

namespace vantrel {
namespace {

using testing::CtlFixture;
using testing::FakeDevice;
using testing::PairsOfWrite;
using testing::ReportsOf;

// One device to plug in: its product string and a hook that sets its failure behaviour on the fake
// device before the controller's first scan sees it.
struct DeviceSetup {
  std::u16string product = u"Vantrel";
  std::function<void(FakeDevice&)> behave = [](FakeDevice&) {};
};

// `vantrelctl ARGUMENTS` given `text` on standard input, over the devices of `devices` (plugged in
// in order, so the N-th is /dev/hidrawN).
struct WriteCase {
  const char* name;
  // Plugged in this order. An empty entry ({}) is a Vantrel that accepts every report.
  std::vector<DeviceSetup> devices;
  QStringList arguments;
  std::u16string text;
  int exitCode;
  const char* outPart;                       // on standard output, or nullptr for nothing there
  const char* errorPart;                     // on standard error, or nullptr for nothing there
  // Read with at() for each plugged device, so it needs at least one entry per device, in the same
  // order as devices.
  std::vector<std::size_t> reportsReceived;  // per device
  // The stop callback turns true once the bus as a whole holds this many reports. With 3 it stops
  // after the first device's third report. With 6 in a six-report write, it stops between the
  // first device and the second.
  int ctrlCAfterReports = 0;                 // 0: never
};

// Takes the fake bus, controller, pause and captured out and error text from CtlFixture, and its
// cases from WriteCase.
class CtlWrite : public CtlFixture, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(CtlWrite, OutcomeAndExitStatus) {
  const WriteCase& c = GetParam();
  std::vector<std::shared_ptr<FakeDevice>> devices;
  // Devices are plugged and given their behaviour before Start, so the first scan already sees
  // them as they will act during the write.
  for (const DeviceSetup& setup : c.devices) {
    devices.push_back(bus.AddQuietly(setup.product));
    setup.behave(*devices.back());
  }
  Start();
  const CtlRequest request = ParseCtlArguments(c.arguments);
  // Every case must parse as a write command. Otherwise the parser's problem text is printed and
  // this case stops here.
  ASSERT_EQ(request.command, CtlRequest::Command::Write) << request.problem.toStdString();
  // Counts the reports of every device on the bus, not of one device, so a stop can fall inside
  // one device's write or between two devices.
  const auto ctrlC = [&] {
    return c.ctrlCAfterReports > 0 && static_cast<int>(bus.Reports().size()) >= c.ctrlCAfterReports;
  };

  const QString text = QString::fromStdU16String(c.text);
  // The text is passed as if read from standard input. RunWrite's return value is the process exit
  // status the case expects.
  EXPECT_EQ(RunWrite(controller, pause, request, text, ctrlC, output), c.exitCode);

  for (std::size_t i = 0; i < devices.size(); ++i) {
    EXPECT_EQ(devices[i]->reports.size(), c.reportsReceived.at(i)) << "device " << i + 1;
  }
  testing::ExpectLineOrNothing(out, c.outPart);
  testing::ExpectLineOrNothing(error, c.errorPart);
  // The string itself is never printed.
  if (text.size() >= 3) {
    EXPECT_FALSE((out + error).contains(text));
  }
}

// The device refuses its third report and keeps the first two. A six-report write then fails as
// report 3 of 6.
const auto kRefuseThird = [](FakeDevice& d) { d.refuseReport = 3; };

// Report counts by case: an empty line gives 0 + 2 = 2, or 3 with Enter. A refusal at report 3
// leaves 2, and unplugging at report 4 leaves 3. --device /dev/hidraw2 writes "Ab1" without Enter
// (5 reports) to the second device only.
INSTANTIATE_TEST_SUITE_P(
    Cases, CtlWrite,
    ::testing::Values(
        WriteCase{"Written",
                  {{}},
                  {"write", "2", "--enter"},
                  u"Ab1",
                  kExitOk,
                  "Строка 2 успешно записана",
                  nullptr,
                  {6}},
        WriteCase{"EmptyLineWritesBeginAndTerminator",
                  {{}},
                  {"write", "1"},
                  u"",
                  kExitOk,
                  "Строка 1 успешно записана",
                  "vantrelctl: строка пуста: строка 1 стёрта",
                  {2}},
        WriteCase{"EmptyLineWithEnterSaysSo",
                  {{}},
                  {"write", "1", "--enter"},
                  u"",
                  kExitOk,
                  "Строка 1 успешно записана",
                  "строка 1 теперь набирает только Enter",
                  {3}},
        WriteCase{"FullSlotWithEnter",
                  {{}},
                  {"write", "3", "--enter"},
                  std::u16string(148, u'x'),
                  kExitOk,
                  "Строка 3",
                  nullptr,
                  {151}},
        WriteCase{"LineOf149Characters",
                  {{}},
                  {"write", "1"},
                  std::u16string(149, u'x'),
                  kExitUsage,
                  nullptr,
                  "строка длиннее 148 символов",
                  {0}},
        WriteCase{"NoDevice",
                  {{u"USB Keyboard"}},
                  {"write", "2"},
                  u"Ab1",
                  kExitNoDevice,
                  nullptr,
                  "vantrelctl: строка 2 не записана: устройство не найдено\n",
                  {0}},
        WriteCase{"OnlyAnInterfaceWithoutReport",
                  {{u"Vantrel", [](FakeDevice& d) { d.featureReportLength = 2; }}},
                  {"write", "2"},
                  u"Ab1",
                  kExitNoDevice,
                  nullptr,
                  "строка 2 не записана: это устройство не принимает строки (у него нет "
                  "HID-отчёта для записи)",
                  {0}},
        WriteCase{"NoAccessSaysTheFix",
                  {{u"Vantrel", [](FakeDevice& d) { d.denyAccess = true; }}},
                  {"write", "2"},
                  u"Ab1",
                  kExitNoAccess,
                  nullptr,
                  "нет доступа к устройству. Системе не хватает правила доступа",
                  {0}},
        WriteCase{"Refused",
                  {{u"Vantrel", kRefuseThird}},
                  {"write", "2", "--enter"},
                  u"Ab1",
                  kExitWriteFailed,
                  nullptr,
                  "строка 2 не записана: устройство приняло только часть строки (отклонён "
                  "отчёт 3 из 6)",
                  {2}},
        WriteCase{"RemovedDuringTheWrite",
                  {{u"Vantrel", [](FakeDevice& d) { d.unplugAtReport = 4; }}},
                  {"write", "2", "--enter"},
                  u"Ab1",
                  kExitWriteFailed,
                  nullptr,
                  "извлечено во время записи, строка записана не вся (на отчёте 4 из 6)",
                  {3}},
        WriteCase{"UnwritableCharacterNotNamed",
                  {{}},
                  {"write", "1"},
                  u"Ab\u0416c",
                  kExitUnwritable,
                  nullptr,
                  "устройство не может набрать символ в позиции 3",
                  {0}},
        WriteCase{"UnwritableCharacterShown",
                  {{}},
                  {"write", "1", "--show"},
                  u"Ab\u0416c",
                  kExitUnwritable,
                  nullptr,
                  "позиции 3 («Ж», U+0416); на компьютере с другой раскладкой укажите её: "
                  "--layout ru",
                  {0}},
        // Shown escaped: a raw control character would act on the terminal.
        WriteCase{"ControlCharacterShownEscaped",
                  {{}},
                  {"write", "1", "--show"},
                  u"ab\u001B[2J",
                  kExitUnwritable,
                  nullptr,
                  "символ в позиции 3 («\\u{1B}», U+001B)\n",
                  {0}},
        WriteCase{"AtSignIsTypedOnUsOnly",
                  {{}},
                  {"write", "1", "--layout", "de", "--show"},
                  u"a\u00A7@",
                  kExitUnwritable,
                  nullptr,
                  "позиции 3 («@», U+0040); на компьютере с другой раскладкой укажите её: "
                  "--layout us, --layout gb\n",
                  {0}},
        WriteCase{"UnwritableOutsideTheFirstPlane",
                  {{}},
                  {"write", "1", "--show"},
                  u"a\U0001F600",
                  kExitUnwritable,
                  nullptr,
                  "позиции 2",
                  {0}},
        // The same result rule as the window: every device written must take the whole string.
        WriteCase{"TwoDevicesBothWritten",
                  {{}, {}},
                  {"write", "2", "--enter"},
                  u"Ab1",
                  kExitOk,
                  "Строка 2 успешно записана",
                  nullptr,
                  {6, 6}},
        WriteCase{"TwoDevicesOneRefusing",
                  {{}, {u"Vantrel", kRefuseThird}},
                  {"write", "2", "--enter"},
                  u"Ab1",
                  kExitWriteFailed,
                  nullptr,
                  "(отклонён отчёт 3 из 6)",
                  {6, 2}},
        WriteCase{"OnlyTheNamedDevice",
                  {{}, {}},
                  {"write", "2", "--device", "/dev/hidraw2"},
                  u"Ab1",
                  kExitOk,
                  "Строка 2",
                  nullptr,
                  {0, 5}},
        WriteCase{"NamedDeviceIsOfAnotherKind",
                  {{u"USB Keyboard"}, {}},
                  {"write", "2", "--device=/dev/hidraw1"},
                  u"Ab1",
                  kExitNoDevice,
                  nullptr,
                  "устройство не найдено (узлы устройств Vantrel показывает vantrelctl list)",
                  {0, 0}},
        // Ctrl-C lets the report under way finish and sends no more, to this device or the next.
        WriteCase{"CtrlCBetweenReports",
                  {{}, {}},
                  {"write", "2", "--enter"},
                  u"Ab1",
                  kExitInterrupted,
                  nullptr,
                  "запись прервана, в устройстве часть строки (после отчёта 3 из 6)",
                  {3, 0},
                  3},
        WriteCase{"CtrlCBetweenDevices",
                  {{}, {}},
                  {"write", "2", "--enter"},
                  u"Ab1",
                  kExitInterrupted,
                  nullptr,
                  "запись прервана, строка не записана",
                  {6, 0},
                  6}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Compares the exact bytes: the reports must equal those built by PairsOfWrite and ReportsOf with
// length 9 for slot 2, "Ab1" and Enter.
TEST_F(CtlWrite, SendsTheWindowsReports) {
  const auto device = bus.AddQuietly(u"Vantrel");
  Start();
  const auto neverStop = [] { return false; };
  ASSERT_EQ(RunWrite(controller, pause, ParseCtlArguments({"write", "2", "--enter"}), "Ab1",
                     neverStop, output),
            kExitOk);
  EXPECT_EQ(device->reports, ReportsOf(PairsOfWrite(2, u"Ab1", true), 9));
  // The fake pause records each wait. Six reports give six waits, so a wait follows the last
  // report too.
  EXPECT_EQ(pause.waits.size(), 6u) << "a pause after every report";
}

// For a Russian computer the Cyrillic string goes out as the US keys that type it; a Latin one
// cannot be typed there.
TEST_F(CtlWrite, TheLayoutChoosesTheKeys) {
  // A single Vantrel, written twice in a row with the same --layout ru request.
  const auto device = bus.AddQuietly(u"Vantrel");
  Start();
  // With --layout ru each character goes out as the US key in the same place. The expected reports
  // show "Пароль1" sent as the keys of "Gfhjkm1".
  const CtlRequest request = ParseCtlArguments({"write", "1", "--layout", "ru"});
  ASSERT_EQ(
      RunWrite(
          controller, pause, request, QStringLiteral("Пароль1"), [] { return false; }, output),
      kExitOk);
  EXPECT_EQ(device->reports, ReportsOf(PairsOfWrite(1, u"Gfhjkm1", false), 9));
  // Cleared so that the second write's lack of reports is checked on its own.
  device->reports.clear();
  // Latin letters have no key on the Russian layout, so the whole write is refused with the
  // unwritable status before any report is sent.
  EXPECT_EQ(RunWrite(
                controller, pause, request, QStringLiteral("Parol1"), [] { return false; }, output),
            kExitUnwritable);
  EXPECT_TRUE(device->reports.empty());
}

TEST_F(CtlWrite, ProgressBarOnATerminalIsClearedBeforeTheResult) {
  bus.AddQuietly(u"Vantrel");
  Start();
  // Turns on the progress bar as a terminal would have it. The fixture builds output with the bar
  // off.
  output.progressBar = true;
  const auto neverStop = [] { return false; };
  ASSERT_EQ(RunWrite(controller, pause, ParseCtlArguments({"write", "1"}), "ab", neverStop, output),
            kExitOk);
  // Each redraw of the bar starts with a carriage return that overwrites the line. 4/4 is "ab"
  // without Enter: 2 + 2 reports.
  EXPECT_TRUE(error.startsWith(QStringLiteral("\r[")));
  EXPECT_TRUE(error.contains(QStringLiteral("] 4/4")));
  // A final carriage return and erase-to-end-of-line empty the terminal line. With no newline ever
  // printed, the result text starts on a clean line.
  EXPECT_TRUE(error.endsWith(QStringLiteral("\r\x1b[K"))) << "the bar is gone";
  EXPECT_FALSE(error.contains(QLatin1Char('\n')));
}

}  // namespace
}  // namespace vantrel
