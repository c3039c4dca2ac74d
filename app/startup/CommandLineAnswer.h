#pragma once

#include <QString>

namespace vantrel {

// Writes the program's answer to --help, --version or a wrong argument: `out` to standard output
// and `error` to standard error, each in the form the terminal or file they lead to reads.
void WriteCommandLineAnswer(const QString& out, const QString& error);

}  // namespace vantrel
