<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>vantrel</name>
    <message>
        <source>Проверка устройства</source>
        <translation>Device check</translation>
    </message>
    <message>
        <source>То, что набрало устройство</source>
        <translation>What the device typed</translation>
    </message>
    <message>
        <source>Результат проверки</source>
        <translation>Check result</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Пришёл только Enter, без символов.</source>
        <translation>Only Enter came, no characters.</translation>
    </message>
    <message>
        <source>Получено символов: %1, %2.</source>
        <translation>Characters received: %1, %2.</translation>
    </message>
    <message>
        <source>в конце Enter</source>
        <translation>Enter at the end</translation>
    </message>
    <message>
        <source>без Enter в конце</source>
        <translation>no Enter at the end</translation>
    </message>
    <message>
        <source> Не распознано: %1 — таких клавиш устройство не нажимает.</source>
        <translation> Not recognised: %1 — the device presses no such keys.</translation>
    </message>
    <message>
        <source>строкой&#xa0;%1</source>
        <translation>string&#xa0;%1</translation>
    </message>
    <message>
        <source>строками&#xa0;%1&#xa0;и&#xa0;%2</source>
        <translation>strings&#xa0;%1&#xa0;and&#xa0;%2</translation>
    </message>
    <message>
        <source>Совпадает со %1.</source>
        <translation>Matches %1.</translation>
    </message>
    <message>
        <source>Не совпадает ни с одной строкой в окне.</source>
        <translation>Matches none of the strings in the window.</translation>
    </message>
    <message>
        <source>этой строки</source>
        <translation>it</translation>
    </message>
    <message>
        <source>этих строк</source>
        <translation>them</translation>
    </message>
    <message>
        <source>Совпадает со %1, кроме Enter в&#xa0;конце: устройство его набрало, а&#xa0;в&#xa0;окне для %2 «+&#xa0;Enter в&#xa0;конце» не&#xa0;отмечено.</source>
        <translation>Matches %1 but for the Enter at the end: the device typed it, and in the window “+&#xa0;Enter at end” is not checked for %2.</translation>
    </message>
    <message>
        <source>Совпадает со %1, кроме Enter в&#xa0;конце: устройство его не&#xa0;набрало, а&#xa0;в&#xa0;окне для %2 отмечено «+&#xa0;Enter в&#xa0;конце».</source>
        <translation>Matches %1 but for the Enter at the end: the device did not type it, and in the window “+&#xa0;Enter at end” is checked for %2.</translation>
    </message>
    <message>
        <source>Система не сообщила коды клавиш (так бывает, например, в удалённом рабочем столе), поэтому раскладку проверить нельзя: символы взяты такими, какими их выдала раскладка.</source>
        <translation>The system gave no key codes (as in a remote desktop, for example), so the layout cannot be checked: the characters are taken as the layout made them.</translation>
    </message>
    <message>
        <source>Раскладка клавиатуры набранное не изменила.</source>
        <translation>The keyboard layout did not change what was typed.</translation>
    </message>
    <message>
        <source>Буквы пришли в другом регистре: похоже, включён Caps Lock. Выключите его, прежде чем нажимать кнопку устройства.</source>
        <translation>The letters came in the other case: Caps Lock seems to be on. Turn it off before pressing the device’s button.</translation>
    </message>
    <message>
        <source>не английская (US) раскладка</source>
        <translation>a layout other than English (US)</translation>
    </message>
    <message>
        <source>не раскладка «%1»</source>
        <translation>a layout other than “%1”</translation>
    </message>
    <message>
        <source>раскладка «%1»</source>
        <translation>the layout “%1”</translation>
    </message>
    <message>
        <source>английскую (US) раскладку</source>
        <translation>the English (US) layout</translation>
    </message>
    <message>
        <source>раскладку «%1»</source>
        <translation>the layout “%1”</translation>
    </message>
    <message>
        <source>Раскладка клавиатуры меняет то, что набирает устройство: сейчас включена %1. Переключитесь на %2, прежде чем нажимать кнопку устройства.</source>
        <translation>The keyboard layout changes what the device types: %1 is on now. Switch to %2 before pressing the device’s button.</translation>
    </message>
    <message>
        <source>Нажмите кнопку устройства один, два или три раза, как для строки 1,&#xa0;2 или&#xa0;3. Устройство наберёт строку в поле ниже, а программа сравнит её со строками окна.</source>
        <translation>Press the device’s button once, twice or three times, as for string 1, 2 or&#xa0;3. The device types the string into the field below, and the program compares it with the window’s strings.</translation>
    </message>
    <message>
        <source>Ожидание: нажмите кнопку устройства.</source>
        <translation>Waiting: press the device’s button.</translation>
    </message>
    <message>
        <source>Устройство набирает…</source>
        <translation>The device is typing…</translation>
    </message>
    <message>
        <source>Настройки не удастся сохранить.</source>
        <translation>The settings cannot be saved.</translation>
    </message>
    <message>
        <source>Нет доступа на запись к %1. Отметки в окне и выбранная раскладка действуют до закрытия программы, но в следующий раз не восстановятся.</source>
        <translation>%1 cannot be written. The boxes checked and the layout chosen hold until the program is closed, but will not come back next time.</translation>
    </message>
    <message>
        <source>Русская</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>Немецкая</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Французская</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Английская&#xa0;(UK)</source>
        <translation>English&#xa0;(UK)</translation>
    </message>
    <message>
        <source>Английская&#xa0;(US)</source>
        <translation>English&#xa0;(US)</translation>
    </message>
    <message>
        <source>Только символы ASCII</source>
        <translation>ASCII characters only</translation>
    </message>
    <message>
        <source>Только раскладка %1</source>
        <translation>Layout %1 only</translation>
    </message>
    <message>
        <source>Запись строки %1…</source>
        <translation>Writing string %1…</translation>
    </message>
    <message>
        <source>Использование: vantrel [ПАРАМЕТР]...
