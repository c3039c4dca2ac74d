<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>vantrel</name>
    <message>
        <source>Системе не хватает правила доступа к устройству. Установите пакет vantrel (или правило udev 70-vantrel.rules в /etc/udev/rules.d), затем отключите устройство и подключите его снова.</source>
        <translation>The system lacks an access rule for the device. Install the vantrel package (or the udev rule 70-vantrel.rules in /etc/udev/rules.d), then unplug the device and plug it in again.</translation>
    </message>
    <message>
        <source>Не удалось подготовить строку к записи</source>
        <translation>The string could not be prepared for writing</translation>
    </message>
    <message>
        <source>Нет доступа к устройству Vantrel.</source>
        <translation>No access to the Vantrel device.</translation>
    </message>
    <message>
        <source>Строка %1 успешно записана</source>
        <translation>String %1 written</translation>
    </message>
    <message>
        <source>Ошибка записи строки %1</source>
        <translation>Failed to write string %1</translation>
    </message>
    <message>
        <source>Vantrel не найдено.</source>
        <translation>Vantrel not found.</translation>
    </message>
    <message>
        <source>Vantrel подключено.</source>
        <translation>Vantrel connected.</translation>
    </message>
    <message>
        <source>Устройство подключено.</source>
        <translation>Device connected.</translation>
    </message>
    <message>
        <source>Устройство извлечено.</source>
        <translation>Device removed.</translation>
    </message>
    <message>
        <source>Windows не дала открыть устройство: его держит другая программа или закрывают правила этого компьютера. Закройте программы, которые работают с устройством, затем отключите устройство и подключите его снова.</source>
        <translation>Windows did not let the device be opened: another program holds it, or this computer&apos;s policy closes it. Close the programs that work with the device, then unplug it and plug it in again.</translation>
    </message>
    <message>
        <source>устройство не найдено</source>
        <translation>device not found</translation>
    </message>
    <message>
        <source>это устройство не принимает строки</source>
        <translation>this device takes no strings</translation>
    </message>
    <message>
        <source>устройство не может набрать символ в позиции %1</source>
        <translation>the device cannot type the character at position %1</translation>
    </message>
    <message>
        <source>строка длиннее 148 символов</source>
        <translation>the string is longer than 148 characters</translation>
    </message>
    <message>
        <source>нет доступа к устройству</source>
        <translation>no access to the device</translation>
    </message>
    <message>
        <source>устройство не приняло строку</source>
        <translation>the device did not take the string</translation>
    </message>
    <message>
        <source>устройство приняло только часть строки</source>
        <translation>the device took only part of the string</translation>
    </message>
    <message>
        <source>устройство извлечено до записи</source>
        <translation>the device was removed before the write</translation>
    </message>
    <message>
        <source>устройство извлечено во время записи, строка записана не вся</source>
        <translation>the device was removed during the write; the string is written only in part</translation>
    </message>
    <message>
        <source>запись прервана, строка не записана</source>
        <translation>write interrupted, the string was not written</translation>
    </message>
    <message>
        <source>запись прервана, в устройстве часть строки</source>
        <translation>write interrupted; the device holds part of the string</translation>
    </message>
    <message>
        <source>у него нет HID-отчёта для записи</source>
        <translation>it has no HID report to write with</translation>
    </message>
    <message>
        <source>отклонён отчёт %1 из %2</source>
        <translation>report %1 of %2 refused</translation>
    </message>
    <message>
        <source>на отчёте %1 из %2</source>
        <translation>at report %1 of %2</translation>
    </message>
    <message>
        <source>после отчёта %1 из %2</source>
        <translation>after report %1 of %2</translation>
    </message>
</context>
</TS>
