/*
 * Writes the command-line answer on Linux as bytes in the locale's encoding to the C standard
 * streams.
 */
#include "startup/CommandLineAnswer.h"

#include <cstdio>

namespace vantrel {

namespace {

void Write(std::FILE* stream, const QString& text) {
  const QByteArray bytes = text.toLocal8Bit();
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
}

}  // namespace

void WriteCommandLineAnswer(const QString& out, const QString& error) {
  Write(stdout, out);
  Write(stderr, error);
}

}  // namespace vantrel