Открывает окно для записи трёх строк в устройство Vantrel.

      --language=ЯЗЫК  язык окна: ru (русский) или en (английский); без
                       параметра — русский, если он первый среди языков
                       системы или язык не задан, иначе английский
      --help           показать эту справку и выйти
      --version        показать версию и выйти
</source>
        <translation>Usage: vantrel [OPTION]...
Opens the window that writes the three strings of the Vantrel device.

      --language=LANG  the window's language: ru (Russian) or en (English);
                       without it, Russian when Russian comes first among the
                       system's languages or none is set, English otherwise
      --help           display this help and exit
      --version        output version information and exit
</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1»</source>
        <translation>unknown option '%1'</translation>
    </message>
    <message>
        <source>лишний аргумент «%1»</source>
        <translation>extra argument '%1'</translation>
    </message>
    <message>
        <source>язык окна может быть ru или en: «%1»</source>
        <translation>the window's language can be ru or en: '%1'</translation>
    </message>
    <message>
        <source>vantrel: %1; справка: vantrel --help</source>
        <translation>vantrel: %1; see vantrel --help</translation>
    </message>
    <message>
        <source>Подключиться к устройству Vantrel</source>
        <translation>Connect to the Vantrel device</translation>
    </message>
    <message>
        <source>Отобразить значения строк</source>
        <translation>Show the strings</translation>
    </message>
    <message>
        <source>Проверить устройство…</source>
        <translation>Check the device…</translation>
    </message>
    <message>
        <source>Показывает, что набирает устройство, и сравнивает это со строками окна</source>
        <translation>Shows what the device types and compares it with the window’s strings</translation>
    </message>
    <message>
        <source>Сайт Vantrel</source>
        <translation>Vantrel website</translation>
    </message>
    <message>
        <source>Строка 1 (однократное нажатие)</source>
        <translation>String 1 (one press)</translation>
    </message>
    <message>
        <source>Строка 2 (двойное нажатие)</source>
        <translation>String 2 (two presses)</translation>
    </message>
    <message>
        <source>Строка 3 (тройное нажатие)</source>
        <translation>String 3 (three presses)</translation>
    </message>
    <message>
        <source>Устройство набирает эту строку, когда его кнопку нажимают один раз</source>
        <translation>The device types this string when its button is pressed once</translation>
    </message>
    <message>
        <source>Устройство набирает эту строку, когда его кнопку нажимают два раза</source>
        <translation>The device types this string when its button is pressed twice</translation>
    </message>
    <message>
        <source>Устройство набирает эту строку, когда его кнопку нажимают три раза</source>
        <translation>The device types this string when its button is pressed three times</translation>
    </message>
    <message>
        <source>Auto, строка %1</source>
        <translation>Auto, string %1</translation>
    </message>
    <message>
        <source>Заменяет строку %1 случайными символами</source>
        <translation>Replaces string %1 with random characters</translation>
    </message>
    <message>
        <source>+ Enter в конце</source>
        <translation>+ Enter at end</translation>
    </message>
    <message>
        <source>%1 строки %2</source>
        <translation>%1, string %2</translation>
    </message>
    <message>
        <source>Записать строку %1</source>
        <translation>Write string %1</translation>
    </message>
    <message>
        <source>Раскладка компьютера:</source>
        <translation>Computer’s layout:</translation>
    </message>
    <message>
        <source>Раскладка компьютера</source>
        <translation>Computer’s layout</translation>
    </message>
    <message>
        <source>Раскладка, включённая на компьютере, где устройство набирает строки</source>
        <translation>The layout that is on where the device types its strings</translation>
    </message>
    <message>
        <source>строка %1, %2-й символ «%3»</source>
        <translation>string %1, character %2 “%3”</translation>
    </message>
    <message>
        <source>строка %1, %2-й символ</source>
        <translation>string %1, character %2</translation>
    </message>
    <message>
        <source>: похоже, включена русская раскладка, а выбрана «%1»</source>
        <translation>: the Russian layout seems to be on, and “%1” is chosen</translation>
    </message>
    <message>
        <source>: похоже, включена английская раскладка, а выбрана «%1»</source>
        <translation>: the English layout seems to be on, and “%1” is chosen</translation>
    </message>
    <message>
        <source>: такого символа нет на клавиатуре US</source>
        <translation>: a US keyboard has no such character</translation>
    </message>
    <message>
        <source>: устройство не наберёт его на этой раскладке, AltGr оно не нажимает</source>
        <translation>: the device cannot type it on this layout; it does not press AltGr</translation>
    </message>
    <message>
        <source>строка %1 обрезана: символов вставлено %2, поместилось %3</source>
        <translation>string %1 cut: %2 characters pasted, %3 fitted</translation>
    </message>
</context>
</TS>
