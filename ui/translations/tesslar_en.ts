<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CommandTexts</name>
    <message numerus="yes">
        <source>%n cop record(s) in this file cannot be shown and will be dropped by Save.</source>
        <translation>
            <numerusform>%n cop record in this file cannot be shown and will be dropped by Save.</numerusform>
            <numerusform>%n cop records in this file cannot be shown and will be dropped by Save.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s) that make no whole record.</source>
        <translation>
            <numerusform>%n byte that makes no whole record.</numerusform>
            <numerusform>%n bytes that make no whole record.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Its header counts %n record(s); it holds %1.</source>
        <extracomment>%n is the count the file&apos;s header gives, %1 the records the file holds.</extracomment>
        <translation>
            <numerusform>Its header counts %n record; it holds %1.</numerusform>
            <numerusform>Its header counts %n records; it holds %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %1: %n cop(s)</source>
        <translation>
            <numerusform>Saved %1: %n cop</numerusform>
            <numerusform>Saved %1: %n cops</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UiTexts</name>
    <message numerus="yes">
        <source>%n cop(s)</source>
        <translation>
            <numerusform>%n cop</numerusform>
            <numerusform>%n cops</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n slot(s) selected, with %1</source>
        <translation>
            <numerusform>%n slot selected, with %1</numerusform>
            <numerusform>%n slots selected, with %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VersionTexts</name>
    <message numerus="yes">
        <source>Restore would change %n slot(s) of the shown track:</source>
        <translation>
            <numerusform>Restore would change %n slot of the shown track:</numerusform>
            <numerusform>Restore would change %n slots of the shown track:</numerusform>
        </translation>
    </message>
</context>
</TS>
