<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>CommandTexts</name>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>The path to the game directory is not set! Set it now?</source>
        <translation>Путь к директории с игрой не задан! Указать сейчас?</translation>
    </message>
    <message>
        <source>The path to the game directory is wrong! Set it now?</source>
        <translation>Путь к директории с игрой задан не верно! Указать сейчас?</translation>
    </message>
    <message>
        <source>File cannot open!</source>
        <translation>File cannot open!</translation>
    </message>
    <message>
        <source>File: &apos;%1&apos; - not found!
Create a new settings file for the track %2</source>
        <extracomment>%1 is the cop file&apos;s path, %2 the track&apos;s name.</extracomment>
        <translation>Файл: &apos;%1&apos; -  не найден!
 Создать новый файл настроек для трассы %2</translation>
    </message>
    <message numerus="yes">
        <source>%n cop record(s) in this file cannot be shown and will be dropped by Save.</source>
        <translation>
            <numerusform>%n запись в этом файле нельзя показать, и при сохранении она будет отброшена.</numerusform>
            <numerusform>%n записи в этом файле нельзя показать, и при сохранении они будут отброшены.</numerusform>
            <numerusform>%n записей в этом файле нельзя показать, и при сохранении они будут отброшены.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Сохранить изменения в %1?</translation>
    </message>
    <message>
        <source>cop at %1</source>
        <translation>машину на %1</translation>
    </message>
    <message>
        <source>removal at %1</source>
        <translation>удаление на %1</translation>
    </message>
    <message>
        <source>cycle at %1</source>
        <translation>смену на %1</translation>
    </message>
    <message>
        <source>nudge at %1</source>
        <translation>сдвиг на %1</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
</context>
</TS>
