<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>vantrelctl</name>
    <message>
        <source>не указана команда</source>
        <translation>no command given</translation>
    </message>
    <message>
        <source>неизвестная команда «%1»</source>
        <translation>unknown command &apos;%1&apos;</translation>
    </message>
    <message>
        <source>длина строки должна быть от 1 до %1</source>
        <translation>the length must be from 1 to %1</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1»</source>
        <translation>unknown option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>номер строки должен быть 1, 2 или 3</source>
        <translation>the string number must be 1, 2 or 3</translation>
    </message>
    <message>
        <source>строку не передают в командной строке, её читают со стандартного ввода</source>
        <translation>the string is not given on the command line; it is read from standard input</translation>
    </message>
    <message>
        <source>лишний аргумент «%1»</source>
        <translation>extra argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>не указан номер строки: 1, 2 или 3</source>
        <translation>no string number given: 1, 2 or 3</translation>
    </message>
    <message>
        <source>vantrelctl: %1; справка: vantrelctl --help</source>
        <translation>vantrelctl: %1; see vantrelctl --help</translation>
    </message>
    <message>
        <source>раскладка должна быть одной из: us, ru, de, fr, gb</source>
        <translation>the layout must be one of: us, ru, de, fr, gb</translation>
    </message>
    <message>
        <source>%1  не принимает строки: нет отчёта для записи</source>
        <translation>%1  takes no strings: no report to write with</translation>
    </message>
    <message>
        <source>%1  отчёт %2 байт, доступ есть</source>
        <translation>%1  report %2 bytes, access granted</translation>
    </message>
    <message>
        <source>%1  отчёт %2 байт, нет доступа</source>
        <translation>%1  report %2 bytes, no access</translation>
    </message>
    <message>
        <source>vantrelctl: устройство Vantrel не найдено</source>
        <translation>vantrelctl: no Vantrel device found</translation>
    </message>
    <message>
        <source>строка длиннее %1 символов</source>
        <translation>the string is longer than %1 characters</translation>
    </message>
    <message>
        <source>строки не совпадают</source>
        <translation>the strings do not match</translation>
    </message>
    <message>
        <source>vantrelctl: прервано, ничего не записано</source>
        <translation>vantrelctl: interrupted, nothing written</translation>
    </message>
    <message>
        <source>стандартный ввод не читается</source>
        <translation>standard input cannot be read</translation>
    </message>
    <message>
        <source>Строка %1: </source>
        <translation>String %1: </translation>
    </message>
    <message>
        <source>Строка %1 ещё раз: </source>
        <translation>String %1 again: </translation>
    </message>
    <message>
        <source>после --device нужен путь к узлу устройства, например /dev/hidraw3 (их показывает vantrelctl list)</source>
        <translation>--device needs the path of a device node, for example /dev/hidraw3 (vantrelctl list shows them)</translation>
    </message>
    <message>
        <source>неизвестный параметр команды write (не показан: это может быть строка)</source>
        <translation>unknown option of write (not shown: it may be the string)</translation>
    </message>
    <message>
        <source>Использование: vantrelctl КОМАНДА [ПАРАМЕТР]...
Записывает строки в устройство Vantrel без окна: для сценариев и подготовки
многих устройств.

Команды:
  list [--json]            показать устройства Vantrel: узел, длину отчёта, доступ
  write НОМЕР [--enter] [--device УЗЕЛ] [--show] [--layout РАСКЛАДКА]
                           записать строку с этим номером (1, 2 или 3) во все
                           устройства или в одно; строка берётся из первой
                           строки стандартного ввода, а на терминале вводится
                           дважды; без ввода ничего не записывается, пустая
                           строка стирает строку устройства
  generate [--length N] [--layout РАСКЛАДКА]
                           напечатать случайную строку из N символов (1–148,
                           по умолчанию 18)
  watch                    печатать «present УЗЕЛ», «arrived УЗЕЛ» и «removed УЗЕЛ»
                           при подключении и извлечении устройства, до Ctrl-C

