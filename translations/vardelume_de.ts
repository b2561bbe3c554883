<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;vardelume --help&apos; for the options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plays the light characteristics of lighthouses, beacons and buoys as charts abbreviate them, the cardinal buoy lights and the port traffic signals, in a window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show these options and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgramFiles</name>
    <message>
        <source>vardelume: the lamp pictures and the help file were looked for in %1; missing there: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vardelume::HelpViewer</name>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vardelume Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
