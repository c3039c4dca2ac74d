/*
 * Turns vantrelctl's arguments into a CtlRequest and supplies the help and usage texts that main
 * prints. ParseCtlArguments first scans for --help or --version, then reads the command word, then
 * walks the remaining arguments once. Each branch accepts only the options its command allows and
 * returns a Usage request, with a translated one-phrase reason, at the first problem. Option
 * values come through OptionValue, which may advance the loop index. An unknown write argument is
 * never quoted back, so a string typed on the command line is not echoed to the terminal.
 */
#include "CtlRequest.h"

#include <QCoreApplication>
#include <optional>

#include "slot/SlotCodes.h"

namespace vantrel {

namespace {

// Builds the request that main answers with CtlUsageText and exit status kExitUsage; every other
// field keeps its default.
CtlRequest Usage(const QString& problem) {
  CtlRequest request;
  request.command = CtlRequest::Command::Usage;
  request.problem = problem;
  return request;
}

// The value of `--name VALUE` or `--name=VALUE` at arguments[i]; advances i past it.
std::optional<QString> OptionValue(const QStringList& arguments, qsizetype& i,
                                   const QString& name) {
  // Example: at "--length=20" the value is "20" and i stays put; at "--length" followed by "20"
  // the value is "20" and i moves onto it, so the caller's ++i then steps past it. A bare
  // "--length" as the last argument gives nullopt, which every caller turns into Usage.
  const QString& argument = arguments[i];
  if (argument.startsWith(name + QLatin1Char('='))) {
    return argument.mid(name.size() + 1);
  }
  if (argument == name && i + 1 < arguments.size()) {
    return arguments[++i];
  }
  return std::nullopt;
}

}  // namespace

CtlRequest ParseCtlArguments(const QStringList& arguments) {
  // --help and --version answer wherever they stand, as in the GNU tools.
  for (const QString& argument : arguments) {
    // Arguments after "--" are not searched, so a literal "--help" there prints no help.
    if (argument == QLatin1String("--")) {
      break;
    }
    if (argument == QLatin1String("--help") || argument == QLatin1String("--version")) {
      CtlRequest request;
      // The first of the two found wins: "--version --help" prints the version.
      request.command = argument == QLatin1String("--help") ? CtlRequest::Command::Help
                                                            : CtlRequest::Command::Version;
      return request;
    }
  }
  if (arguments.isEmpty()) {
    return Usage(QCoreApplication::translate("vantrelctl", "не указана команда"));
  }

  CtlRequest request;
  const QString& command = arguments.first();
  if (command == QLatin1String("list")) {
    request.command = CtlRequest::Command::List;
  } else if (command == QLatin1String("write")) {
    request.command = CtlRequest::Command::Write;
  } else if (command == QLatin1String("generate")) {
    request.command = CtlRequest::Command::Generate;
  } else if (command == QLatin1String("watch")) {
    request.command = CtlRequest::Command::Watch;
  } else {
    return Usage(
        QCoreApplication::translate("vantrelctl", "неизвестная команда «%1»").arg(command));
  }
  // Computed once because most of the branches below test for write.
  const bool write = request.command == CtlRequest::Command::Write;

  bool slotGiven = false;
  // Starts at 1 because arguments[0] is the command word. Branch order matters: command-specific
  // options come first, so the two catch-all branches for anything starting with '-' see only what
  // no option matched.
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (request.command == CtlRequest::Command::List && argument == QLatin1String("--json")) {
      request.json = true;
    } else if (write && argument == QLatin1String("--enter")) {
      request.enter = true;
    } else if (write && argument == QLatin1String("--show")) {
      request.show = true;
    } else if (write && (argument == QLatin1String("--device") ||
                         argument.startsWith(QLatin1String("--device=")))) {
      const std::optional<QString> node = OptionValue(arguments, i, QStringLiteral("--device"));
      // A bare name such as "hidraw3" would be looked for in the working folder.
      if (!node || !node->contains(QLatin1Char('/'))) {
        return Usage(QCoreApplication::translate("vantrelctl",
                                                 "после --device нужен путь к узлу устройства, "
                                                 "например /dev/hidraw3 (их показывает "
                                                 "vantrelctl list)"));
      }
      request.device = *node;
    } else if (request.command == CtlRequest::Command::Generate &&
               (argument == QLatin1String("--length") ||
                argument.startsWith(QLatin1String("--length=")))) {
      const std::optional<QString> value = OptionValue(arguments, i, QStringLiteral("--length"));
      // number stays false when the value is missing, so a missing value and a non-number fail the
      // same check.
      bool number = false;
      const int length = value ? value->toInt(&number) : 0;
      // Example: "--length 0" or "--length abc" gives Usage; the upper bound is kMaxSlotLength,
      // the longest string a slot holds.
      if (!number || length < 1 || length > kMaxSlotLength) {
        return Usage(
            QCoreApplication::translate("vantrelctl", "длина строки должна быть от 1 до %1")
                .arg(kMaxSlotLength));
      }
      request.length = length;
    } else if ((write || request.command == CtlRequest::Command::Generate) &&
               (argument == QLatin1String("--layout") ||
                argument.startsWith(QLatin1String("--layout=")))) {
      const std::optional<QString> value = OptionValue(arguments, i, QStringLiteral("--layout"));
      // A missing value reaches the same message as an unknown id.
      const std::optional<HostLayout> layout =
          value ? HostLayoutFromId(value->toStdString()) : std::nullopt;
      if (!layout) {
        return Usage(QCoreApplication::translate(
            "vantrelctl", "раскладка должна быть одной из: us, ru, de, fr, gb"));
      }
      request.layout = *layout;
    } else if (write && argument.startsWith(QLatin1Char('-')) && argument != QLatin1String("-")) {
      // Never echoed: a string that starts with "-" may have been given here by mistake.
      return Usage(QCoreApplication::translate(
          "vantrelctl", "неизвестный параметр команды write (не показан: это может быть строка)"));
    } else if (argument.startsWith(QLatin1Char('-')) && argument != QLatin1String("-")) {
      return Usage(
          QCoreApplication::translate("vantrelctl", "неизвестный параметр «%1»").arg(argument));
    } else if (write && !slotGiven) {
      slotGiven = true;
      bool number = false;
      const int slot = argument.toInt(&number);
      // toInt accepts only a whole number: "2" gives slot 2, while "2x" or "4" is refused.
      if (!number || slot < 1 || slot > 3) {
        return Usage(
            QCoreApplication::translate("vantrelctl", "номер строки должен быть 1, 2 или 3"));
      }
      request.slot = static_cast<std::uint8_t>(slot);
    } else if (write) {
      // Never echoed: it may well be the string itself.
      return Usage(QCoreApplication::translate(
          "vantrelctl", "строку не передают в командной строке, её читают со стандартного ввода"));
    } else {
      return Usage(QCoreApplication::translate("vantrelctl", "лишний аргумент «%1»").arg(argument));
    }
  }
  // Options alone, as in "write --enter", leave the slot unset, and this check catches that.
  if (write && !slotGiven) {
    return Usage(QCoreApplication::translate("vantrelctl", "не указан номер строки: 1, 2 или 3"));
  }
  return request;
}

