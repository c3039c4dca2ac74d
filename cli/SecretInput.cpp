#include "SecretInput.h"

#include <termios.h>
#include <unistd.h>

#include <QCoreApplication>
#include <array>
#include <cerrno>
#include <cstdio>

#include "Interrupt.h"
#include "secrets/SecureWipe.h"
#include "slot/SlotCodes.h"

namespace vantrel {

namespace {

// The longest line worth reading: every character of a full slot in four UTF-8 bytes, and the
// line end. A longer one is no slot's string.
constexpr std::size_t kMaxLineBytes = kMaxSlotLength * 4 + 2;

void Prompt(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stderr);
  std::fflush(stderr);
}

// Turns the terminal's echo off for as long as it lives.
class EchoOff {
 public:
  explicit EchoOff(int fd) : fd_(fd) {
    if (tcgetattr(fd_, &saved_) == 0) {
      termios quiet = saved_;
      quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
      active_ = tcsetattr(fd_, TCSAFLUSH, &quiet) == 0;
    }
  }
  ~EchoOff() {
    if (active_) {
      tcsetattr(fd_, TCSAFLUSH, &saved_);
    }
  }
  EchoOff(const EchoOff&) = delete;
  EchoOff& operator=(const EchoOff&) = delete;

 private:
  int fd_;
  termios saved_{};
  bool active_ = false;
};

}  // namespace

SecretInputStatus ReadSecretLine(int fd, QString& text) {
  std::array<char, kMaxLineBytes + 1> line{};
  std::size_t length = 0;
  SecretInputStatus status = SecretInputStatus::Ok;
  // A byte at a time, so that nothing after the line is taken from the input.
  for (;;) {
    if (Interrupted()) {
      status = SecretInputStatus::Interrupted;
      break;
    }
    char byte = 0;
    const ssize_t got = read(fd, &byte, 1);
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got < 0) {
      status = SecretInputStatus::Unreadable;
      break;
    }
    if (got == 0 && length == 0) {
      status = SecretInputStatus::NoInput;
      break;
    }
    if (got == 0 || byte == '\n') {
      break;
    }
    if (length == kMaxLineBytes) {
      status = SecretInputStatus::TooLong;
      break;
    }
    line[length++] = byte;
  }
  if (status == SecretInputStatus::Ok) {
    if (length > 0 && line[length - 1] == '\r') {
      --length;
    }
    text = QString::fromUtf8(line.data(), static_cast<qsizetype>(length));
  }
  SecureWipe(line.data(), line.size());
  return status;
}

SecretInputStatus AskSecretTwice(int fd, std::uint8_t slot, QString& text) {
  const int number = slot;
  QString first;
  SecretInputStatus status = SecretInputStatus::Ok;
  {
    EchoOff quiet(fd);
    Prompt(QCoreApplication::translate("vantrelctl", "Строка %1: ").arg(number));
    status = ReadSecretLine(fd, first);
    Prompt(QStringLiteral("\n"));
    if (status == SecretInputStatus::Ok) {
      Prompt(QCoreApplication::translate("vantrelctl", "Строка %1 ещё раз: ").arg(number));
      status = ReadSecretLine(fd, text);
      Prompt(QStringLiteral("\n"));
    }
  }
  if (status == SecretInputStatus::Ok && text != first) {
    status = SecretInputStatus::Mismatch;
  }
  SecureWipeString(first);
  if (status != SecretInputStatus::Ok) {
    SecureWipeString(text);
  }
  return status;
}

}  // namespace vantrel
