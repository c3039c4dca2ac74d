#pragma once

#include <QString>
#include <QStringList>

namespace vantrel {

// What the command line asks for. The program takes only the GNU options --help and --version;
// the window toolkit's own options are not honoured.
struct CommandLineRequest {
  bool runWindow = true;
  int exitCode = 0;  // when not running the window
  QString out;       // for standard output
  QString error;     // for standard error
};

// `arguments` without the program name.
CommandLineRequest ParseCommandLine(const QStringList& arguments);

}  // namespace vantrel
