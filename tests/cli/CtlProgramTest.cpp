// The installed vantrelctl itself. Only runs that end before any device is touched: the tests must
// not depend on, or write to, a device that happens to be plugged in.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <string>
#include <utility>

#include "OutputExpectations.h"
#include "ProcessInspection.h"

namespace {

QProcessEnvironment Environment(const char* lang) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove(QStringLiteral("LC_ALL"));
  environment.remove(QStringLiteral("LC_MESSAGES"));
  environment.remove(QStringLiteral("LANGUAGE"));
  environment.insert(QStringLiteral("LANG"), QString::fromUtf8(lang));
  return environment;
}

struct RunCase {
  const char* name;
  const char* lang;
  QStringList arguments;
  QByteArray input;  // standard input, closed after it
  int exitCode;
  const char* outStart;   // nullptr: nothing on standard output
  const char* errorPart;  // nullptr: nothing on standard error
};

class CtlProgram : public ::testing::TestWithParam<RunCase> {};

TEST_P(CtlProgram, AnswerAndExit) {
  const RunCase& c = GetParam();
  QProcess program;
  program.setProcessEnvironment(Environment(c.lang));
  program.start(QStringLiteral(VANTRELCTL_PROGRAM), c.arguments);
  ASSERT_TRUE(program.waitForStarted());
  program.write(c.input);
  program.closeWriteChannel();
  ASSERT_TRUE(program.waitForFinished(30000)) << "the program did not exit";
  const QString out = QString::fromUtf8(program.readAllStandardOutput());
  const QString error = QString::fromUtf8(program.readAllStandardError());

  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), c.exitCode) << error.toStdString();
  if (c.outStart != nullptr) {
    EXPECT_TRUE(out.startsWith(QString::fromUtf8(c.outStart))) << out.toStdString();
  } else {
    EXPECT_TRUE(out.isEmpty()) << out.toStdString();
  }
  vantrel::testing::ExpectLineOrNothing(error, c.errorPart);
  EXPECT_FALSE((out + error).contains(QStringLiteral("hunter"))) << "the string is never shown";
}

const QByteArray kLine149 = QByteArray(149, 'x') + '\n';

INSTANTIATE_TEST_SUITE_P(
    Cases, CtlProgram,
    ::testing::Values(
        RunCase{
            "HelpRussian", "ru_RU.UTF-8", {"--help"}, {}, 0, "Использование: vantrelctl", nullptr},
        RunCase{"HelpInTheCLocale", "C", {"--help"}, {}, 0, "Usage: vantrelctl", nullptr},
        RunCase{"HelpEnglish", "en_GB.UTF-8", {"--help"}, {}, 0, "Usage: vantrelctl", nullptr},
        RunCase{"Version", "C", {"--version"}, {}, 0, "vantrelctl " VANTREL_VERSION "\n", nullptr},
        RunCase{"NoCommand", "C", {}, {}, 2, nullptr, "vantrelctl: no command given; see"},
        RunCase{"UnknownCommandRussian",
                "ru_RU.UTF-8",
                {"erase"},
                {},
                2,
                nullptr,
                "неизвестная команда «erase»"},
        RunCase{"StringAsArgument",
                "C",
                {"write", "1", "hunter2"},
                "hunter2\n",
                2,
                nullptr,
                "read from standard input"},
        RunCase{"LineOf149Characters",
                "C",
                {"write", "1"},
                kLine149,
                2,
                nullptr,
                "longer than 148 characters"},
        RunCase{"LineOf149CharactersRussian",
                "ru_RU.UTF-8",
                {"write", "1"},
                kLine149,
                2,
                nullptr,
                "строка длиннее 148 символов"},
        RunCase{"LineWithoutEnd",
                "C",
                {"write", "1"},
                "hunter\xd0\x96",
                5,
                nullptr,
                "cannot type the character at position 7"},
        // Only the first line is the string; a carriage return before the line feed is no part.
        RunCase{"FirstLineOnly",
                "C",
                {"write", "1", "--show"},
                "hunter\t\r\nx\xd0\x96",
                5,
                nullptr,
                "position 7 («\\t», U+0009)"},
        // End of input before any byte is no string: nothing is sent, and the slot keeps its own.
        RunCase{"NoInputWritesNothing",
                "C",
                {"write", "2"},
                {},
                2,
                nullptr,
                "vantrelctl: no input, nothing written; to erase string 2, give an empty line"},
        RunCase{"NoInputWritesNothingRussian",
                "ru_RU.UTF-8",
                {"write", "1"},
                {},
                2,
                nullptr,
                "vantrelctl: нет ввода, ничего не записано"},
        RunCase{"CyrillicOnTheDefaultLayoutNamesTheOption",
                "C",
                {"write", "1"},
                "\xd0\xbf\xd0\xb0\xd1\x80\xd0\xbe\xd0\xbb\xd1\x8c\n",
                5,
                nullptr,
                "position 1; for a computer with another layout, name it: --layout ru\n"},
        RunCase{"LongInputWithoutLineEnd",
                "C",
                {"write", "1"},
                QByteArray(5000, 'x'),
                2,
                nullptr,
                "longer than 148"},
        RunCase{"Generate", "C", {"generate", "--length", "5"}, {}, 0, "", nullptr},
        RunCase{"GenerateTooLong",
                "C",
                {"generate", "--length", "149"},
                {},
                2,
                nullptr,
                "from 1 to 148"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Ctrl-C, a kill and a lost terminal or SSH session all end the read alike, with 128 + the signal.
TEST(CtlProgramRun, ASignalWhileReadingTheStringWritesNothing) {
  for (const auto& [signal, status] :
       {std::pair{SIGINT, 130}, std::pair{SIGTERM, 143}, std::pair{SIGHUP, 129}}) {
    SCOPED_TRACE(signal);
    QProcess program;
    program.setProcessEnvironment(Environment("C"));
    program.start(QStringLiteral(VANTRELCTL_PROGRAM), {"write", "1"});
    ASSERT_TRUE(program.waitForStarted());
    vantrel::testing::WaitUntilHardened(program);  // signals are caught from just after that
    QThread::msleep(200);
    kill(static_cast<pid_t>(program.processId()), signal);
    // A read that the signal missed wakes at the next byte and finds the flag.
    QThread::msleep(200);
    program.write("x");
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), status);
    EXPECT_EQ(program.readAllStandardError(), "vantrelctl: interrupted, nothing written\n");
  }
}

// Standard output whose reader is gone before the result: said on standard error, not a crash by
// SIGPIPE. A generated string that could not be printed is no result.
TEST(CtlProgramRun, AClosedOutputIsReportedAndEndsNothingAbruptly) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  close(ends[0]);
  QProcess program;
  program.setProcessEnvironment(Environment("C"));
  program.setChildProcessModifier([&ends] { dup2(ends[1], STDOUT_FILENO); });
  program.start(QStringLiteral(VANTRELCTL_PROGRAM), {"generate"});
  ASSERT_TRUE(program.waitForFinished(30000));
  close(ends[1]);
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 1);
  EXPECT_TRUE(program.readAllStandardError().startsWith(
      "vantrelctl: the result could not be output: Broken pipe\n"));
}

