/*
 * Turns the program's arguments into a request and the request's answer into texts.
 * ParseCommandLine makes two passes: the first reads --language wherever it stands before "--", so
 * a bad code stops at once and a good one applies to whatever answer follows. The second takes the
 * first --help, --version or unknown option and notes the first operand, which is an error only
 * when the window would otherwise run. AnswerOutput and AnswerError give the standard output and
 * standard error texts, each empty for answers that do not use that stream.
 */
#include "startup/CommandLine.h"

#include <QCoreApplication>

namespace vantrel {

namespace {

constexpr int kUsageError = 2;
const QString kLanguageOption = QStringLiteral("--language=");

// A request that does not open the window: Help and Version exit with 0, every other answer with
// the usage error code 2.
CommandLineRequest Answer(CommandLineRequest::Answer answer, const QString& argument = {}) {
  CommandLineRequest request;
  request.runWindow = false;
  request.answer = answer;
  request.argument = argument;
  const bool wrong =
      answer != CommandLineRequest::Answer::Help && answer != CommandLineRequest::Answer::Version;
  request.exitCode = wrong ? kUsageError : 0;
  return request;
}

}  // namespace

CommandLineRequest ParseCommandLine(const QStringList& arguments) {
  using A = CommandLineRequest::Answer;
  // The language counts wherever it stands, so that --help answers in it.
  std::optional<InterfaceLanguage> language;
  // A later --language overrides an earlier one, but a bad one stops here even after a good one:
  // "--language=en --language=de" gives UnknownLanguage with "--language=de".
  for (const QString& argument : arguments) {
    if (argument == QLatin1String("--")) {
      break;
    }
    if (argument.startsWith(kLanguageOption)) {
      language = LanguageFromCode(argument.mid(kLanguageOption.size()));
      if (!language) {
        return Answer(A::UnknownLanguage, argument);
      }
    }
  }
  CommandLineRequest request;
  QString firstOperand;
  bool optionsEnded = false;
  for (const QString& argument : arguments) {
    // A lone "-", anything not starting with '-', and everything after "--" are operands; only the
    // first is kept, for the message.
    if (optionsEnded || argument == QLatin1String("-") || !argument.startsWith(QLatin1Char('-'))) {
      if (firstOperand.isNull()) {
        firstOperand = argument;
      }
    } else if (argument == QLatin1String("--")) {
      optionsEnded = true;
    } else if (argument == QLatin1String("--help") || argument == QLatin1String("--version")) {
      // The first of these wins and later arguments are not looked at, so "--help --bogus" prints
      // the help.
      request = Answer(argument == QLatin1String("--help") ? A::Help : A::Version);
      break;
    } else if (!argument.startsWith(kLanguageOption)) {
      request = Answer(A::UnknownOption, argument);
      break;
    }
  }
  // An operand matters only when no option has answered: "x --help" prints the help, "x" alone
  // gives ExtraOperand with "x".
  if (request.runWindow && !firstOperand.isNull()) {
    request = Answer(A::ExtraOperand, firstOperand);
  }
  // Set on answers too, so the caller can install the language before printing them.
  request.language = language;
  return request;
}

QString AnswerOutput(const CommandLineRequest& request) {
  switch (request.answer) {
    case CommandLineRequest::Answer::Help:
      return QCoreApplication::translate(
          "vantrel",
          "Использование: vantrel [ПАРАМЕТР]...\n"
          "Открывает окно для записи трёх строк в устройство Vantrel.\n"
          "\n"
          "      --language=ЯЗЫК  язык окна: ru (русский) или en (английский); без\n"
          "                       параметра — русский, если он первый среди языков\n"
          "                       системы или язык не задан, иначе английский\n"
          "      --help           показать эту справку и выйти\n"
          "      --version        показать версию и выйти\n");
    case CommandLineRequest::Answer::Version:
      // The version text is joined with the VANTREL_VERSION macro at compile time and is not
      // translated.
      return QStringLiteral("vantrel " VANTREL_VERSION "\n");
    default:
      return {};
  }
}

QString AnswerError(const CommandLineRequest& request) {
  QString problem;
  switch (request.answer) {
    case CommandLineRequest::Answer::UnknownOption:
      problem = QCoreApplication::translate("vantrel", "неизвестный параметр «%1»");
      break;
    case CommandLineRequest::Answer::ExtraOperand:
      problem = QCoreApplication::translate("vantrel", "лишний аргумент «%1»");
      break;
    case CommandLineRequest::Answer::UnknownLanguage:
      problem = QCoreApplication::translate("vantrel", "язык окна может быть ru или en: «%1»");
      break;
    default:
      return {};
  }
  // The argument fills the specific problem text first, which then fills the common pattern; the
  // line ends with a newline.
  return QCoreApplication::translate("vantrel", "vantrel: %1; справка: vantrel --help")
             .arg(problem.arg(request.argument)) +
         QLatin1Char('\n');
}

}  // namespace vantrel
