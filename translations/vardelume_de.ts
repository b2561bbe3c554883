<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutForm</name>
    <message>
        <source>© 2026 Tarrowby</source>
        <translation>© 2026 Tarrowby</translation>
    </message>
    <message>
        <source>Programmed by Morwen Askew</source>
        <translation>Programmiert von Morwen Askew</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;vardelume --help&apos; for the options.</source>
        <translation>„vardelume --help“ zeigt die Optionen.</translation>
    </message>
    <message>
        <source>Plays the light characteristics of lighthouses, beacons and buoys as charts abbreviate them, the cardinal buoy lights and the port traffic signals, in a window.</source>
        <translation>Zeigt in einem Fenster die Kennungen der Leuchtfeuer, Baken und Tonnen, wie die Seekarte sie abkürzt, die Feuer der Kardinaltonnen und die Signale der Hafenverkehrsregelung.</translation>
    </message>
    <message>
        <source>Show these options and exit.</source>
        <translation>Diese Optionen zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>Explain a chart entry, such as &quot;Fl(2)W.10s&quot;: its INT 1 form, its reading in words and its phases, one per line.</source>
        <translation>Einen Karteneintrag wie „Fl(2)W.10s“ erklären: seine Form nach INT 1, seine Bedeutung in Worten und seine Phasen, eine je Zeile.</translation>
    </message>
    <message>
        <source>entry</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>With --explain: one JSON object.</source>
        <translation>Mit --explain: ein JSON-Objekt.</translation>
    </message>
    <message>
        <source>--explain needs a chart entry, such as --explain &quot;Fl(2)W.10s&quot;</source>
        <translation>--explain braucht einen Karteneintrag, etwa --explain "Fl(2)W.10s"</translation>
    </message>
    <message>
        <source>--json goes with --explain ENTRY.</source>
        <translation>--json gehört zu --explain EINTRAG.</translation>
    </message>
</context>
<context>
    <name>LegalsForm</name>
    <message>
        <source>This program is free software: it may be copied, changed and passed on under the terms of the GNU General Public License, version 3 or any later version. It is supplied as it is, without warranty of any kind, and is used at the user&apos;s own risk.</source>
        <translation>Dieses Programm ist freie Software: Es darf nach der GNU General Public License, Version 3 oder später, kopiert, verändert und weitergegeben werden. Es kommt ohne jede Gewährleistung; die Nutzung geschieht auf eigene Gefahr.</translation>
    </message>
    <message>
        <source>© 2026 Tarrowby Software</source>
        <translation>© 2026 Tarrowby Software</translation>
    </message>
</context>
<context>
    <name>ProgramFiles</name>
    <message>
        <source>vardelume: the lamp pictures and the help file were looked for in %1; missing there: %2</source>
        <translation>vardelume: Die Lampenbilder und die Hilfedatei wurden in %1 gesucht; dort fehlen: %2</translation>
    </message>
</context>
<context>
    <name>vardelume::HelpViewer</name>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Vardelume Help</source>
        <translation>Vardelume-Hilfe</translation>
    </message>
    <message>
        <source>The help file %1 could not be found.</source>
        <translation>Die Hilfedatei %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The help file %1 could not be read.</source>
        <translation>Die Hilfedatei %1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The help file %1 has no contents page.</source>
        <translation>Die Hilfedatei %1 hat keine Inhaltsseite.</translation>
    </message>
</context>
</TS>