// Used for a Usage request, and also by main and the write command for errors in the string that
// was read.
QString CtlUsageText(const QString& problem) {
  return QCoreApplication::translate("vantrelctl", "vantrelctl: %1; справка: vantrelctl --help")
             .arg(problem) +
         QLatin1Char('\n');
}

// The Russian source text is also the translation key, so the English catalogue that main installs
// for other locales replaces it as a whole.
QString CtlHelpText() {
  return QCoreApplication::translate(
      "vantrelctl",
      "Использование: vantrelctl КОМАНДА [ПАРАМЕТР]...\n"
      "Записывает строки в устройство Vantrel без окна: для сценариев и подготовки\n"
      "многих устройств.\n"
      "\n"
      "Команды:\n"
      "  list [--json]            показать устройства Vantrel: узел, длину отчёта, доступ\n"
      "  write НОМЕР [--enter] [--device УЗЕЛ] [--show] [--layout РАСКЛАДКА]\n"
      "                           записать строку с этим номером (1, 2 или 3) во все\n"
      "                           устройства или в одно; строка берётся из первой\n"
      "                           строки стандартного ввода, а на терминале вводится\n"
      "                           дважды; без ввода ничего не записывается, пустая\n"
      "                           строка стирает строку устройства\n"
      "  generate [--length N] [--layout РАСКЛАДКА]\n"
      "                           напечатать случайную строку из N символов (1–148,\n"
      "                           по умолчанию 18)\n"
      "  watch                    печатать «present УЗЕЛ», «arrived УЗЕЛ» и «removed УЗЕЛ»\n"
      "                           при подключении и извлечении устройства, до Ctrl-C\n"
      "\n"
      "Параметры:\n"
      "      --enter        набирать Enter после строки\n"
      "      --device УЗЕЛ  записать только в это устройство: путь к узлу, например\n"
      "                     /dev/hidraw3\n"
      "      --show         назвать символ, который устройство не может набрать\n"
      "      --json         вывести список в формате JSON\n"
      "      --layout РАСКЛАДКА\n"
      "                     (write, generate) раскладка компьютера, на котором\n"
      "                     набирает устройство: us (по умолчанию), ru, de, fr, gb\n"
      "      --help         показать эту справку и выйти\n"
      "      --version      показать версию и выйти\n"
      "\n"
      "Коды завершения: 0 строка записана; 1 устройство отклонило отчёт или было\n"
      "извлечено (у generate: строку не удалось вывести); 2 ошибка в командной строке или во вводе "
      "(в том числе пустой ввод);\n"
      "3 устройство не найдено; 4 нет доступа к устройству; 5 символ, который\n"
      "устройство не может набрать; 130, 143, 129 запись прервана сигналом SIGINT\n"
      "(Ctrl-C), SIGTERM или SIGHUP: текущий отчёт дописывается, сообщение говорит,\n"
      "что осталось в устройстве.\n");
}

}  // namespace vantrel