// Reads `program`'s output until it holds `part`; false when the program ends or stalls first.
bool ReadUntil(QProcess& program, QByteArray& seen, const QByteArray& part) {
  while (!seen.contains(part)) {
    if (!program.waitForReadyRead(30000)) {
      return false;
    }
    seen += program.readAll();
  }
  return true;
}

// On a terminal (here one that script(1) makes) the string is asked for twice, without echo.
TEST(CtlProgramRun, OnATerminalAsksTwiceWithoutEcho) {
  QProcess program;
  program.setProcessEnvironment(Environment("C"));
  program.start(QStringLiteral("script"),
                {"-qec", QStringLiteral(VANTRELCTL_PROGRAM " write 1"), "/dev/null"});
  ASSERT_TRUE(program.waitForStarted());
  QByteArray seen;
  // Each answer goes in only after its prompt: the echo is switched off, and what was typed
  // before it discarded, by then.
  ASSERT_TRUE(ReadUntil(program, seen, "String 1: ")) << seen.toStdString();
  program.write("hunter1\n");
  ASSERT_TRUE(ReadUntil(program, seen, "String 1 again: ")) << seen.toStdString();
  program.write("hunter2\n");
  ASSERT_TRUE(program.waitForFinished(30000));
  seen += program.readAll();
  EXPECT_EQ(program.exitCode(), 2);
  EXPECT_TRUE(seen.contains("the strings do not match")) << seen.toStdString();
  EXPECT_FALSE(seen.contains("hunter")) << "echoed: " << seen.toStdString();
}

TEST(CtlProgramRun, WatchLeavesNoCoreIsNotDumpableAndEndsOnCtrlC) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString copy = vantrel::testing::OrdinaryUserCopy(QStringLiteral(VANTRELCTL_PROGRAM), dir);
  ASSERT_FALSE(copy.isEmpty());
  QProcess program;
  program.setProcessEnvironment(Environment("C"));
  vantrel::testing::RunAsOrdinaryUser(program);
  program.start(copy, {"watch"});
  ASSERT_TRUE(program.waitForStarted());
  const qint64 pid = program.processId();
  vantrel::testing::WaitUntilHardened(program);
  EXPECT_EQ(program.state(), QProcess::Running) << "watch runs until interrupted";
  EXPECT_EQ(vantrel::testing::CoreLimitLine(pid), vantrel::testing::kNoCoreLimitLine);
  EXPECT_TRUE(vantrel::testing::MemoryOwnedByRoot(pid)) << "the process is not dumpable";

  kill(static_cast<pid_t>(pid), SIGINT);
  ASSERT_TRUE(program.waitForFinished(30000));
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0);
}

}  // namespace