Параметры:
      --enter        набирать Enter после строки
      --device УЗЕЛ  записать только в это устройство: путь к узлу, например
                     /dev/hidraw3
      --show         назвать символ, который устройство не может набрать
      --json         вывести список в формате JSON
      --layout РАСКЛАДКА
                     (write, generate) раскладка компьютера, на котором
                     набирает устройство: us (по умолчанию), ru, de, fr, gb
      --help         показать эту справку и выйти
      --version      показать версию и выйти

Коды завершения: 0 строка записана; 1 устройство отклонило отчёт или было
извлечено (у generate: строку не удалось вывести); 2 ошибка в командной строке или во вводе (в том числе пустой ввод);
3 устройство не найдено; 4 нет доступа к устройству; 5 символ, который
устройство не может набрать; 130, 143, 129 запись прервана сигналом SIGINT
(Ctrl-C), SIGTERM или SIGHUP: текущий отчёт дописывается, сообщение говорит,
что осталось в устройстве.
</source>
        <translation>Usage: vantrelctl COMMAND [OPTION]...
Writes strings into the Vantrel device without the window: for scripts and for
setting up many devices.

Commands:
  list [--json]            show the Vantrel devices: node, report length, access
  write NUMBER [--enter] [--device NODE] [--show] [--layout LAYOUT]
                           write the string with this number (1, 2 or 3) into
                           every device or into one; the string is the first
                           line of standard input, or is typed twice on a
                           terminal; no input writes nothing, an empty line
                           erases the device&apos;s string
  generate [--length N] [--layout LAYOUT]
                           print a random string of N characters (1-148,
                           18 by default)
  watch                    print &quot;present NODE&quot;, &quot;arrived NODE&quot; and
                           &quot;removed NODE&quot; as devices are plugged in and out,
                           until Ctrl-C

Options:
      --enter        type Enter after the string
      --device NODE  write only into this device: the path of its node, for
                     example /dev/hidraw3
      --show         name the character the device cannot type
      --json         print the list as JSON
      --layout LAYOUT
                     (write, generate) the layout of the computer the device
                     types into: us (the default), ru, de, fr, gb
      --help         display this help and exit
      --version      output version information and exit

Exit status: 0 string written; 1 the device refused a report or was removed
(generate: the string could not be output); 2 error on the command line or in the input (no input at all included);
3 device not found; 4 no access to the device; 5 a character the device cannot
type; 130, 143, 129 write interrupted by SIGINT (Ctrl-C), SIGTERM or SIGHUP:
the report under way is finished, and the message says what the device holds.
</translation>
    </message>
    <message>
        <source>vantrelctl: не удалось вывести результат: %1</source>
        <translation>vantrelctl: the result could not be output: %1</translation>
    </message>
    <message>
        <source>vantrelctl: нет ввода, ничего не записано; чтобы стереть строку %1, подайте пустую строку: printf &apos;\n&apos; | vantrelctl write %1</source>
        <translation>vantrelctl: no input, nothing written; to erase string %1, give an empty line: printf &apos;\n&apos; | vantrelctl write %1</translation>
    </message>
    <message>
        <source>vantrelctl: устройство не может набрать символ в позиции %1</source>
        <translation>vantrelctl: the device cannot type the character at position %1</translation>
    </message>
    <message>
        <source>; на компьютере с другой раскладкой укажите её: %1</source>
        <translation>; for a computer with another layout, name it: %1</translation>
    </message>
    <message>
        <source>vantrelctl: строка пуста: строка %1 теперь набирает только Enter</source>
        <translation>vantrelctl: the string is empty: string %1 now types Enter only</translation>
    </message>
    <message>
        <source>vantrelctl: строка пуста: строка %1 стёрта</source>
        <translation>vantrelctl: the string is empty: string %1 is erased</translation>
    </message>
    <message>
        <source>vantrelctl: строка %1 не записана: %2</source>
        <translation>vantrelctl: string %1 not written: %2</translation>
    </message>
    <message>
        <source> (узлы устройств Vantrel показывает vantrelctl list)</source>
        <translation> (vantrelctl list shows the nodes of Vantrel devices)</translation>
    </message>
</context>
</TS>
