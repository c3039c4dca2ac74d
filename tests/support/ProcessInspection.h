#pragma once

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QThread>
#include <optional>
#include <string>

namespace vantrel::testing {

// /proc/PID/limits: the soft and hard core size limits.
inline std::optional<std::string> CoreLimitLine(qint64 pid) {
  QFile limits(QStringLiteral("/proc/%1/limits").arg(pid));
  if (!limits.open(QIODevice::ReadOnly)) {
    return std::nullopt;
  }
  for (const QByteArray& line : limits.readAll().split('\n')) {
    if (line.startsWith("Max core file size")) {
      return line.simplified().toStdString();
    }
  }
  return std::nullopt;
}

inline const std::string kNoCoreLimitLine = "Max core file size 0 0 bytes";

// The kernel hands the files under /proc/PID of a process that is not dumpable to root. So the
// program must run as an ordinary user (itself, or nobody when the tests run as root), for whom
// root is someone else.
inline bool MemoryOwnedByRoot(qint64 pid) {
  struct stat info = {};
  return stat(QStringLiteral("/proc/%1/mem").arg(pid).toLocal8Bit().constData(), &info) == 0 &&
         info.st_uid == 0;
}

// Makes `program` start as nobody when the tests run as root, so that MemoryOwnedByRoot can tell.
inline void RunAsOrdinaryUser(QProcess& program) {
  constexpr uid_t kNobody = 65534;
  if (geteuid() != 0) {
    return;
  }
  program.setChildProcessModifier([] {
    if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) {
      _exit(125);
    }
  });
}

// A copy of the program file at `path` in `dir` that the user of RunAsOrdinaryUser can start: the
// build tree may lie where nobody cannot reach it, as under /root. Empty when it cannot be made.
inline QString OrdinaryUserCopy(const QString& path, const QTemporaryDir& dir) {
  const QString copy = dir.filePath(QFileInfo(path).fileName());
  const auto owner = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
  const bool reachable = QFile::setPermissions(dir.path(), owner | QFile::ExeOther);
  return reachable && QFile::copy(path, copy) ? copy : QString();
}

// A program hardens itself first thing in main: waits for that, with a generous net, while it runs.
inline void WaitUntilHardened(const QProcess& program) {
  const qint64 pid = program.processId();
  const QDeadlineTimer net(30000);
  while (!(CoreLimitLine(pid) == kNoCoreLimitLine && MemoryOwnedByRoot(pid)) && !net.hasExpired() &&
         program.state() == QProcess::Running) {
    QThread::msleep(10);
  }
}

}  // namespace vantrel::testing
