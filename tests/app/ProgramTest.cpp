#include <gtest/gtest.h>
#include <unistd.h>

#include <QProcess>
#include <QTemporaryDir>
#include <string>

#include "OutputExpectations.h"
#include "ProcessInspection.h"

namespace {

using vantrel::testing::CoreLimitLine;
using vantrel::testing::MemoryOwnedByRoot;

// The installed program itself, started as a person would start it.
QProcessEnvironment ProgramEnvironment(const QString& home) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  environment.insert(QStringLiteral("HOME"), home);
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home);
  // No language set, as on a bare system: the window speaks Russian.
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) {
    environment.remove(QString::fromLatin1(name));
  }
  environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
  return environment;
}

struct OptionCase {
  const char* name;
  QStringList arguments;
  int exitCode;
  const char* outStart;   // the start of standard output, or nullptr for none
  const char* errorPart;  // a part of the one line on standard error, or nullptr for none
};

class ProgramOptions : public ::testing::TestWithParam<OptionCase> {};

TEST_P(ProgramOptions, AnswerAndExit) {
  const OptionCase& c = GetParam();
  QTemporaryDir home;
  QProcess program;
  program.setProcessEnvironment(ProgramEnvironment(home.path()));
  program.start(QStringLiteral(VANTREL_PROGRAM), c.arguments);
  // A program that opened its window instead never ends by itself; the bound is only a net.
  ASSERT_TRUE(program.waitForFinished(30000)) << "the program did not exit";
  const QString out = QString::fromUtf8(program.readAllStandardOutput());
  const QString error = QString::fromUtf8(program.readAllStandardError());

  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), c.exitCode);
  if (c.outStart != nullptr) {
    EXPECT_TRUE(out.startsWith(QString::fromUtf8(c.outStart))) << out.toStdString();
  } else {
    EXPECT_TRUE(out.isEmpty()) << out.toStdString();
  }
  vantrel::testing::ExpectLineOrNothing(error, c.errorPart);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramOptions,
    ::testing::Values(
        OptionCase{"Help", {"--help"}, 0, "Использование: vantrel", nullptr},
        OptionCase{"Version", {"--version"}, 0, "vantrel " VANTREL_VERSION "\n", nullptr},
        OptionCase{"HelpAfterAnOperand", {"extra", "--help"}, 0, "Использование", nullptr},
        OptionCase{"FirstOfHelpAndVersion", {"--version", "--help"}, 0, "vantrel ", nullptr},
        // The window toolkit's own options would change the window; they are refused.
        OptionCase{"QtStyleSheet", {"-stylesheet", "/dev/null"}, 2, nullptr, "«-stylesheet»"},
        OptionCase{"QtStyle", {"-style", "windows"}, 2, nullptr, "«-style»"},
        OptionCase{"QtReverse", {"-reverse"}, 2, nullptr, "«-reverse»"},
        OptionCase{"QtGeometry", {"-qwindowgeometry", "10x10"}, 2, nullptr, "«-qwindowgeometry»"},
        OptionCase{"UnknownLongOption", {"--verbose"}, 2, nullptr, "неизвестный параметр"},
        OptionCase{"UnknownBeforeHelp", {"-x", "--help"}, 2, nullptr, "«-x»"},
        OptionCase{"Operand", {"file.txt"}, 2, nullptr, "лишний аргумент «file.txt»"},
        OptionCase{"OperandAfterDoubleDash", {"--", "--help"}, 2, nullptr, "«--help»"},
        OptionCase{"Cyrillic", {"--пароль"}, 2, nullptr, "«--пароль»"},
        // The language chosen explicitly, wherever it stands; the help then speaks it.
        OptionCase{"HelpInEnglish", {"--help", "--language=en"}, 0, "Usage: vantrel", nullptr},
        OptionCase{"ErrorInEnglish", {"--language=en", "-x"}, 2, nullptr, "unknown option '-x'"},
        OptionCase{"HelpInRussian", {"--language=ru", "--help"}, 0, "Использование", nullptr},
        OptionCase{"UnknownLanguage", {"--language=de"}, 2, nullptr, "«--language=de»"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Which language the program speaks, from the environment alone: Russian when Russian comes first
// among the interface languages or none is set, English for any other.
TEST(ProgramLanguage, FollowsTheInterfaceLanguages) {
  const struct {
    const char* language;  // LANGUAGE, or nullptr for unset
    const char* lang;
    const char* helpStart;
  } cases[] = {
      {nullptr, "C.UTF-8", "Использование"},     {nullptr, "POSIX", "Использование"},
      {nullptr, "ru_RU.UTF-8", "Использование"}, {nullptr, "de_DE.UTF-8", "Usage"},
      {nullptr, "en_US.UTF-8", "Usage"},         {"en", "ru_RU.UTF-8", "Usage"},
      {"ru", "de_DE.UTF-8", "Использование"},    {"de:ru", "C.UTF-8", "Usage"},
      {"ru:en", "en_GB.UTF-8", "Использование"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.language ? c.language : "-") + " " + c.lang);
    QTemporaryDir home;
    QProcessEnvironment environment = ProgramEnvironment(home.path());
    environment.insert(QStringLiteral("LANG"), QString::fromLatin1(c.lang));
    if (c.language != nullptr) {
      environment.insert(QStringLiteral("LANGUAGE"), QString::fromLatin1(c.language));
    }
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VANTREL_PROGRAM), {QStringLiteral("--help")});
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_TRUE(program.readAllStandardOutput().startsWith(c.helpStart));
  }
}

TEST(ProgramHardening, RunningWindowLeavesNoCoreAndIsNotDumpable) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  if (geteuid() == 0) {
    ASSERT_EQ(chown(home.path().toLocal8Bit().constData(), 65534, 65534), 0);  // nobody's
  }
  const QString copy = vantrel::testing::OrdinaryUserCopy(QStringLiteral(VANTREL_PROGRAM), home);
  ASSERT_FALSE(copy.isEmpty());
  QProcess program;
  program.setProcessEnvironment(ProgramEnvironment(home.path()));
  vantrel::testing::RunAsOrdinaryUser(program);
  program.start(copy, {});
  ASSERT_TRUE(program.waitForStarted());
  const qint64 pid = program.processId();

  vantrel::testing::WaitUntilHardened(program);
  EXPECT_EQ(program.state(), QProcess::Running) << "the window keeps running";
  EXPECT_EQ(CoreLimitLine(pid), vantrel::testing::kNoCoreLimitLine);
  EXPECT_TRUE(MemoryOwnedByRoot(pid)) << "the process is not dumpable";
  program.kill();
  program.waitForFinished();
}

}  // namespace
