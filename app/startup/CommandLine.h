#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "startup/InterfaceLanguage.h"

namespace vantrel {

// What the command line asks for. The program takes only the GNU options --help, --version and
// --language; the window toolkit's own options are not honoured.
struct CommandLineRequest {
  enum class Answer { None, Help, Version, UnknownOption, ExtraOperand, UnknownLanguage };

  bool runWindow = true;
  int exitCode = 0;  // when not running the window
  Answer answer = Answer::None;
  QString argument;  // the one a wrong command line is told by
  std::optional<InterfaceLanguage> language;
};

// `arguments` without the program name.
CommandLineRequest ParseCommandLine(const QStringList& arguments);

// The answer's texts, in the language of the catalogues installed: for standard output and for
// standard error.
QString AnswerOutput(const CommandLineRequest& request);
QString AnswerError(const CommandLineRequest& request);

}  // namespace vantrel
