/*
 * Tests the command-line tool's commands apart from its main: listing, string generation, argument
 * parsing and the device watch. The fixture's fake bus is filled before Start(), each command is
 * handed the fixture's output, and the tests compare what lands in out and error. The list cases
 * are table-driven, with devices placed on the bus in order so that the N-th becomes /dev/hidrawN.
 * Argument parsing is likewise a table of argument lists, each mapped to the command it should
 * yield and, for usage errors, a part of the problem text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Commands.h"
#include "CtlFixture.h"
#include "CtlRequest.h"
#include "DeviceWatch.h"
#include "ExitCodes.h"
#include "secrets/RandomString.h"

namespace vantrel {
namespace {

using testing::CtlFixture;
using testing::FakeDevice;

// ---- list ----

struct ListedDevice {
  std::u16string product;
  // Lengths of 0 and 2 both list as taking no strings, while 9 and 65 take them.
  int featureReportLength;
  // Set on the fake device after it is added, so the node is listed but without access.
  bool denyAccess;
};

struct ListCase {
  const char* name;
  std::vector<ListedDevice> devices;  // the N-th is /dev/hidrawN
  bool json;
  int exitCode;
  // Whole standard output, compared exactly, line ends included.
  const char* out;
  const char* errorPart;  // nullptr: nothing on standard error
};

class CtlList : public CtlFixture, public ::testing::WithParamInterface<ListCase> {};

TEST_P(CtlList, LinesAndExitStatus) {
  const ListCase& c = GetParam();
  for (const ListedDevice& listed : c.devices) {
    // Devices are added one by one, so the order of the case's list fixes each node's number.
    bus.AddQuietly(listed.product, listed.featureReportLength)->denyAccess = listed.denyAccess;
  }
  Start();
  EXPECT_EQ(RunList(controller, c.json, output), c.exitCode);
  EXPECT_EQ(out, QString::fromUtf8(c.out));
  if (c.errorPart != nullptr) {
    EXPECT_TRUE(error.contains(QString::fromUtf8(c.errorPart))) << error.toStdString();
  } else {
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
  }
  // Listing must leave the bus's record of reports empty.
  EXPECT_TRUE(bus.Reports().empty()) << "listing sends nothing";
}

// Row by row: the keyboard takes hidraw1 and is never shown; the Vantrel with 9 bytes is hidraw2;
// the one with 0 is hidraw3 and takes no strings; the last, with stray spaces and a line break in
// its name, is hidraw4, still recognised, and denied access.
const std::vector<ListedDevice> kMixedBus = {{u"USB Keyboard", 9, false},
                                             {u"Vantrel", 9, false},
                                             {u"Vantrel", 0, false},
                                             {u" Vantrel\n", 65, true}};

// A bus with no usable device ends with kExitNoDevice even when it lists one that takes no
// strings; one usable device is enough for kExitOk, and an inaccessible one adds the access-rule
// hint on standard error. JSON keys appear in sorted order.
INSTANTIATE_TEST_SUITE_P(
    Cases, CtlList,
    ::testing::Values(
        ListCase{"Nothing", {}, false, kExitNoDevice, "", "устройство Vantrel не найдено"},
        ListCase{"NothingAsJson", {}, true, kExitNoDevice, "[]\n", "не найдено"},
        ListCase{"OnlyOtherDevices",
                 {{u"USB Keyboard", 9, false}},
                 false,
                 kExitNoDevice,
                 "",
                 "не найдено"},
        ListCase{"OnlyAnInterfaceWithoutReport",
                 {{u"Vantrel", 2, false}},
                 false,
                 kExitNoDevice,
                 "/dev/hidraw1  не принимает строки: нет отчёта для записи\n",
                 "не найдено"},
        ListCase{"OneDevice",
                 {{u"Vantrel", 9, false}},
                 false,
                 kExitOk,
                 "/dev/hidraw1  отчёт 9 байт, доступ есть\n",
                 nullptr},
        ListCase{"Mixed", kMixedBus, false, kExitOk,
                 "/dev/hidraw2  отчёт 9 байт, доступ есть\n"
                 "/dev/hidraw3  не принимает строки: нет отчёта для записи\n"
                 "/dev/hidraw4  отчёт 65 байт, нет доступа\n",
                 "Нет доступа к устройству Vantrel. Системе не хватает правила доступа"},
        ListCase{"MixedAsJson", kMixedBus, true, kExitOk,
                 "[{\"access\":true,\"featureReportLength\":9,\"node\":\"/dev/hidraw2\","
                 "\"takesStrings\":true},"
                 "{\"access\":true,\"featureReportLength\":0,\"node\":\"/dev/hidraw3\","
                 "\"takesStrings\":false},"
                 "{\"access\":false,\"featureReportLength\":65,\"node\":\"/dev/hidraw4\","
                 "\"takesStrings\":true}]\n",
                 "70-vantrel.rules"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// ---- generate ----

class CtlGenerate : public CtlFixture, public ::testing::WithParamInterface<int> {};

// Each length is checked for size, and every character must belong to the alphabet built with all
// four flags set.
TEST_P(CtlGenerate, PrintsOneLineOfTheWindowsAlphabet) {
  const int length = GetParam();
  const QString alphabet = RandomStringAlphabet(true, true, true, true);
  EXPECT_EQ(RunGenerate(length, output), kExitOk);
  ASSERT_TRUE(out.endsWith(QLatin1Char('\n')));
  const QString line = out.chopped(1);
  EXPECT_EQ(line.size(), length);
  for (const QChar character : line) {
    EXPECT_TRUE(alphabet.contains(character)) << QString(character).toStdString();
  }
  EXPECT_TRUE(error.isEmpty());
}

// 1 and 148 are the bounds the parser accepts, and 18 lies between.
INSTANTIATE_TEST_SUITE_P(Lengths, CtlGenerate, ::testing::Values(1, 18, 148));

using CtlGenerateForALayout = CtlFixture;

TEST_F(CtlGenerateForALayout, DrawsWhatTheLayoutTypes) {
  KeyCodeTable table;
  table.Build(HostLayout::Russian);
  // The alphabet comes from the Russian key table, so generation is checked against what that
  // layout can type.
  const QString alphabet = RandomStringAlphabet(table, true, true, true, true);
  EXPECT_EQ(RunGenerate(148, output, HostLayout::Russian), kExitOk);
  const QString line = out.chopped(1);
  EXPECT_EQ(line.size(), 148);
  for (const QChar character : line) {
    EXPECT_TRUE(alphabet.contains(character)) << QString(character).toStdString();
  }
}

// ---- the command line ----

struct ArgumentsCase {
  const char* name;
  QStringList arguments;
  CtlRequest::Command command;
  const char* problemPart;  // for Usage
};

class CtlArguments : public ::testing::TestWithParam<ArgumentsCase> {};

// The command is always compared; the problem text only when a part is given, and only as a
// substring.
TEST_P(CtlArguments, Parsed) {
  const ArgumentsCase& c = GetParam();
  const CtlRequest request = ParseCtlArguments(c.arguments);
  EXPECT_EQ(request.command, c.command) << request.problem.toStdString();
  if (c.problemPart != nullptr) {
    EXPECT_TRUE(request.problem.contains(QString::fromUtf8(c.problemPart)))
        << request.problem.toStdString();
  }
}

using Command = CtlRequest::Command;

// The cases pin these points: --help anywhere wins, but --version placed before it wins instead;
// after «--» nothing is an option; slot 257 is refused although it would be 1 in a byte; a bare
// node name fails while ./hidraw0 passes; options are not matched by prefix; and layout names are
// case-sensitive, so RU is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, CtlArguments,
    ::testing::Values(
        ArgumentsCase{"Nothing", {}, Command::Usage, "не указана команда"},
        ArgumentsCase{"HelpAnywhere", {"write", "9", "--help"}, Command::Help, nullptr},
        ArgumentsCase{"VersionFirst", {"--version", "--help"}, Command::Version, nullptr},
        ArgumentsCase{"HelpAfterDoubleDash", {"list", "--", "--help"}, Command::Usage, "«--»"},
        ArgumentsCase{"UnknownCommand", {"erase"}, Command::Usage, "«erase»"},
        ArgumentsCase{"List", {"list"}, Command::List, nullptr},
        ArgumentsCase{"JsonOnlyForList", {"watch", "--json"}, Command::Usage, "«--json»"},
        ArgumentsCase{"Watch", {"watch"}, Command::Watch, nullptr},
        ArgumentsCase{"WriteWithoutSlot", {"write", "--enter"}, Command::Usage, "номер строки"},
        ArgumentsCase{"SlotZero", {"write", "0"}, Command::Usage, "1, 2 или 3"},
        ArgumentsCase{"SlotFour", {"write", "4"}, Command::Usage, "1, 2 или 3"},
        ArgumentsCase{"SlotOverAByte", {"write", "257"}, Command::Usage, "1, 2 или 3"},
        ArgumentsCase{"DeviceWithoutNode", {"write", "1", "--device"}, Command::Usage, "--device"},
        ArgumentsCase{"OptionThatOnlyBeginsLikeDevice",
                      {"write", "1", "--devices"},
                      Command::Usage,
                      "параметр команды write (не показан"},
        // A bare name would be looked for in the working folder.
        ArgumentsCase{"DeviceNameWithoutPath",
                      {"write", "1", "--device", "hidraw0"},
                      Command::Usage,
                      "путь к узлу устройства, например /dev/hidraw3 (их показывает vantrelctl "
                      "list)"},
        ArgumentsCase{
            "DeviceRelativePath", {"write", "1", "--device=./hidraw0"}, Command::Write, nullptr},
        ArgumentsCase{"OptionThatOnlyBeginsLikeLength",
                      {"generate", "--lengthy"},
                      Command::Usage,
                      "«--lengthy»"},
        // The string is refused on the command line, where every user sees it, and not echoed.
        ArgumentsCase{
            "StringAsArgument", {"write", "1", "hunter2"}, Command::Usage, "со стандартного ввода"},
        ArgumentsCase{"GenerateDefault", {"generate"}, Command::Generate, nullptr},
        ArgumentsCase{
            "GenerateShortest", {"generate", "--length", "1"}, Command::Generate, nullptr},
        ArgumentsCase{"GenerateLongest", {"generate", "--length=148"}, Command::Generate, nullptr},
        ArgumentsCase{
            "GenerateEmpty", {"generate", "--length", "0"}, Command::Usage, "от 1 до 148"},
        ArgumentsCase{
            "GenerateTooLong", {"generate", "--length=149"}, Command::Usage, "от 1 до 148"},
        ArgumentsCase{
            "GenerateNoNumber", {"generate", "--length", "x"}, Command::Usage, "от 1 до 148"},
        ArgumentsCase{"GenerateNoValue", {"generate", "--length"}, Command::Usage, "от 1 до 148"},
        ArgumentsCase{"WriteLayout", {"write", "1", "--layout=ru"}, Command::Write, nullptr},
        ArgumentsCase{"GenerateLayout", {"generate", "--layout", "gb"}, Command::Generate, nullptr},
        ArgumentsCase{"UnknownLayout", {"write", "1", "--layout", "RU"}, Command::Usage, "us, ru"},
        ArgumentsCase{"LayoutWithoutValue", {"generate", "--layout"}, Command::Usage, "us, ru"},
        ArgumentsCase{
            "LayoutNotForList", {"list", "--layout", "ru"}, Command::Usage, "«--layout»"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Whatever follows the slot number may be the string typed in the wrong place: it is never echoed.
TEST(CtlArgumentsValues, AWriteArgumentThatMayBeTheStringIsNeverEchoed) {
  // Four shapes an accidental string could take; the problem text must not contain their shared
  // tail, so echoing any of the first three would fail.
  for (const QString& argument : {QStringLiteral("-Secret"), QStringLiteral("--Secret"),
                                  QStringLiteral("Secret"), QStringLiteral("-S3cret=x")}) {
    const CtlRequest request = ParseCtlArguments(
        {QStringLiteral("write"), QStringLiteral("1"), QStringLiteral("--enter"), argument});
    EXPECT_EQ(request.command, Command::Usage) << argument.toStdString();
    EXPECT_FALSE(request.problem.contains(QStringLiteral("ecret")))
        << request.problem.toStdString();
  }
}

TEST(CtlArgumentsValues, WriteOptionsAndLength) {
  const CtlRequest write =
      ParseCtlArguments({"write", "--enter", "3", "--device", "/dev/hidraw7", "--show"});
  EXPECT_EQ(write.slot, 3);
  EXPECT_TRUE(write.enter);
  EXPECT_TRUE(write.show);
  EXPECT_EQ(write.device, QStringLiteral("/dev/hidraw7"));
  // Without --length the default kGeneratedLength is used, and without --layout the layout is Us.
  EXPECT_EQ(ParseCtlArguments({"generate"}).length, kGeneratedLength);
  EXPECT_EQ(ParseCtlArguments({"generate", "--length=148"}).length, 148);
  EXPECT_EQ(write.layout, HostLayout::Us);
  EXPECT_EQ(ParseCtlArguments({"write", "1", "--layout=de"}).layout, HostLayout::German);
  EXPECT_EQ(ParseCtlArguments({"generate", "--layout", "fr"}).layout, HostLayout::French);
  EXPECT_FALSE(ParseCtlArguments({"write", "1", "hunter2"}).problem.contains("hunter2"));
}

// ---- watch ----

class CtlWatch : public CtlFixture {};

// Node numbers run on across plugs: the present Vantrel is hidraw1 and the keyboard hidraw2, the
// plugged Vantrel becomes hidraw3, the mouse hidraw4 and the two-byte interface hidraw5; only the
// first and third are reported.
TEST_F(CtlWatch, LinePerArrivalAndRemovalOfADeviceThatTakesStrings) {
  bus.AddQuietly(u"Vantrel");
  bus.AddQuietly(u"USB Keyboard");
  Start();
  DeviceWatch watch(controller, output);
  const auto second = bus.Plug(u"Vantrel");
  bus.Plug(u"Mouse");
  bus.Plug(u"Vantrel", 2);  // an interface that takes no strings
  bus.Unplug(second);
  // The watch reports what was already there as present when it is built, then arrivals and
  // removals.
  EXPECT_EQ(out, QStringLiteral("present /dev/hidraw1\n"
                                "arrived /dev/hidraw3\n"
                                "removed /dev/hidraw3\n"));
  EXPECT_TRUE(error.isEmpty());
}

}  // namespace
}  // namespace vantrel
