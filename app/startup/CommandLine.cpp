#include "startup/CommandLine.h"

namespace vantrel {

namespace {

constexpr int kUsageError = 2;

CommandLineRequest Usage(const QString& problem) {
  CommandLineRequest request;
  request.runWindow = false;
  request.exitCode = kUsageError;
  request.error = QStringLiteral("vantrel: %1; справка: vantrel --help\n").arg(problem);
  return request;
}

CommandLineRequest Print(const QString& text) {
  CommandLineRequest request;
  request.runWindow = false;
  request.out = text;
  return request;
}

}  // namespace

CommandLineRequest ParseCommandLine(const QStringList& arguments) {
  QString firstOperand;
  bool optionsEnded = false;
  for (const QString& argument : arguments) {
    if (optionsEnded || argument == QLatin1String("-") || !argument.startsWith(QLatin1Char('-'))) {
      if (firstOperand.isNull()) {
        firstOperand = argument;
      }
    } else if (argument == QLatin1String("--")) {
      optionsEnded = true;
    } else if (argument == QLatin1String("--help")) {
      return Print(
          QStringLiteral("Использование: vantrel [ПАРАМЕТР]\n"
                         "Открывает окно для записи трёх строк в устройство Vantrel.\n"
                         "\n"
                         "      --help     показать эту справку и выйти\n"
                         "      --version  показать версию и выйти\n"));
    } else if (argument == QLatin1String("--version")) {
      return Print(QStringLiteral("vantrel " VANTREL_VERSION "\n"));
    } else {
      return Usage(QStringLiteral("неизвестный параметр «%1»").arg(argument));
    }
  }
  if (!firstOperand.isNull()) {
    return Usage(QStringLiteral("лишний аргумент «%1»").arg(firstOperand));
  }
  return {};
}

}  // namespace vantrel
