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
    <name>Coast</name>
    <message>
        <source>a ring is longer than its cell</source>
        <translation>ein Ring ist länger als seine Zelle</translation>
    </message>
    <message>
        <source>a step of a ring is longer than the world</source>
        <translation>ein Schritt eines Rings ist länger als die Welt</translation>
    </message>
    <message>
        <source>a point lies outside its cell</source>
        <translation>ein Punkt liegt außerhalb seiner Zelle</translation>
    </message>
    <message>
        <source>its rings do not fill it</source>
        <translation>ihre Ringe füllen sie nicht aus</translation>
    </message>
    <message>
        <source>the coast file is larger than %1 MB</source>
        <translation>die Küstendatei ist größer als %1 MB</translation>
    </message>
    <message>
        <source>not a coast file</source>
        <translation>keine Küstendatei</translation>
    </message>
    <message>
        <source>the coast file&apos;s header cannot be read</source>
        <translation>der Kopf der Küstendatei lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>the coast file is damaged: its checksum does not match</source>
        <translation>die Küstendatei ist beschädigt: ihre Prüfsumme stimmt nicht</translation>
    </message>
    <message>
        <source>the coast file&apos;s cells cannot be read</source>
        <translation>die Zellen der Küstendatei lassen sich nicht lesen</translation>
    </message>
    <message>
        <source>cell %1 of the coast file cannot be read</source>
        <translation>Zelle %1 der Küstendatei lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>the stored coast is missing</source>
        <translation>die gespeicherte Küste fehlt</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;vardelume --help&apos; for the options.</source>
        <translation>„vardelume --help“ zeigt die Optionen.</translation>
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
        <source>--explain needs a chart entry, such as --explain &quot;Fl(2)W.10s&quot;</source>
        <translation>--explain braucht einen Karteneintrag, etwa --explain &quot;Fl(2)W.10s&quot;</translation>
    </message>
    <message>
        <source>cannot read the position &apos;%1&apos;: write it as 50°08.3&apos;N 4°59.8&apos;W, 50 08.3N 004 59.8W or 50.138 -4.997</source>
        <translation>die Position „%1“ ist nicht lesbar; Schreibweise: 50°08.3&apos;N 4°59.8&apos;W, 50 08.3N 004 59.8W oder 50.138 -4.997</translation>
    </message>
    <message>
        <source>With --explain: one JSON object; with --lights-from: a JSON array.</source>
        <translation>Mit --explain: ein JSON-Objekt; mit --lights-from: ein JSON-Array.</translation>
    </message>
    <message>
        <source>List every light whose range reaches a position, such as &quot;50°08.3&apos;N 4°59.8&apos;W&quot;, nearest first: bearing, distance, the colour seen and the entry.</source>
        <translation>Jedes Feuer auflisten, dessen Tragweite eine Position erreicht, etwa „50°08.3&apos;N 4°59.8&apos;W“, das nächste zuerst: Peilung, Abstand, die gesehene Farbe und der Eintrag.</translation>
    </message>
    <message>
        <source>position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>--lights-from needs a position, such as --lights-from &quot;50°08.3&apos;N 4°59.8&apos;W&quot;</source>
        <translation>--lights-from braucht eine Position, etwa --lights-from &quot;50°08.3&apos;N 4°59.8&apos;W&quot;</translation>
    </message>
    <message>
        <source>--explain and --lights-from go one at a time.</source>
        <translation>--explain und --lights-from gehen nur einzeln.</translation>
    </message>
    <message>
        <source>--json goes with --explain ENTRY or --lights-from POSITION.</source>
        <translation>--json gehört zu --explain EINTRAG oder --lights-from POSITION.</translation>
    </message>
    <message>
        <source>Plays the light characteristics of lighthouses, beacons and buoys as charts abbreviate them, in a window: the cardinal buoy lights, the port traffic signals, and a learning window with a night chart, chart entries played at chart rates with their reading in words, and a quiz on rhythms, marks and real lights. The quiz keeps your progress in quiz-progress.json in your data folder (~/.local/share/vardelume).</source>
        <translation>Spielt die Kennungen von Leuchttürmen, Baken und Tonnen, wie die Karten sie abkürzen, in einem Fenster: die Feuer der Kardinaltonnen, die Signale des Hafenverkehrs und ein Lernfenster mit Nachtkarte, mit Karteneinträgen, die in den Zeiten der Karte gespielt und in Worten gelesen werden, und mit einem Quiz zu Rhythmen, Zeichen und echten Feuern. Das Quiz speichert den Fortschritt in quiz-progress.json im Datenordner (~/.local/share/vardelume).</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is a FIFO or a device, not a file</source>
        <translation>es ist ein FIFO oder ein Gerät, keine Datei</translation>
    </message>
    <message>
        <source>it is over %1 MB</source>
        <translation>sie ist größer als %1 MB</translation>
    </message>
    <message>
        <source>vardelume: the settings are not read nor kept this run: %1</source>
        <translation>vardelume: die Einstellungen werden in diesem Lauf weder gelesen noch gespeichert: %1</translation>
    </message>
    <message>
        <source>vardelume: the trainer&apos;s window needs a graphical session (X11 or Wayland), and none is here; without one, --help, --explain ENTRY and --lights-from POSITION answer on this terminal</source>
        <translation>vardelume: das Fenster des Trainers braucht eine grafische Sitzung (X11 oder Wayland), und hier ist keine; ohne sie antworten --help, --explain EINTRAG und --lights-from POSITION in diesem Terminal</translation>
    </message>
    <message>
        <source>--eye-height and --visibility go with --lights-from POSITION.</source>
        <translation>--eye-height und --visibility gehören zu --lights-from POSITION.</translation>
    </message>
    <message>
        <source>the height of eye &apos;%1&apos; is no height: give metres from 0 to 200</source>
        <translation>die Augeshöhe „%1“ ist keine Höhe: Meter von 0 bis 200 angeben</translation>
    </message>
    <message>
        <source>the visibility &apos;%1&apos; is no visibility: give nautical miles above 0, up to 100</source>
        <translation>die Sicht „%1“ ist keine Sicht: Seemeilen über 0 bis 100 angeben</translation>
    </message>
    <message>
        <source>With --lights-from: the height of eye in metres (3 when only --visibility is given); each light then gives its geographic and luminous ranges and whether it is seen or below the horizon.</source>
        <translation>Mit --lights-from: die Augeshöhe in Metern (3, wenn nur --visibility angegeben ist); jedes Feuer nennt dann seine geographische Sichtweite und seine Tragweite und ob es gesehen wird oder unter der Kimm liegt.</translation>
    </message>
    <message>
        <source>metres</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>With --lights-from: the meteorological visibility in nautical miles (10, the nominal, when only --eye-height is given); lights beyond their luminous range are not listed.</source>
        <translation>Mit --lights-from: die meteorologische Sicht in Seemeilen (10, die Sicht der Nenntragweite, wenn nur --eye-height angegeben ist); Feuer jenseits ihrer Tragweite werden nicht aufgeführt.</translation>
    </message>
    <message>
        <source>miles</source>
        <translation>Seemeilen</translation>
    </message>
    <message>
        <source>cannot read the lights of &apos;%1&apos;: %2</source>
        <translation>die Feuer von „%1“ lassen sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>With --lights-from or --night-chart: the lights to read, in place of those carried in the program: a list of lights (CSV), an OpenStreetMap file (Overpass JSON, OSM XML or PBF), an ENC cell or a folder of cells.</source>
        <translation>Mit --lights-from oder --night-chart: die zu lesenden Feuer statt der mitgelieferten: ein Leuchtfeuerverzeichnis (CSV), eine OpenStreetMap-Datei (Overpass-JSON, OSM-XML oder PBF), eine ENC-Zelle oder ein Ordner mit Zellen.</translation>
    </message>
    <message>
        <source>Open the night chart: the coast with every light flashing at its place (with --list, the lights of that file).</source>
        <translation>Die Nachtkarte öffnen: die Küste mit jedem Feuer an seinem Ort in seiner Kennung (mit --list die Feuer dieser Datei).</translation>
    </message>
    <message>
        <source>--list goes with --lights-from POSITION or --night-chart.</source>
        <translation>--list gehört zu --lights-from POSITION oder --night-chart.</translation>
    </message>
</context>
<context>
    <name>InputFile</name>
    <message>
        <source>there is no such file</source>
        <translation>diese Datei gibt es nicht</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is not a regular file (a pipe or a device)</source>
        <translation>es ist keine gewöhnliche Datei (eine Pipe oder ein Gerät)</translation>
    </message>
    <message>
        <source>it cannot be read (no permission)</source>
        <translation>sie kann nicht gelesen werden (keine Berechtigung)</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>sie ist größer als %1 MB</translation>
    </message>
</context>
<context>
    <name>LegalsForm</name>
    <message>
        <source>© 2026 Tarrowby Software</source>
        <translation>© 2026 Tarrowby Software</translation>
    </message>
    <message>
        <source>This program is free software: it may be copied, changed and passed on under the terms of the GNU General Public License, version 3 or any later version. It is supplied as it is, without warranty of any kind, and is used at the user&apos;s own risk. Its lights of OpenStreetMap are © OpenStreetMap contributors, ODbL 1.0.</source>
        <translation>Dieses Programm ist freie Software: Es darf nach der GNU General Public License, Version 3 oder später, kopiert, verändert und weitergegeben werden. Es kommt ohne jede Gewährleistung; die Nutzung geschieht auf eigene Gefahr. Seine Feuer aus OpenStreetMap sind © OpenStreetMap-Mitwirkende, ODbL 1.0.</translation>
    </message>
</context>
<context>
    <name>LightDescription</name>
    <message>
        <source>white</source>
        <translation>weiß</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violett</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1: period %2 of %3</source>
        <translation>%1: Durchgang %2 von %3</translation>
    </message>
</context>
<context>
    <name>LightOrigin</name>
    <message>
        <source>© OpenStreetMap contributors, under the Open Database License (ODbL) 1.0</source>
        <translation>© OpenStreetMap-Mitwirkende, unter der Open Database License (ODbL) 1.0</translation>
    </message>
    <message>
        <source>a list of lights, number %1</source>
        <translation>ein Leuchtfeuerverzeichnis, Nummer %1</translation>
    </message>
    <message>
        <source>OpenStreetMap, %1</source>
        <translation>OpenStreetMap, %1</translation>
    </message>
    <message>
        <source>an ENC cell, feature %1</source>
        <translation>eine ENC-Zelle, Objekt %1</translation>
    </message>
</context>
<context>
    <name>LightsFile</name>
    <message>
        <source>it holds no light</source>
        <translation>sie enthält kein Feuer</translation>
    </message>
    <message>
        <source>it holds no light that reads (%1)</source>
        <translation>sie enthält kein lesbares Feuer (%1)</translation>
    </message>
    <message>
        <source>it is a folder that holds no ENC cell</source>
        <translation>es ist ein Ordner ohne ENC-Zelle</translation>
    </message>
    <message>
        <source>it is neither a list of lights (CSV with the columns name and characteristic), an OpenStreetMap file (Overpass JSON, OSM XML or PBF) nor an ENC cell</source>
        <translation>sie ist weder ein Leuchtfeuerverzeichnis (CSV mit den Spalten name und characteristic) noch eine OpenStreetMap-Datei (Overpass-JSON, OSM-XML oder PBF) noch eine ENC-Zelle</translation>
    </message>
</context>
<context>
    <name>ProgramFiles</name>
    <message>
        <source>vardelume: the lamp pictures and the help file belong in %1; missing there: %2</source>
        <translation>vardelume: die Lampenbilder und die Hilfedatei gehören nach %1; dort fehlen: %2</translation>
    </message>
    <message>
        <source>vardelume: the lamp pictures and the help file belong in %1, which does not exist, or beside the program in %2; missing: %3</source>
        <translation>vardelume: die Lampenbilder und die Hilfedatei gehören nach %1, das es nicht gibt, oder neben das Programm in %2; es fehlen: %3</translation>
    </message>
</context>
<context>
    <name>ShippedLights</name>
    <message>
        <source>List of Lights, Pub. 114 (a sample), US National Geospatial-Intelligence Agency; public domain</source>
        <translation>List of Lights, Pub. 114 (ein Auszug), US National Geospatial-Intelligence Agency; gemeinfrei</translation>
    </message>
    <message>
        <source>List of Lights, Pub. 114 (sample), and OpenStreetMap</source>
        <translation>List of Lights, Pub. 114 (Auszug), und OpenStreetMap</translation>
    </message>
</context>
<context>
    <name>vardelume::AboutForm</name>
    <message>
        <source>Legal notice</source>
        <translation>Rechtlicher Hinweis</translation>
    </message>
    <message>
        <source>Tarrowby emblem</source>
        <translation>Tarrowby-Emblem</translation>
    </message>
</context>
<context>
    <name>vardelume::CardinalPanel</name>
    <message>
        <source>North cardinal lamp</source>
        <translation>Feuer der Nord-Kardinaltonne</translation>
    </message>
    <message>
        <source>Plays the north cardinal light: quick or very quick flashes without a pause</source>
        <translation>Spielt das Feuer der Nord-Kardinaltonne: Funkelfeuer oder schnelles Funkelfeuer ohne Pause</translation>
    </message>
    <message>
        <source>East cardinal lamp</source>
        <translation>Feuer der Ost-Kardinaltonne</translation>
    </message>
    <message>
        <source>Plays the east cardinal light: groups of three quick or very quick flashes</source>
        <translation>Spielt das Feuer der Ost-Kardinaltonne: Funkelfeuer oder schnelles Funkelfeuer in Gruppen von drei</translation>
    </message>
    <message>
        <source>South cardinal lamp</source>
        <translation>Feuer der Süd-Kardinaltonne</translation>
    </message>
    <message>
        <source>Plays the south cardinal light: groups of six quick or very quick flashes and a long flash</source>
        <translation>Spielt das Feuer der Süd-Kardinaltonne: Funkelfeuer oder schnelles Funkelfeuer in Gruppen von sechs und ein Blink</translation>
    </message>
    <message>
        <source>West cardinal lamp</source>
        <translation>Feuer der West-Kardinaltonne</translation>
    </message>
    <message>
        <source>Plays the west cardinal light: groups of nine quick or very quick flashes</source>
        <translation>Spielt das Feuer der West-Kardinaltonne: Funkelfeuer oder schnelles Funkelfeuer in Gruppen von neun</translation>
    </message>
    <message>
        <source>Danger</source>
        <translation>Gefahrenstelle</translation>
    </message>
    <message>
        <source>Ends the trainer at once</source>
        <translation>Beendet den Trainer sofort</translation>
    </message>
    <message>
        <source>north</source>
        <translation>Nord</translation>
    </message>
    <message>
        <source>east</source>
        <translation>Ost</translation>
    </message>
    <message>
        <source>south</source>
        <translation>Süd</translation>
    </message>
    <message>
        <source>west</source>
        <translation>West</translation>
    </message>
    <message>
        <source>Topmark of the %1 buoy</source>
        <translation>Toppzeichen der %1-Tonne</translation>
    </message>
    <message>
        <source>Body of the %1 buoy</source>
        <translation>Körper der %1-Tonne</translation>
    </message>
</context>
<context>
    <name>vardelume::CharacteristicHint</name>
    <message>
        <source>This is not a light the trainer knows. It knows F, Oc, Iso, Fl, LFl, Q, VQ, UQ, IQ, IVQ, IUQ, Fl(n), Fl(n+m), Oc(n), Oc(n+m), Q(n), VQ(n), Mo(letter), FFl and Al.XY. The help (F1) tells more.</source>
        <translation>Dieses Feuer kennt der Trainer nicht. Er kennt F, Oc, Iso, Fl, LFl, Q, VQ, UQ, IQ, IVQ, IUQ, Fl(n), Fl(n+m), Oc(n), Oc(n+m), Q(n), VQ(n), Mo(Buchstabe), FFl und Al.XY. Mehr steht in der Hilfe (F1).</translation>
    </message>
    <message>
        <source>%1: colour and period go in their fields; Chart entries plays it as charted</source>
        <translation>%1: Farbe und Wiederkehr gehören in ihre Felder; die Ansicht Karteneinträge spielt es, wie die Karte es angibt</translation>
    </message>
    <message>
        <source>%1: not played in this window; Chart entries plays it as charted</source>
        <translation>%1: wird in diesem Fenster nicht gespielt; die Ansicht Karteneinträge spielt es, wie die Karte es angibt</translation>
    </message>
</context>
<context>
    <name>vardelume::ChartEntriesPage</name>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Chart entry</source>
        <translation>Karteneintrag</translation>
    </message>
    <message>
        <source>Plays the entry at chart rates (Enter)</source>
        <translation>Spielt den Eintrag in den Zeiten der Karte (Enter)</translation>
    </message>
    <message>
        <source>Stops the light (Escape)</source>
        <translation>Hält das Feuer an (Escape)</translation>
    </message>
    <message>
        <source>One period to scale</source>
        <translation>Eine Wiederkehr, maßstäblich</translation>
    </message>
    <message>
        <source>Chart lamp</source>
        <translation>Lampe des Karteneintrags</translation>
    </message>
    <message>
        <source>Type a charted light, such as Fl(2+1)G.10s.</source>
        <translation>Ein Feuer in der Schreibweise der Karte eingeben, etwa Fl(2+1)G.10s.</translation>
    </message>
    <message>
        <source>A racon answers on a radar screen; it shows no light.</source>
        <translation>Eine Racon antwortet auf dem Radarschirm; sie zeigt kein Licht.</translation>
    </message>
    <message>
        <source>One period, %1: %2</source>
        <translation>Eine Wiederkehr, %1: %2</translation>
    </message>
    <message>
        <source>A steady light: it has no period.</source>
        <translation>Ein Festfeuer: Es hat keine Wiederkehr.</translation>
    </message>
    <message>
        <source>A sector light: each colour is seen from its own bearings; the lamp shows the first.</source>
        <translation>Ein Sektorenfeuer: Jede Farbe ist aus ihren eigenen Peilungen zu sehen; die Lampe zeigt die erste.</translation>
    </message>
</context>
<context>
    <name>vardelume::ChartLampView</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
</context>
<context>
    <name>vardelume::ChartedLights</name>
    <message>
        <source>Phase details not read, timed by the rules: %1</source>
        <translation>Phasenangaben nicht gelesen, nach den Regeln getaktet: %1</translation>
    </message>
    <message>
        <source>&apos;?&apos; after a bearing read as &apos;°&apos; in the remarks</source>
        <translation>„?“ nach einer Peilung in den Bemerkungen als „°“ gelesen</translation>
    </message>
</context>
<context>
    <name>vardelume::Colours</name>
    <message>
        <source>white</source>
        <translation>weiß</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violett</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>amber</source>
        <translation>bernsteinfarben</translation>
    </message>
</context>
<context>
    <name>vardelume::Enc</name>
    <message>
        <source>the update %1 lies beside it, but update %2 is missing, so the updates cannot be applied in order</source>
        <translation>die Aktualisierung %1 liegt daneben, aber Aktualisierung %2 fehlt, daher lassen sich die Aktualisierungen nicht der Reihe nach anwenden</translation>
    </message>
    <message>
        <source>its update %1 cannot be read: %2</source>
        <translation>ihre Aktualisierung %1 lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>it is an update, not a base cell: open its .000 file</source>
        <translation>sie ist eine Aktualisierung, keine Basiszelle: öffnen Sie ihre .000-Datei</translation>
    </message>
    <message>
        <source>GDAL applied its updates up to number %1 of the %2 beside it</source>
        <translation>GDAL hat ihre Aktualisierungen bis Nummer %1 der %2 daneben liegenden angewandt</translation>
    </message>
    <message>
        <source>%1, update %2</source>
        <translation>%1, Aktualisierung %2</translation>
    </message>
    <message>
        <source>%1 does not read as an ENC cell: %2</source>
        <translation>%1 lässt sich nicht als ENC-Zelle lesen: %2</translation>
    </message>
    <message>
        <source>the folder holds updates but no base cell (.000)</source>
        <translation>der Ordner enthält Aktualisierungen, aber keine Basiszelle (.000)</translation>
    </message>
    <message>
        <source>the folder holds no cell (.000)</source>
        <translation>der Ordner enthält keine Zelle (.000)</translation>
    </message>
    <message>
        <source>ENC %1</source>
        <translation>ENC %1</translation>
    </message>
    <message>
        <source>leading light</source>
        <translation>Richtfeuer</translation>
    </message>
    <message>
        <source>aero light</source>
        <translation>Luftfahrtfeuer</translation>
    </message>
    <message>
        <source>air obstruction light</source>
        <translation>Luftfahrthindernisfeuer</translation>
    </message>
    <message>
        <source>fog detector light</source>
        <translation>Nebeldetektorfeuer</translation>
    </message>
    <message>
        <source>floodlight</source>
        <translation>Flutlicht</translation>
    </message>
    <message>
        <source>strip light</source>
        <translation>Lichtleiste</translation>
    </message>
    <message>
        <source>subsidiary light</source>
        <translation>Nebenfeuer</translation>
    </message>
    <message>
        <source>spotlight</source>
        <translation>Scheinwerfer</translation>
    </message>
    <message>
        <source>front light</source>
        <translation>Unterfeuer</translation>
    </message>
    <message>
        <source>rear light</source>
        <translation>Oberfeuer</translation>
    </message>
    <message>
        <source>lower light</source>
        <translation>unteres Feuer</translation>
    </message>
    <message>
        <source>upper light</source>
        <translation>oberes Feuer</translation>
    </message>
    <message>
        <source>moiré effect light</source>
        <translation>Moiré-Feuer</translation>
    </message>
    <message>
        <source>emergency light</source>
        <translation>Notfeuer</translation>
    </message>
    <message>
        <source>bearing light</source>
        <translation>Peilfeuer</translation>
    </message>
    <message>
        <source>high intensity</source>
        <translation>hohe Lichtstärke</translation>
    </message>
    <message>
        <source>low intensity</source>
        <translation>geringe Lichtstärke</translation>
    </message>
    <message>
        <source>faint</source>
        <translation>schwach</translation>
    </message>
    <message>
        <source>intensified</source>
        <translation>verstärkt</translation>
    </message>
    <message>
        <source>unintensified</source>
        <translation>nicht verstärkt</translation>
    </message>
    <message>
        <source>visibility deliberately restricted</source>
        <translation>Sichtbarkeit absichtlich eingeschränkt</translation>
    </message>
    <message>
        <source>obscured</source>
        <translation>verdeckt</translation>
    </message>
    <message>
        <source>partially obscured</source>
        <translation>teilweise verdeckt</translation>
    </message>
    <message>
        <source>shown by day</source>
        <translation>bei Tag gezeigt</translation>
    </message>
    <message>
        <source>shown in fog</source>
        <translation>bei Nebel gezeigt</translation>
    </message>
    <message>
        <source>occasional</source>
        <translation>zeitweise</translation>
    </message>
    <message>
        <source>disused</source>
        <translation>außer Betrieb</translation>
    </message>
    <message>
        <source>periodic or intermittent</source>
        <translation>periodisch oder zeitweilig</translation>
    </message>
    <message>
        <source>temporary</source>
        <translation>vorübergehend</translation>
    </message>
    <message>
        <source>private</source>
        <translation>privat</translation>
    </message>
    <message>
        <source>extinguished</source>
        <translation>gelöscht</translation>
    </message>
    <message>
        <source>synchronized</source>
        <translation>synchronisiert</translation>
    </message>
    <message>
        <source>unwatched</source>
        <translation>unbewacht</translation>
    </message>
    <message>
        <source>existence doubtful</source>
        <translation>Vorhandensein zweifelhaft</translation>
    </message>
    <message>
        <source>Obscured %1</source>
        <translation>Verdeckt %1</translation>
    </message>
    <message>
        <source>SIGSEQ=%1 (%2)</source>
        <translation>SIGSEQ=%1 (%2)</translation>
    </message>
    <message>
        <source>other lights at the place: %1</source>
        <translation>weitere Feuer am selben Ort: %1</translation>
    </message>
    <message>
        <source>%1 does not read: %2</source>
        <translation>%1 ist nicht lesbar: %2</translation>
    </message>
    <message>
        <source>Light at %1</source>
        <translation>Feuer bei %1</translation>
    </message>
    <message>
        <source>ENC %1 edition %2, update %3, by %4: shown for learning only, not for navigation</source>
        <translation>ENC %1, Ausgabe %2, Aktualisierung %3, von %4: nur zum Lernen gezeigt, nicht zur Navigation</translation>
    </message>
    <message>
        <source>not given</source>
        <translation>nicht angegeben</translation>
    </message>
    <message>
        <source>not in the S-57 catalogue</source>
        <translation>nicht im S-57-Katalog</translation>
    </message>
    <message>
        <source>Orientation %1°</source>
        <translation>Ausrichtung %1°</translation>
    </message>
    <message>
        <source>the other limit is missing</source>
        <translation>die andere Sektorgrenze fehlt</translation>
    </message>
    <message>
        <source>Fog signal</source>
        <translation>Nebelsignal</translation>
    </message>
    <message>
        <source>, every %1 s</source>
        <translation>, alle %1 s</translation>
    </message>
    <message>
        <source>Racon</source>
        <translation>Racon</translation>
    </message>
    <message>
        <source>Racon %1</source>
        <translation>Racon %1</translation>
    </message>
    <message>
        <source>GDAL: %1</source>
        <translation>GDAL: %1</translation>
    </message>
    <message>
        <source>agency %1</source>
        <translation>Herausgeber %1</translation>
    </message>
    <message>
        <source>GDAL&apos;s S-57 tables (s57objectclasses.csv, Debian&apos;s gdal-data) are not installed</source>
        <translation>die S-57-Tabellen von GDAL (s57objectclasses.csv, Debians gdal-data) sind nicht installiert</translation>
    </message>
    <message>
        <source>GDAL&apos;s S-57 driver does not open it</source>
        <translation>der S-57-Treiber von GDAL öffnet sie nicht</translation>
    </message>
    <message>
        <source>it has no data set identification (DSID)</source>
        <translation>sie hat keine Datensatzkennung (DSID)</translation>
    </message>
    <message>
        <source>GDAL cannot hold it in memory</source>
        <translation>GDAL kann sie nicht im Speicher halten</translation>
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
<context>
    <name>vardelume::InformationWindow</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Schließen (Escape)</translation>
    </message>
</context>
<context>
    <name>vardelume::LearningWindow</name>
    <message>
        <source>Vardelume Learning</source>
        <translation>Vardelume-Lernfenster</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Ansichten</translation>
    </message>
    <message>
        <source>Night chart</source>
        <translation>Nachtkarte</translation>
    </message>
    <message>
        <source>Chart entries</source>
        <translation>Karteneinträge</translation>
    </message>
    <message>
        <source>Quiz</source>
        <translation>Quiz</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Quiz lamp</source>
        <translation>Lampe des Quiz</translation>
    </message>
    <message>
        <source>Tone while lit</source>
        <translation>Ton, solange das Feuer leuchtet</translation>
    </message>
    <message>
        <source>A soft tone sounds while the lamp is lit, so that flashes can be counted by ear</source>
        <translation>Ein leiser Ton klingt, solange die Lampe leuchtet, damit sich die Blitze nach Gehör zählen lassen</translation>
    </message>
    <message>
        <source>No sound device answers: the tone is not heard</source>
        <translation>Kein Audiogerät antwortet: Der Ton ist nicht zu hören</translation>
    </message>
    <message>
        <source>Lookout</source>
        <translation>Ausguck</translation>
    </message>
</context>
<context>
    <name>vardelume::LegalsForm</name>
    <message>
        <source>Tarrowby ship</source>
        <translation>Tarrowby-Schiff</translation>
    </message>
    <message>
        <source>Red ensign</source>
        <translation>Rote Flagge (Red Ensign)</translation>
    </message>
</context>
<context>
    <name>vardelume::LightPane</name>
    <message>
        <source>none listed; taken as %1 M</source>
        <translation>nicht angegeben; angenommen %1 M</translation>
    </message>
    <message>
        <source>no vessel placed</source>
        <translation>kein Schiff gesetzt</translation>
    </message>
    <message>
        <source>bearing %1°, %2 M, %3</source>
        <translation>Peilung %1°, %2 M, %3</translation>
    </message>
    <message>
        <source>Selected light</source>
        <translation>Ausgewähltes Feuer</translation>
    </message>
    <message>
        <source>One period of the light</source>
        <translation>Eine Wiederkehr des Feuers</translation>
    </message>
    <message>
        <source>No light selected: click one, Tab through them or find one by name or number.</source>
        <translation>Kein Feuer ausgewählt: eines anklicken, mit Tab durchgehen oder nach Name oder Nummer suchen.</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>not listed</source>
        <translation>nicht angegeben</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>As listed</source>
        <translation>Laut Verzeichnis</translation>
    </message>
    <message>
        <source>INT 1</source>
        <translation>INT 1</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Bedeutung</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Feuerhöhe</translation>
    </message>
    <message>
        <source>Ranges</source>
        <translation>Tragweiten</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>Bauwerk</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>Bemerkungen</translation>
    </message>
    <message>
        <source>From the vessel</source>
        <translation>Vom Schiff aus</translation>
    </message>
    <message>
        <source>Read as</source>
        <translation>Gelesen als</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>A light in view: its name and light are hidden until the question is answered.</source>
        <translation>Ein Feuer in Sicht: Name und Kennung bleiben verborgen, bis die Frage beantwortet ist.</translation>
    </message>
    <message>
        <source>bearing %1°, %2 M</source>
        <translation>Peilung %1°, %2 M</translation>
    </message>
</context>
<context>
    <name>vardelume::LightsInViewModel</name>
    <message>
        <source>obscured</source>
        <translation>verdeckt</translation>
    </message>
    <message>
        <source>out of range</source>
        <translation>außer Tragweite</translation>
    </message>
    <message>
        <source>%1 M</source>
        <translation>%1 M</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Characteristic</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <source>Bearing</source>
        <translation>Peilung</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Colour seen</source>
        <translation>Gesehene Farbe</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>%1 seen</source>
        <translation>%1 zu sehen</translation>
    </message>
    <message>
        <source>; bearing %1 degrees, %2 nautical miles from the vessel; %3</source>
        <translation>; Peilung %1 Grad, %2 Seemeilen vom Schiff; %3</translation>
    </message>
    <message>
        <source>hidden until answered</source>
        <translation>verborgen bis zur Antwort</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>verborgen</translation>
    </message>
    <message>
        <source>A light in view, its name and light hidden until answered: bearing %1 degrees, %2 nautical miles from the vessel.</source>
        <translation>Ein Feuer in Sicht, Name und Kennung verborgen bis zur Antwort: Peilung %1 Grad, %2 Seemeilen vom Schiff.</translation>
    </message>
    <message>
        <source>A light in view, its name and light hidden until answered.</source>
        <translation>Ein Feuer in Sicht, Name und Kennung verborgen bis zur Antwort.</translation>
    </message>
</context>
<context>
    <name>vardelume::LightsReading</name>
    <message>
        <source>Reading the lights</source>
        <translation>Die Feuer werden gelesen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stops reading the file; the lights shown stay</source>
        <translation>Hört auf, die Datei zu lesen; die gezeigten Feuer bleiben</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>%1 wird gelesen …</translation>
    </message>
    <message>
        <source>it holds no light</source>
        <translation>sie enthält kein Feuer</translation>
    </message>
</context>
<context>
    <name>vardelume::Lookout</name>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>bearing %1</source>
        <translation>Peilung %1</translation>
    </message>
    <message>
        <source>%1 miles</source>
        <translation>%1 sm</translation>
    </message>
    <message>
        <source>below the horizon, its loom seen</source>
        <translation>unter der Kimm, Schein über der Kimm sichtbar</translation>
    </message>
    <message>
        <source>below the horizon</source>
        <translation>unter der Kimm</translation>
    </message>
    <message>
        <source>obscured</source>
        <translation>verdeckt</translation>
    </message>
</context>
<context>
    <name>vardelume::LookoutPage</name>
    <message>
        <source>Lookout</source>
        <translation>Ausguck</translation>
    </message>
    <message>
        <source>Lights in view from the lookout</source>
        <translation>Feuer in Sicht vom Ausguck</translation>
    </message>
    <message>
        <source>Each light the lookout sees, by bearing: its colour, rhythm, bearing and distance</source>
        <translation>Jedes Feuer, das der Ausguck sieht, nach Peilung: Farbe, Rhythmus, Peilung und Abstand</translation>
    </message>
    <message>
        <source>Light chosen</source>
        <translation>Gewähltes Feuer</translation>
    </message>
    <message>
        <source>Vessel position</source>
        <translation>Schiffsort</translation>
    </message>
    <message>
        <source>Vessel at, e.g. 50°18.9&apos;N 4°38.2&apos;W</source>
        <translation>Schiffsort, z. B. 50°18.9&apos;N 4°38.2&apos;W</translation>
    </message>
    <message>
        <source>Not a position: %1 (write it as 50°08.3&apos;N 4°59.8&apos;W or 50.138 -4.997)</source>
        <translation>Keine Position: %1 (Schreibweise: 50°08.3&apos;N 4°59.8&apos;W oder 50.138 -4.997)</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>Kurs</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Fahrt</translation>
    </message>
    <message>
        <source> kn</source>
        <translation> kn</translation>
    </message>
    <message>
        <source>Height of eye</source>
        <translation>Augeshöhe</translation>
    </message>
    <message>
        <source> m</source>
        <translation> m</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Sicht</translation>
    </message>
    <message>
        <source> M</source>
        <translation> M</translation>
    </message>
    <message>
        <source>Field of view</source>
        <translation>Blickfeld</translation>
    </message>
    <message>
        <source>90°</source>
        <translation>90°</translation>
    </message>
    <message>
        <source>180°</source>
        <translation>180°</translation>
    </message>
    <message>
        <source>All round</source>
        <translation>Rundum</translation>
    </message>
    <message>
        <source>&amp;Vessel at</source>
        <translation>&amp;Schiffsort</translation>
    </message>
    <message>
        <source>&amp;Heading</source>
        <translation>&amp;Kurs</translation>
    </message>
    <message>
        <source>&amp;Speed</source>
        <translation>&amp;Fahrt</translation>
    </message>
    <message>
        <source>&amp;Eye</source>
        <translation>&amp;Augeshöhe</translation>
    </message>
    <message>
        <source>V&amp;isibility</source>
        <translation>S&amp;icht</translation>
    </message>
    <message>
        <source>&amp;Field</source>
        <translation>&amp;Blickfeld</translation>
    </message>
    <message>
        <source>&amp;Under way</source>
        <translation>&amp;Unterwegs</translation>
    </message>
    <message>
        <source>The vessel runs on at her heading and speed; press again to pause</source>
        <translation>Das Schiff läuft mit Kurs und Fahrt weiter; erneut drücken zum Anhalten</translation>
    </message>
    <message>
        <source>Rate of the passage</source>
        <translation>Zeitraffer der Reise</translation>
    </message>
    <message>
        <source>Real time</source>
        <translation>Echtzeit</translation>
    </message>
    <message>
        <source>10 times</source>
        <translation>10-fach</translation>
    </message>
    <message>
        <source>60 times</source>
        <translation>60-fach</translation>
    </message>
    <message>
        <source>− 1 min</source>
        <translation>− 1 min</translation>
    </message>
    <message>
        <source>A minute back</source>
        <translation>Eine Minute zurück</translation>
    </message>
    <message>
        <source>+ 1 min</source>
        <translation>+ 1 min</translation>
    </message>
    <message>
        <source>A minute on</source>
        <translation>Eine Minute vor</translation>
    </message>
    <message>
        <source>&amp;Tone of the light chosen</source>
        <translation>&amp;Ton des gewählten Feuers</translation>
    </message>
    <message>
        <source>A soft tone sounds while the light chosen is lit, so that its flashes can be counted by ear</source>
        <translation>Ein leiser Ton klingt, solange das gewählte Feuer leuchtet, damit sich seine Blitze nach Gehör zählen lassen</translation>
    </message>
    <message>
        <source>&amp;Rate</source>
        <translation>&amp;Zeitraffer</translation>
    </message>
    <message>
        <source>No light in view from here tonight</source>
        <translation>Von hier aus ist heute Nacht kein Feuer in Sicht</translation>
    </message>
    <message>
        <source>Bearing %1</source>
        <translation>Peilung %1</translation>
    </message>
    <message>
        <source>%1: %2, %3, %4 miles</source>
        <translation>%1: %2, %3, %4 sm</translation>
    </message>
    <message>
        <source>, below the horizon: its loom is seen</source>
        <translation>, unter der Kimm: Sein Schein über der Kimm ist zu sehen</translation>
    </message>
</context>
<context>
    <name>vardelume::MainForm</name>
    <message>
        <source>Characteristic</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <source>Colour letters</source>
        <translation>Farbbuchstaben</translation>
    </message>
    <message>
        <source>Period in seconds</source>
        <translation>Wiederkehr in Sekunden</translation>
    </message>
    <message>
        <source>Repeat once</source>
        <translation>Einmal wiederholen</translation>
    </message>
    <message>
        <source>Repeat five times</source>
        <translation>Fünfmal wiederholen</translation>
    </message>
    <message>
        <source>Repeat ten times</source>
        <translation>Zehnmal wiederholen</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Lampe</translation>
    </message>
    <message>
        <source>Lamp light</source>
        <translation>Licht der Lampe</translation>
    </message>
    <message>
        <source>Lights</source>
        <translation>Feuer</translation>
    </message>
    <message>
        <source>The lights view: type a light and play it</source>
        <translation>Die Ansicht der Feuer: ein Feuer eingeben und spielen</translation>
    </message>
    <message>
        <source>Port traffic signals</source>
        <translation>Hafenverkehrssignale</translation>
    </message>
    <message>
        <source>Opens the port traffic signals</source>
        <translation>Öffnet die Hafenverkehrssignale</translation>
    </message>
    <message>
        <source>Cardinal buoy lights</source>
        <translation>Feuer der Kardinaltonnen</translation>
    </message>
    <message>
        <source>Opens the cardinal buoy lights</source>
        <translation>Öffnet die Feuer der Kardinaltonnen</translation>
    </message>
    <message>
        <source>Plays the light (Enter)</source>
        <translation>Spielt das Feuer (Eingabe)</translation>
    </message>
    <message>
        <source>Plays the light again</source>
        <translation>Spielt das Feuer noch einmal</translation>
    </message>
    <message>
        <source>Empties the fields</source>
        <translation>Leert die Felder</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Help (F1)</source>
        <translation>Hilfe (F1)</translation>
    </message>
    <message>
        <source>About Vardelume</source>
        <translation>Über Vardelume</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Exit (Ctrl+Q)</source>
        <translation>Beenden (Strg+Q)</translation>
    </message>
    <message>
        <source>Quiz and chart lights</source>
        <translation>Quiz und Kartenfeuer</translation>
    </message>
    <message>
        <source>Opens the learning window at the quiz; charted lights and the night chart are beside it</source>
        <translation>Öffnet das Lernfenster beim Quiz; Kartenfeuer und Nachtkarte liegen daneben</translation>
    </message>
</context>
<context>
    <name>vardelume::MarkPictureView</name>
    <message>
        <source>The mark to name</source>
        <translation>Das zu benennende Zeichen</translation>
    </message>
</context>
<context>
    <name>vardelume::Marks</name>
    <message>
        <source>North cardinal mark</source>
        <translation>Nord-Kardinalzeichen</translation>
    </message>
    <message>
        <source>two black cones, points up</source>
        <translation>zwei schwarze Kegel, Spitzen oben</translation>
    </message>
    <message>
        <source>black above yellow</source>
        <translation>schwarz über gelb</translation>
    </message>
    <message>
        <source>East cardinal mark</source>
        <translation>Ost-Kardinalzeichen</translation>
    </message>
    <message>
        <source>two black cones, base to base</source>
        <translation>zwei schwarze Kegel, Spitzen voneinander weg</translation>
    </message>
    <message>
        <source>black with a broad yellow band</source>
        <translation>schwarz mit breitem gelbem Band</translation>
    </message>
    <message>
        <source>South cardinal mark</source>
        <translation>Süd-Kardinalzeichen</translation>
    </message>
    <message>
        <source>two black cones, points down</source>
        <translation>zwei schwarze Kegel, Spitzen unten</translation>
    </message>
    <message>
        <source>yellow above black</source>
        <translation>gelb über schwarz</translation>
    </message>
    <message>
        <source>West cardinal mark</source>
        <translation>West-Kardinalzeichen</translation>
    </message>
    <message>
        <source>two black cones, point to point</source>
        <translation>zwei schwarze Kegel, Spitzen zueinander</translation>
    </message>
    <message>
        <source>yellow with a broad black band</source>
        <translation>gelb mit breitem schwarzem Band</translation>
    </message>
    <message>
        <source>Port lateral mark</source>
        <translation>Backbord-Lateralzeichen</translation>
    </message>
    <message>
        <source>a red can</source>
        <translation>roter Zylinder</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>Starboard lateral mark</source>
        <translation>Steuerbord-Lateralzeichen</translation>
    </message>
    <message>
        <source>a green cone, point up</source>
        <translation>grüner Kegel, Spitze oben</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>a green can</source>
        <translation>grüner Zylinder</translation>
    </message>
    <message>
        <source>a red cone, point up</source>
        <translation>roter Kegel, Spitze oben</translation>
    </message>
    <message>
        <source>Preferred channel to starboard</source>
        <translation>Bevorzugtes Fahrwasser an Steuerbord</translation>
    </message>
    <message>
        <source>red with one broad green band</source>
        <translation>rot mit einem breiten grünen Band</translation>
    </message>
    <message>
        <source>Preferred channel to port</source>
        <translation>Bevorzugtes Fahrwasser an Backbord</translation>
    </message>
    <message>
        <source>green with one broad red band</source>
        <translation>grün mit einem breiten roten Band</translation>
    </message>
    <message>
        <source>Isolated danger mark</source>
        <translation>Einzelgefahrenzeichen</translation>
    </message>
    <message>
        <source>two black spheres</source>
        <translation>zwei schwarze Bälle</translation>
    </message>
    <message>
        <source>black with one or more broad red bands</source>
        <translation>schwarz mit einem oder mehreren breiten roten Bändern</translation>
    </message>
    <message>
        <source>Safe water mark</source>
        <translation>Ansteuerungszeichen</translation>
    </message>
    <message>
        <source>a red sphere</source>
        <translation>roter Ball</translation>
    </message>
    <message>
        <source>red and white vertical stripes</source>
        <translation>rot und weiß senkrecht gestreift</translation>
    </message>
    <message>
        <source>Special mark</source>
        <translation>Sonderzeichen</translation>
    </message>
    <message>
        <source>a yellow X</source>
        <translation>gelbes liegendes Kreuz</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>Emergency wreck marking buoy</source>
        <translation>Notfall-Wracktonne</translation>
    </message>
    <message>
        <source>an upright yellow cross</source>
        <translation>gelbes stehendes Kreuz</translation>
    </message>
    <message>
        <source>blue and yellow vertical stripes</source>
        <translation>blau und gelb senkrecht gestreift</translation>
    </message>
    <message>
        <source>IALA region A</source>
        <translation>IALA-Region A</translation>
    </message>
    <message>
        <source>IALA region B</source>
        <translation>IALA-Region B</translation>
    </message>
    <message>
        <source>both IALA regions</source>
        <translation>beide IALA-Regionen</translation>
    </message>
    <message>
        <source>Can buoy</source>
        <translation>Stumpftonne</translation>
    </message>
    <message>
        <source>Conical buoy</source>
        <translation>Spitztonne</translation>
    </message>
    <message>
        <source>Pillar buoy</source>
        <translation>Bakentonne</translation>
    </message>
    <message>
        <source>Spar buoy</source>
        <translation>Spierentonne</translation>
    </message>
    <message>
        <source>Spherical buoy</source>
        <translation>Kugeltonne</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <translation>%1, %2.</translation>
    </message>
    <message>
        <source>%1, %2; topmark %3.</source>
        <translation>%1, %2; Toppzeichen %3.</translation>
    </message>
</context>
<context>
    <name>vardelume::Mistakes</name>
    <message>
        <source>quick, 50 to 79 flashes a minute</source>
        <translation>Funkelfeuer mit 50 bis 79 Blitzen in der Minute</translation>
    </message>
    <message>
        <source>very quick, 80 to 159 flashes a minute</source>
        <translation>schnelles Funkelfeuer mit 80 bis 159 Blitzen in der Minute</translation>
    </message>
    <message>
        <source>ultra quick, 160 or more flashes a minute</source>
        <translation>Ultra-Funkelfeuer mit 160 oder mehr Blitzen in der Minute</translation>
    </message>
    <message>
        <source>flashing, fewer than 50 flashes a minute</source>
        <translation>Blitzfeuer mit weniger als 50 Blitzen in der Minute</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>The light is occulting: it is lit for longer than it is dark, and the dark is the eclipse.</source>
        <translation>Das Feuer ist ein unterbrochenes Feuer: Es ist länger hell als dunkel, und das Dunkel ist die Verdunkelung.</translation>
    </message>
    <message>
        <source>The light is flashing: it is dark for longer than it is lit, and the light is the flash.</source>
        <translation>Das Feuer ist ein Blitzfeuer: Es ist länger dunkel als hell, und das Licht ist der Blitz.</translation>
    </message>
    <message>
        <source>The light is isophase: lit and dark for equal lengths.</source>
        <translation>Das Feuer ist ein Gleichtaktfeuer: gleich lange hell und dunkel.</translation>
    </message>
    <message>
        <source>The light is not isophase: its light and dark are of different lengths.</source>
        <translation>Das Feuer ist kein Gleichtaktfeuer: Hell und Dunkel sind verschieden lang.</translation>
    </message>
    <message>
        <source>The flash is long: a long flash lasts at least 2 seconds.</source>
        <translation>Der Blitz ist lang: Ein langer Blitz (Blink) dauert mindestens 2 Sekunden.</translation>
    </message>
    <message>
        <source>The flash is short: a long flash would last at least 2 seconds.</source>
        <translation>Der Blitz ist kurz: Ein langer Blitz (Blink) dauert mindestens 2 Sekunden.</translation>
    </message>
    <message>
        <source>This is a radar beacon (racon), seen on a radar screen, not a light.</source>
        <translation>Dies ist eine Radarbake (Racon), zu sehen auf dem Radarschirm, kein Feuer.</translation>
    </message>
    <message>
        <source>This is a light, not a radar beacon.</source>
        <translation>Dies ist ein Feuer, keine Radarbake.</translation>
    </message>
    <message>
        <source>The racon answers with %1, not %2.</source>
        <translation>Die Racon antwortet mit %1, nicht %2.</translation>
    </message>
    <message>
        <source>The light changes colour within its period: it is alternating.</source>
        <translation>Das Feuer wechselt innerhalb seiner Wiederkehr die Farbe: Es ist ein Wechselfeuer.</translation>
    </message>
    <message>
        <source>The light keeps one colour: it is not alternating.</source>
        <translation>Das Feuer behält eine Farbe: Es ist kein Wechselfeuer.</translation>
    </message>
    <message>
        <source>The rate: this light is %1, not %2.</source>
        <translation>Die Blitzfolge: Dies ist ein %1, kein %2.</translation>
    </message>
    <message>
        <source>The quick flashes are interrupted by a long eclipse every period.</source>
        <translation>Die Funkelblitze werden in jeder Wiederkehr von einer langen Verdunkelung unterbrochen.</translation>
    </message>
    <message>
        <source>The quick flashes go on without a long eclipse.</source>
        <translation>Die Funkelblitze laufen ohne lange Verdunkelung durch.</translation>
    </message>
    <message>
        <source>This light is %1, not %2.</source>
        <translation>Dies ist ein %1, kein %2.</translation>
    </message>
    <message>
        <source>The long flash: each group ends with a long flash of 2 seconds.</source>
        <translation>Der lange Blitz: Jede Gruppe endet mit einem langen Blitz von 2 Sekunden.</translation>
    </message>
    <message>
        <source>There is no long flash after the group.</source>
        <translation>Nach der Gruppe folgt kein langer Blitz.</translation>
    </message>
    <message>
        <source>The Morse letter is %1, not %2.</source>
        <translation>Der Morsebuchstabe ist %1, nicht %2.</translation>
    </message>
    <message>
        <source>The count: the eclipses come singly, not in groups.</source>
        <translation>Die Anzahl: Die Verdunkelungen kommen einzeln, nicht in Gruppen.</translation>
    </message>
    <message>
        <source>The count: the flashes come singly, not in groups.</source>
        <translation>Die Anzahl: Die Blitze kommen einzeln, nicht in Gruppen.</translation>
    </message>
    <message>
        <source>The count: the groups are %1, not %2.</source>
        <translation>Die Anzahl: Die Gruppen sind %1, nicht %2.</translation>
    </message>
    <message>
        <source>The count: %1 eclipses in each group, not %2.</source>
        <translation>Die Anzahl: %1 Verdunkelungen in jeder Gruppe, nicht %2.</translation>
    </message>
    <message>
        <source>The count: %1 flashes in each group, not %2.</source>
        <translation>Die Anzahl: %1 Blitze in jeder Gruppe, nicht %2.</translation>
    </message>
    <message>
        <source>The colours: it alternates %1, not %2.</source>
        <translation>Die Farben: Es wechselt zwischen %1, nicht zwischen %2.</translation>
    </message>
    <message>
        <source>The colour: %1, not %2.</source>
        <translation>Die Farbe: %1, nicht %2.</translation>
    </message>
    <message>
        <source>The period: %1 seconds, not %2.</source>
        <translation>Die Wiederkehr: %1 Sekunden, nicht %2.</translation>
    </message>
    <message>
        <source>In %1, %2 is shown by the %3.</source>
        <translation>%2 in der Farbe %1 ist die Kennung von: %3.</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source> or the </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>pillar or spar</source>
        <translation>Baken- oder Spierentonne</translation>
    </message>
    <message>
        <source>can, pillar or spar</source>
        <translation>Stumpf-, Baken- oder Spierentonne</translation>
    </message>
    <message>
        <source>conical, pillar or spar</source>
        <translation>Spitz-, Baken- oder Spierentonne</translation>
    </message>
    <message>
        <source>spherical, pillar or spar</source>
        <translation>Kugel-, Baken- oder Spierentonne</translation>
    </message>
    <message>
        <source>any shape that does not conflict with other marks</source>
        <translation>jede Form, die nicht mit anderen Zeichen verwechselt werden kann</translation>
    </message>
    <message>
        <source>%1: topmark %2; %3.</source>
        <translation>%1: Toppzeichen %2; %3.</translation>
    </message>
    <message>
        <source>%1: topmark %2; %3; %4.</source>
        <translation>%1: Toppzeichen %2; %3; %4.</translation>
    </message>
    <message>
        <source>The lamps: %1, not %2.</source>
        <translation>Die Feuer: %1, nicht %2.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>The colour: the %1 shows blue and yellow in turn, not %2.</source>
        <translation>Die Farbe: %1 zeigt Blau und Gelb im Wechsel, nicht %2.</translation>
    </message>
    <message>
        <source>The colour: the %1 shows %2, not %3.</source>
        <translation>Die Farbe: %1 zeigt %2, nicht %3.</translation>
    </message>
    <message>
        <source>The period: the %1 shows %2 every %3 seconds, not every %4.</source>
        <translation>Die Wiederkehr: %1 zeigt %2 alle %3 Sekunden, nicht alle %4.</translation>
    </message>
    <message>
        <source>The group: the %1 shows any rhythm but Fl(2+1), which marks a preferred channel.</source>
        <translation>Die Gruppe: %1 zeigt jede Taktung außer Fl(2+1), die ein bevorzugtes Fahrwasser bezeichnet.</translation>
    </message>
    <message>
        <source>The group: the %1 shows Fl(2+1), a group of two flashes and one, not %2.</source>
        <translation>Die Gruppe: %1 zeigt Fl(2+1), eine Gruppe aus zwei Blitzen und einem, nicht %2.</translation>
    </message>
    <message>
        <source>The rhythm: %1 is the rhythm of the %2, which a special mark never shows.</source>
        <translation>Die Taktung: %1 ist die Taktung von %2, die ein Sonderzeichen nie zeigt.</translation>
    </message>
    <message>
        <source>The rhythm: the %1 shows %2, not %3.</source>
        <translation>Die Taktung: %1 zeigt %2, nicht %3.</translation>
    </message>
    <message>
        <source>%1 lamps one above the other</source>
        <translation>%1 Feuer übereinander</translation>
    </message>
    <message>
        <source>%1 lamps side by side</source>
        <translation>%1 Feuer nebeneinander</translation>
    </message>
    <message>
        <source>%1 lamps in a triangle</source>
        <translation>%1 Feuer im Dreieck</translation>
    </message>
    <message>
        <source>one lamp</source>
        <translation>ein Feuer</translation>
    </message>
    <message>
        <source>%1 lamps</source>
        <translation>%1 Feuer</translation>
    </message>
</context>
<context>
    <name>vardelume::NightChartView</name>
    <message>
        <source>Night chart</source>
        <translation>Nachtkarte</translation>
    </message>
    <message numerus="yes">
        <source>centre %1, %n lights in view</source>
        <translation>
            <numerusform>Mitte %1, %n Feuer in Sicht</numerusform>
            <numerusform>Mitte %1, %n Feuer in Sicht</numerusform>
        </translation>
    </message>
    <message>
        <source>Tab walks the lights in view, the arrows pan, + and - zoom; Escape, F6 or Ctrl+Tab leave the chart.</source>
        <translation>Tab geht die Feuer in Sicht durch, die Pfeiltasten verschieben, + und - zoomen; Esc, F6 oder Strg+Tab verlassen die Karte.</translation>
    </message>
</context>
<context>
    <name>vardelume::NightChartWindow</name>
    <message>
        <source>Vardelume Night Chart</source>
        <translation>Vardelume-Nachtkarte</translation>
    </message>
    <message>
        <source>Night chart</source>
        <translation>Nachtkarte</translation>
    </message>
    <message>
        <source>Lights in view</source>
        <translation>Sichtbare Feuer</translation>
    </message>
    <message>
        <source>Each light in view: its name, characteristic, and from the vessel its bearing, distance and the colour seen</source>
        <translation>Jedes sichtbare Feuer: Name, Kennung und vom Schiff aus Peilung, Abstand und gesehene Farbe</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Find a light by name or number</source>
        <translation>Feuer nach Name oder Nummer suchen</translation>
    </message>
    <message>
        <source>Find a light</source>
        <translation>Feuer suchen</translation>
    </message>
    <message>
        <source>Vessel at, e.g. 50°08.3&apos;N 4°59.8&apos;W</source>
        <translation>Schiffsort, z. B. 50°08.3&apos;N 4°59.8&apos;W</translation>
    </message>
    <message>
        <source>Vessel position</source>
        <translation>Schiffsort</translation>
    </message>
    <message>
        <source>Type a position and press Enter, or Shift+click the chart, or drag the vessel</source>
        <translation>Position eingeben und Eingabe drücken, mit Umschalt+Klick in die Karte setzen oder das Schiff ziehen</translation>
    </message>
    <message>
        <source>From the vessel</source>
        <translation>Vom Schiff aus</translation>
    </message>
    <message>
        <source>Show only what the vessel sees (Ctrl+Shift+V)</source>
        <translation>Nur zeigen, was das Schiff sieht (Strg+Umschalt+V)</translation>
    </message>
    <message>
        <source>Ranges</source>
        <translation>Tragweiten</translation>
    </message>
    <message>
        <source>Draw each light&apos;s nominal ranges as rings (Ctrl+R)</source>
        <translation>Die Nenntragweiten jedes Feuers als Ringe zeichnen (Strg+R)</translation>
    </message>
    <message>
        <source>Whole coast</source>
        <translation>Ganze Küste</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Not a position: %1 (write it as 50°08.3&apos;N 4°59.8&apos;W or 50.138 -4.997)</source>
        <translation>Keine Position: %1 (Schreibweise: 50°08.3&apos;N 4°59.8&apos;W oder 50.138 -4.997)</translation>
    </message>
    <message>
        <source>Vessel at %1</source>
        <translation>Schiffsort %1</translation>
    </message>
    <message>
        <source>No light named or numbered &quot;%1&quot;</source>
        <translation>Kein Feuer mit Name oder Nummer „%1“</translation>
    </message>
    <message>
        <source>%1 of %2 lights found</source>
        <translation>Feuer %1 von %2 gefundenen</translation>
    </message>
    <message>
        <source>No light selected</source>
        <translation>Kein Feuer ausgewählt</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 lässt sich nicht lesen: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n light(s) from %1</source>
        <translation>
            <numerusform>%n Feuer aus %1</numerusform>
            <numerusform>%n Feuer aus %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Open lights…</source>
        <translation>Feuer öffnen…</translation>
    </message>
    <message>
        <source>Shows the lights of a file: a list of lights (CSV), an OpenStreetMap file (Overpass JSON, OSM XML or PBF) or an ENC cell (Ctrl+O)</source>
        <translation>Zeigt die Feuer einer Datei: ein Leuchtfeuerverzeichnis (CSV), eine OpenStreetMap-Datei (Overpass-JSON, OSM-XML oder PBF) oder eine ENC-Zelle (Strg+O)</translation>
    </message>
    <message>
        <source>Open lights</source>
        <translation>Feuer öffnen</translation>
    </message>
    <message>
        <source>Lights (*.csv *.json *.osm *.pbf *.000);;All files (*)</source>
        <translation>Feuer (*.csv *.json *.osm *.pbf *.000);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Shipped lights</source>
        <translation>Mitgelieferte Feuer</translation>
    </message>
    <message>
        <source>Shows again the lights that come with the program</source>
        <translation>Zeigt wieder die Feuer, die mit dem Programm kommen</translation>
    </message>
    <message numerus="yes">
        <source>%n light(s) of %1</source>
        <translation>
            <numerusform>%n Feuer aus %1</numerusform>
            <numerusform>%n Feuer aus %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n light(s) from %1: %2</source>
        <translation>
            <numerusform>%n Feuer aus %1: %2</numerusform>
            <numerusform>%n Feuer aus %1: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading %1 cancelled; the lights shown stay</source>
        <translation>Lesen von %1 abgebrochen; die gezeigten Feuer bleiben</translation>
    </message>
    <message>
        <source>No coast: %1</source>
        <translation>Keine Küste: %1</translation>
    </message>
</context>
<context>
    <name>vardelume::OpenSeaMap</name>
    <message>
        <source>its nodes are not in the file</source>
        <translation>seine Knoten stehen nicht in der Datei</translation>
    </message>
    <message>
        <source>its position does not read</source>
        <translation>seine Position ist nicht lesbar</translation>
    </message>
    <message>
        <source>%1: only nodes and ways are read</source>
        <translation>%1: nur Knoten und Wege werden gelesen</translation>
    </message>
    <message>
        <source>OpenStreetMap seamarks (OpenSeaMap)</source>
        <translation>OpenStreetMap-Seezeichen (OpenSeaMap)</translation>
    </message>
    <message>
        <source>it is not JSON: %1 at byte %2</source>
        <translation>sie ist kein JSON: %1 bei Byte %2</translation>
    </message>
    <message>
        <source>it is JSON, but not an Overpass export: it has no list of &quot;elements&quot;</source>
        <translation>sie ist JSON, aber kein Overpass-Export: Ihr fehlt die Liste „elements“</translation>
    </message>
    <message>
        <source>it is not OpenStreetMap data (Overpass JSON, OSM XML or PBF)</source>
        <translation>sie enthält keine OpenStreetMap-Daten (Overpass JSON, OSM XML oder PBF)</translation>
    </message>
</context>
<context>
    <name>vardelume::OsmFile</name>
    <message>
        <source>its position is not given</source>
        <translation>seine Position ist nicht angegeben</translation>
    </message>
    <message>
        <source>its nodes are not in the file</source>
        <translation>seine Knoten stehen nicht in der Datei</translation>
    </message>
    <message>
        <source>it does not read as OpenStreetMap data: %1</source>
        <translation>sie lässt sich nicht als OpenStreetMap-Daten lesen: %1</translation>
    </message>
</context>
<context>
    <name>vardelume::Outcome</name>
    <message>
        <source>Right: %1.</source>
        <translation>Richtig: %1.</translation>
    </message>
    <message>
        <source>Not %1: it is %2.</source>
        <translation>Nicht %1, sondern %2.</translation>
    </message>
    <message>
        <source>%1 (you said %2)</source>
        <translation>%1 (genannt: %2)</translation>
    </message>
    <message>
        <source>, missed %1 times</source>
        <translation>, %1-mal verfehlt</translation>
    </message>
    <message>
        <source>, right since</source>
        <translation>, seither richtig</translation>
    </message>
    <message>
        <source>Missed in %1: %2.</source>
        <translation>Verfehlt in %1: %2.</translation>
    </message>
    <message>
        <source>steady, no period</source>
        <translation>ruhig, ohne Wiederkehr</translation>
    </message>
    <message>
        <source>%1&#xa0;s a period</source>
        <translation>Wiederkehr %1&#xa0;s</translation>
    </message>
</context>
<context>
    <name>vardelume::Panorama</name>
    <message>
        <source>Horizon</source>
        <translation>Kimm</translation>
    </message>
</context>
<context>
    <name>vardelume::Phases</name>
    <message>
        <source>dark</source>
        <translation>dunkel</translation>
    </message>
    <message>
        <source>brighter</source>
        <translation>heller</translation>
    </message>
</context>
<context>
    <name>vardelume::PortTrafficPanel</name>
    <message>
        <source>Serious emergency</source>
        <translation>Ernste Gefahr</translation>
    </message>
    <message>
        <source>Vessels shall not proceed</source>
        <translation>Fahrzeuge dürfen nicht fahren</translation>
    </message>
    <message>
        <source>One-way traffic</source>
        <translation>Einbahnverkehr</translation>
    </message>
    <message>
        <source>Two-way traffic</source>
        <translation>Gegenverkehr</translation>
    </message>
    <message>
        <source>Proceed only on specific orders</source>
        <translation>Fahrt nur auf besondere Anweisung</translation>
    </message>
    <message>
        <source>Exemption to shall not proceed</source>
        <translation>Ausnahme vom Fahrverbot</translation>
    </message>
    <message>
        <source>Exemption to specific orders</source>
        <translation>Ausnahme von der besonderen Anweisung</translation>
    </message>
    <message>
        <source>top lamp</source>
        <translation>obere Lampe</translation>
    </message>
    <message>
        <source>middle lamp</source>
        <translation>mittlere Lampe</translation>
    </message>
    <message>
        <source>bottom lamp</source>
        <translation>untere Lampe</translation>
    </message>
    <message>
        <source>Shows the signal %1 and flashes it</source>
        <translation>Zeigt das Signal „%1“ und lässt es blinken</translation>
    </message>
    <message>
        <source>Shows the signal %1</source>
        <translation>Zeigt das Signal „%1“</translation>
    </message>
    <message>
        <source>exemption lamp</source>
        <translation>Ausnahmelampe</translation>
    </message>
    <message>
        <source>%1 signal, %2</source>
        <translation>Signal „%1“, %2</translation>
    </message>
    <message>
        <source>Shown signal, top lamp</source>
        <translation>Gezeigtes Signal, obere Lampe</translation>
    </message>
    <message>
        <source>Shown signal, middle lamp</source>
        <translation>Gezeigtes Signal, mittlere Lampe</translation>
    </message>
    <message>
        <source>Shown signal, bottom lamp</source>
        <translation>Gezeigtes Signal, untere Lampe</translation>
    </message>
    <message>
        <source>Shown signal, exemption lamp</source>
        <translation>Gezeigtes Signal, Ausnahmelampe</translation>
    </message>
    <message>
        <source>The meaning of the shown signal</source>
        <translation>Die Bedeutung des gezeigten Signals</translation>
    </message>
</context>
<context>
    <name>vardelume::ProgressStore</name>
    <message>
        <source>the record is over %1 MB</source>
        <translation>der Stand ist größer als %1 MB</translation>
    </message>
    <message>
        <source>it is unreadable, not kept aside</source>
        <translation>sie ist unlesbar und nicht beiseitegelegt</translation>
    </message>
    <message>
        <source>its lock is not a file</source>
        <translation>die Sperre ist keine Datei</translation>
    </message>
    <message>
        <source>its folder cannot be written</source>
        <translation>ihr Ordner ist nicht beschreibbar</translation>
    </message>
    <message>
        <source>its lock cannot be made</source>
        <translation>die Sperre lässt sich nicht anlegen</translation>
    </message>
    <message>
        <source>its lock is held by another trainer that is running</source>
        <translation>die Sperre hält ein anderer laufender Trainer</translation>
    </message>
    <message>
        <source>its lock is left by a trainer that has ended and cannot be removed (%1)</source>
        <translation>die Sperre stammt von einem beendeten Trainer und lässt sich nicht entfernen (%1)</translation>
    </message>
    <message>
        <source>its lock is held by another trainer, or left by one that ended (it is freed when 30 s old)</source>
        <translation>die Sperre hält ein anderer Trainer, oder sie stammt von einem beendeten (sie wird frei, wenn sie 30 s alt ist)</translation>
    </message>
    <message>
        <source>it cannot be written (%1); the file is kept as it was</source>
        <translation>sie lässt sich nicht schreiben (%1); die Datei bleibt, wie sie war</translation>
    </message>
    <message>
        <source>%1 of %2 bytes reached the disk</source>
        <translation>%1 von %2 Bytes haben den Datenträger erreicht</translation>
    </message>
    <message>
        <source>what stands on the disk is %1 bytes, not the %2 written</source>
        <translation>auf dem Datenträger stehen %1 Bytes, nicht die geschriebenen %2</translation>
    </message>
</context>
<context>
    <name>vardelume::Quiz</name>
    <message>
        <source>Rhythms</source>
        <translation>Taktungen</translation>
    </message>
    <message>
        <source>Which rhythm is this light?</source>
        <translation>Welche Taktung hat dieses Feuer?</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>Which mark shows this light?</source>
        <translation>Welches Zeichen zeigt dieses Feuer?</translation>
    </message>
    <message>
        <source>Which mark shows this light in %1?</source>
        <translation>Welches Zeichen zeigt dieses Feuer in der %1?</translation>
    </message>
    <message>
        <source>%1 (%2): topmark %3; colours %4.</source>
        <translation>%1 (%2): Toppzeichen %3; Farben %4.</translation>
    </message>
    <message>
        <source>Real lights</source>
        <translation>Echte Feuer</translation>
    </message>
    <message>
        <source>%1. Charted as %2.</source>
        <translation>%1. In der Karte: %2.</translation>
    </message>
    <message>
        <source>%1. %2. Charted as %3.</source>
        <translation>%1. %2. In der Karte: %3.</translation>
    </message>
    <message>
        <source>The period belongs to the answer: type it too.</source>
        <translation>Die Wiederkehr gehört zur Antwort: bitte mit eingeben.</translation>
    </message>
    <message>
        <source>Which light is charted at %1, seen in its %2 sector?</source>
        <translation>Welche Kennung hat %1 dort, wo es %2 leuchtet?</translation>
    </message>
    <message>
        <source>Which light is charted at %1?</source>
        <translation>Welche Kennung hat %1?</translation>
    </message>
    <message>
        <source>Which mark is this?</source>
        <translation>Welches Zeichen ist das?</translation>
    </message>
    <message>
        <source>Which mark is this in %1?</source>
        <translation>Welches Zeichen ist das in der %1?</translation>
    </message>
    <message>
        <source>Which light may this mark show?</source>
        <translation>Welches Feuer kann dieses Zeichen zeigen?</translation>
    </message>
    <message>
        <source>Which light may this mark show in %1?</source>
        <translation>Welches Feuer kann dieses Zeichen in der %1 zeigen?</translation>
    </message>
    <message>
        <source>Progress not saved: %1; retried each answer.</source>
        <translation>Fortschritt nicht gespeichert: %1; neuer Versuch bei jeder Antwort.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, alternating</source>
        <translation>%1, wechselnd</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>Night passage</source>
        <translation>Nachtfahrt</translation>
    </message>
    <message>
        <source>Find %1</source>
        <translation>%1 finden</translation>
    </message>
    <message>
        <source>Which colour do you see from here?</source>
        <translation>Welche Farbe ist von hier zu sehen?</translation>
    </message>
    <message>
        <source>Which light is this?</source>
        <translation>Welches Feuer ist das?</translation>
    </message>
    <message>
        <source>%1 (%2), %3: bearing %4°, %5 miles from the vessel; seen %6.</source>
        <translation>%1 (%2), %3: Peilung %4°, %5 Seemeilen vom Schiff; zu sehen: %6.</translation>
    </message>
    <message>
        <source>From memory: how is the light at %1 charted, in its %2 sector?</source>
        <translation>Aus dem Gedächtnis: Wie ist das Feuer von %1 in der Karte angegeben, im Sektor %2?</translation>
    </message>
    <message>
        <source>From memory: how is the light at %1 charted?</source>
        <translation>Aus dem Gedächtnis: Wie ist das Feuer von %1 in der Karte angegeben?</translation>
    </message>
    <message>
        <source>%1 miles</source>
        <translation>%1 sm</translation>
    </message>
    <message>
        <source>Standing in toward %1 (%2 m above the sea) with your eye %3 m above it on a clear night: at what distance does it rise above the horizon?</source>
        <translation>Auf %1 zulaufend (Feuerhöhe %2 m über dem Meer), Augeshöhe %3 m, in klarer Nacht: In welchem Abstand kommt es über die Kimm?</translation>
    </message>
    <message>
        <source>%1 rises at 2.08 (√%2 + √%3) = %4: its nominal range of %5 reaches further, so it is first seen as it rises, and dips there again as the vessel leaves it.</source>
        <translation>%1 kommt bei 2,08 (√%2 + √%3) = %4 über die Kimm: Seine Nenntragweite von %5 reicht weiter, also wird es zuerst gesehen, wenn es über die Kimm kommt, und taucht dort wieder unter, wenn das Schiff sich entfernt.</translation>
    </message>
    <message>
        <source>Not counted: watch the light for one whole period first.</source>
        <translation>Nicht gewertet: erst eine ganze Wiederkehr des Feuers beobachten.</translation>
    </message>
    <message>
        <source>Real lights: %1</source>
        <translation>Echte Feuer: %1</translation>
    </message>
    <message>
        <source>Night passage: %1</source>
        <translation>Nachtfahrt: %1</translation>
    </message>
</context>
<context>
    <name>vardelume::QuizPage</name>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Play mine</source>
        <translation>Eigenes spielen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Asks from the deck %1</source>
        <translation>Fragt aus dem Stapel %1</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Eigene Antwort</translation>
    </message>
    <message>
        <source>Judges the typed answer (Enter)</source>
        <translation>Bewertet die eingegebene Antwort (Enter)</translation>
    </message>
    <message>
        <source>Plays the light again from its first phase (R; Ctrl+R in the answer field)</source>
        <translation>Spielt das Feuer noch einmal ab der ersten Phase (R; Ctrl+R im Antwortfeld)</translation>
    </message>
    <message>
        <source>Plays once the light you named</source>
        <translation>Spielt einmal das genannte Feuer</translation>
    </message>
    <message>
        <source>The next question (Enter)</source>
        <translation>Die nächste Frage (Enter)</translation>
    </message>
    <message>
        <source>Forgets the progress of this deck; asks first</source>
        <translation>Vergisst den Fortschritt dieses Stapels; fragt vorher nach</translation>
    </message>
    <message>
        <source>Right lately: the share of the last %1 answers in this deck that were right, saved between runs. Right, wrong and streak count this run only.</source>
        <translation>Zuletzt richtig: der Anteil richtiger Antworten unter den letzten %1 Antworten dieses Stapels, zwischen den Läufen gespeichert. Richtig, falsch und Serie zählen nur diesen Lauf.</translation>
    </message>
    <message>
        <source>The right light, one period</source>
        <translation>Das richtige Feuer, eine Wiederkehr</translation>
    </message>
    <message>
        <source>The light you named, one period, on the same time axis</source>
        <translation>Das genannte Feuer, eine Wiederkehr, auf derselben Zeitachse</translation>
    </message>
    <message>
        <source>A mark&apos;s picture is shown. Answer with keys 1 to 4, or type the answer and press Enter.</source>
        <translation>Ein Bild des Zeichens wird gezeigt. Antwort mit den Tasten 1 bis 4, oder die Antwort eingeben und Enter drücken.</translation>
    </message>
    <message>
        <source>Key %1.</source>
        <translation>Taste %1.</translation>
    </message>
    <message>
        <source>%1. Key %2.</source>
        <translation>%1. Taste %2.</translation>
    </message>
    <message>
        <source>or type it</source>
        <translation>oder eingeben</translation>
    </message>
    <message>
        <source>Type the mark&apos;s name, e.g. north cardinal, and press Enter</source>
        <translation>Den Namen des Zeichens eingeben, z.&#xa0;B. north cardinal, und Enter drücken</translation>
    </message>
    <message>
        <source>Type the light as a chart writes it, e.g. Fl(2)R.10s, and press Enter</source>
        <translation>Das Feuer so eingeben, wie die Karte es schreibt, z.&#xa0;B. Fl(2)R.10s, und Enter drücken</translation>
    </message>
    <message>
        <source>This run: %1</source>
        <translation>Dieser Lauf: %1</translation>
    </message>
    <message>
        <source>%1: right %2, wrong %3</source>
        <translation>%1: richtig %2, falsch %3</translation>
    </message>
    <message>
        <source>Help: %1</source>
        <translation>Hilfe: %1</translation>
    </message>
    <message>
        <source>The lamp stopped. R plays the light again.</source>
        <translation>Die Lampe ist stehen geblieben. R spielt das Feuer noch einmal.</translation>
    </message>
    <message>
        <source>Sure?</source>
        <translation>Sicher?</translation>
    </message>
    <message>
        <source>Sure? Press again to forget all progress of %1</source>
        <translation>Sicher? Noch einmal drücken, um allen Fortschritt von %1 zu vergessen</translation>
    </message>
    <message>
        <source>Reset the deck (asks Sure? first)</source>
        <translation>Stapel zurücksetzen (fragt erst: Sicher?)</translation>
    </message>
    <message>
        <source>%1 due today, %2 new, %3 learning, %4 known</source>
        <translation>%1 heute fällig, %2 neu, %3 in Arbeit, %4 gekonnt</translation>
    </message>
    <message>
        <source>Answer with the selected light</source>
        <translation>Mit dem ausgewählten Feuer antworten</translation>
    </message>
    <message>
        <source>Show on the night chart</source>
        <translation>Auf der Nachtkarte zeigen</translation>
    </message>
    <message>
        <source>Shows the vessel and the light asked on the night chart (Ctrl+G)</source>
        <translation>Zeigt das Schiff und das gefragte Feuer auf der Nachtkarte (Strg+G)</translation>
    </message>
    <message>
        <source>Answers with the light selected on the night chart or in its list (Enter)</source>
        <translation>Antwortet mit dem auf der Nachtkarte oder in ihrer Liste ausgewählten Feuer (Enter)</translation>
    </message>
    <message>
        <source>Select the light on the night chart or in its list of lights in view, and press Enter.</source>
        <translation>Das Feuer auf der Nachtkarte oder in ihrer Liste der sichtbaren Feuer auswählen und Enter drücken.</translation>
    </message>
    <message>
        <source>No light is selected: select the light on the night chart or in its list.</source>
        <translation>Kein Feuer ausgewählt: das Feuer auf der Nachtkarte oder in ihrer Liste auswählen.</translation>
    </message>
    <message>
        <source>That light is not in view from the vessel: select one of the lights in view. Nothing was scored.</source>
        <translation>Dieses Feuer ist vom Schiff aus nicht zu sehen: eines der sichtbaren Feuer auswählen. Nichts wurde gewertet.</translation>
    </message>
    <message>
        <source>Type the answer and press Enter, or answer with Alt and keys 1 to 4.</source>
        <translation>Antwort eingeben und Eingabe drücken oder mit Alt und den Tasten 1 bis 4 antworten.</translation>
    </message>
    <message>
        <source>The lamp plays the light. Answer with keys 1 to 4 once it has shown one whole period, or type the answer and press Enter; R plays it again.</source>
        <translation>Die Lampe spielt das Feuer. Mit den Tasten 1 bis 4 antworten, sobald sie eine ganze Wiederkehr gezeigt hat, oder die Antwort eingeben und Eingabe drücken; R spielt es noch einmal.</translation>
    </message>
    <message>
        <source>The right light, %1: %2&#xa0;s a period</source>
        <translation>Das richtige Feuer, %1: %2&#xa0;s je Wiederkehr</translation>
    </message>
    <message>
        <source>Yours, %1: %2&#xa0;s a period (Play mine plays it once)</source>
        <translation>Das eigene, %1: %2&#xa0;s je Wiederkehr („Eigenes spielen“ spielt es einmal)</translation>
    </message>
    <message>
        <source>Colour hidden: the lamp plays the rhythm in white.</source>
        <translation>Farbe verborgen: Die Lampe spielt den Rhythmus in Weiß.</translation>
    </message>
    <message>
        <source>Answers count after one whole period.</source>
        <translation>Antworten zählen erst nach einer ganzen Wiederkehr.</translation>
    </message>
    <message>
        <source>Drill: %1 cards to go</source>
        <translation>Übung: noch %1 Karten</translation>
    </message>
    <message>
        <source>Weak spots</source>
        <translation>Schwachstellen</translation>
    </message>
    <message>
        <source>The cards most missed across the decks, by what was mistaken, to drill</source>
        <translation>Die am häufigsten verfehlten Karten aller Stapel, nach Art des Fehlers, zum Üben</translation>
    </message>
</context>
<context>
    <name>vardelume::QuizView</name>
    <message>
        <source>Right %1, wrong %2, streak %3</source>
        <translation>Richtig %1, falsch %2, Serie %3</translation>
    </message>
    <message>
        <source>%1: %2 % right lately</source>
        <translation>%1: zuletzt %2 % richtig</translation>
    </message>
    <message>
        <source>Saved progress could not be read: kept as %1; a fresh record starts.</source>
        <translation>Der gespeicherte Fortschritt war nicht lesbar: aufbewahrt als %1; ein neuer Stand beginnt.</translation>
    </message>
    <message>
        <source>Saved progress is from a newer Vardelume: kept as %1; a fresh record starts.</source>
        <translation>Der gespeicherte Fortschritt stammt von einem neueren Vardelume: aufbewahrt als %1; ein neuer Stand beginnt.</translation>
    </message>
    <message>
        <source>Saved progress could not be read nor kept aside%1; this run&apos;s answers are not saved.</source>
        <translation>Der gespeicherte Fortschritt war weder lesbar noch beiseitezulegen%1; die Antworten dieses Laufs werden nicht gespeichert.</translation>
    </message>
    <message numerus="yes">
        <source>Saved progress read, but for the days of %n card(s) that did not read (%1): they come due now.</source>
        <translation>
            <numerusform>Der gespeicherte Fortschritt wurde gelesen, nur die Tage von %n Karteikarte waren nicht lesbar (%1): Sie ist jetzt fällig.</numerusform>
            <numerusform>Der gespeicherte Fortschritt wurde gelesen, nur die Tage von %n Karteikarten waren nicht lesbar (%1): Sie sind jetzt fällig.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vardelume::Readings</name>
    <message>
        <source>quick</source>
        <translation>Funkelfeuer</translation>
    </message>
    <message>
        <source>very quick</source>
        <translation>schnelles Funkelfeuer</translation>
    </message>
    <message>
        <source>ultra quick</source>
        <translation>Ultra-Funkelfeuer</translation>
    </message>
    <message>
        <source>group quick %1 followed by a long flash</source>
        <translation>Gruppenfunkelfeuer %1 mit Blink</translation>
    </message>
    <message>
        <source>group very quick %1 followed by a long flash</source>
        <translation>schnelles Gruppenfunkelfeuer %1 mit Blink</translation>
    </message>
    <message>
        <source>group quick %1</source>
        <translation>Gruppenfunkelfeuer %1</translation>
    </message>
    <message>
        <source>group very quick %1</source>
        <translation>schnelles Gruppenfunkelfeuer %1</translation>
    </message>
    <message>
        <source>group ultra quick %1</source>
        <translation>Ultra-Gruppenfunkelfeuer %1</translation>
    </message>
    <message>
        <source>fixed</source>
        <translation>Festfeuer</translation>
    </message>
    <message>
        <source>composite group occulting %1</source>
        <translation>zusammengesetztes unterbrochenes Gruppenfeuer %1</translation>
    </message>
    <message>
        <source>group occulting %1</source>
        <translation>unterbrochenes Gruppenfeuer %1</translation>
    </message>
    <message>
        <source>occulting</source>
        <translation>unterbrochenes Feuer</translation>
    </message>
    <message>
        <source>isophase</source>
        <translation>Gleichtaktfeuer</translation>
    </message>
    <message>
        <source>composite group flashing %1</source>
        <translation>zusammengesetzter Gruppenblitz %1</translation>
    </message>
    <message>
        <source>group flashing %1</source>
        <translation>Gruppenblitz %1</translation>
    </message>
    <message>
        <source>flashing</source>
        <translation>Blitzfeuer</translation>
    </message>
    <message>
        <source>group long-flashing %1</source>
        <translation>Gruppenblinkfeuer %1</translation>
    </message>
    <message>
        <source>long-flashing</source>
        <translation>Blinkfeuer</translation>
    </message>
    <message>
        <source>interrupted quick</source>
        <translation>unterbrochenes Funkelfeuer</translation>
    </message>
    <message>
        <source>interrupted very quick</source>
        <translation>unterbrochenes schnelles Funkelfeuer</translation>
    </message>
    <message>
        <source>interrupted ultra quick</source>
        <translation>unterbrochenes Ultra-Funkelfeuer</translation>
    </message>
    <message>
        <source>Morse code %1</source>
        <translation>Morsefeuer %1</translation>
    </message>
    <message>
        <source>fixed and flashing</source>
        <translation>Fest- und Blitzfeuer</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>alternating %1</source>
        <translation>Wechselfeuer %1</translation>
    </message>
    <message>
        <source>%1 sectors</source>
        <translation>Sektoren %1</translation>
    </message>
    <message>
        <source>%1, a lamp of each</source>
        <translation>%1, je Farbe ein Feuer</translation>
    </message>
    <message>
        <source>one</source>
        <translation>ein</translation>
    </message>
    <message>
        <source>two</source>
        <translation>zwei</translation>
    </message>
    <message>
        <source>three</source>
        <translation>drei</translation>
    </message>
    <message>
        <source>four</source>
        <translation>vier</translation>
    </message>
    <message>
        <source>five</source>
        <translation>fünf</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sechs</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sieben</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>acht</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>neun</translation>
    </message>
    <message>
        <source>%1 lights one above the other: </source>
        <translation>%1 Feuer übereinander: </translation>
    </message>
    <message>
        <source>%1 lights side by side: </source>
        <translation>%1 Feuer nebeneinander: </translation>
    </message>
    <message>
        <source>%1 lights in a triangle: </source>
        <translation>%1 Feuer im Dreieck: </translation>
    </message>
    <message>
        <source>%1 lights: </source>
        <translation>%1 Feuer: </translation>
    </message>
    <message>
        <source>shown occasionally</source>
        <translation>zeitweise gezeigt</translation>
    </message>
    <message>
        <source>temporary</source>
        <translation>vorübergehend</translation>
    </message>
    <message>
        <source>private</source>
        <translation>privat</translation>
    </message>
    <message>
        <source>extinguished</source>
        <translation>gelöscht</translation>
    </message>
    <message>
        <source>a neon light</source>
        <translation>ein Neonfeuer</translation>
    </message>
    <message>
        <source>every second</source>
        <translation>Wiederkehr 1 s</translation>
    </message>
    <message>
        <source>every %1 seconds</source>
        <translation>Wiederkehr %1 s</translation>
    </message>
    <message>
        <source>%1 flashes a minute</source>
        <translation>%1 Blitze in der Minute</translation>
    </message>
    <message>
        <source>%1 (the usual period; the entry gives none)</source>
        <translation>%1 (die übliche Wiederkehr; der Eintrag nennt keine)</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>its timing</source>
        <translation>seine Taktung</translation>
    </message>
    <message>
        <source>%1 of light and %2 of dark</source>
        <translation>%1 Licht und %2 Dunkel</translation>
    </message>
    <message>
        <source>the entry gives no rhythm; %1 is %2</source>
        <translation>der Eintrag nennt keine Taktung; %1 ist %2</translation>
    </message>
    <message>
        <source>timed as the list of lights gives it</source>
        <translation>getaktet, wie das Leuchtfeuerverzeichnis es angibt</translation>
    </message>
    <message>
        <source>timed as the list of lights gives it: listed as %1, but %2 is %3</source>
        <translation>getaktet, wie das Leuchtfeuerverzeichnis es angibt: verzeichnet als %1, aber %2 ist %3</translation>
    </message>
    <message>
        <source>Radar beacon (racon) answering with %1 in Morse</source>
        <translation>Radarantwortbake (Racon), antwortet mit %1 im Morsecode</translation>
    </message>
    <message>
        <source>Radar beacon (racon) answering with %1 in Morse (%2)</source>
        <translation>Radarantwortbake (Racon), antwortet mit %1 im Morsecode (%2)</translation>
    </message>
    <message>
        <source>seen on a radar screen, not as a light</source>
        <translation>auf dem Radarschirm zu sehen, nicht als Feuer</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>nominal ranges %1 nautical miles</source>
        <translation>Nenntragweiten %1 sm</translation>
    </message>
    <message>
        <source>nominal range %1 nautical mile</source>
        <translation>Nenntragweite %1 sm</translation>
    </message>
    <message>
        <source>nominal range %1 nautical miles</source>
        <translation>Nenntragweite %1 sm</translation>
    </message>
    <message>
        <source>directional light</source>
        <translation>Leitfeuer</translation>
    </message>
    <message>
        <source>light</source>
        <translation>Feuer</translation>
    </message>
    <message>
        <source>directional %1</source>
        <translation>Leitfeuer, %1</translation>
    </message>
    <message>
        <source>a period of %1, but the entry gives no rhythm: shown steady</source>
        <translation>eine Wiederkehr von %1, aber der Eintrag nennt keine Taktung: als Festfeuer gezeigt</translation>
    </message>
    <message>
        <source>a steady light with a brighter flash: %1</source>
        <translation>ein Festfeuer mit hellerem Blitz: %1</translation>
    </message>
    <message>
        <source>%1 m above the chart datum of heights</source>
        <translation>Feuerhöhe %1 m</translation>
    </message>
    <message>
        <source>with %1</source>
        <translation>dazu %1</translation>
    </message>
</context>
<context>
    <name>vardelume::Seamark</name>
    <message>
        <source>its tags give no light&apos;s character, colour or sector</source>
        <translation>seine Tags nennen weder Kennung noch Farbe noch Sektor eines Feuers</translation>
    </message>
    <message>
        <source>© OpenStreetMap contributors, ODbL 1.0</source>
        <translation>© OpenStreetMap-Mitwirkende, ODbL 1.0</translation>
    </message>
</context>
<context>
    <name>vardelume::Speech</name>
    <message>
        <source>Morse code %1</source>
        <translation>Morsefeuer %1</translation>
    </message>
    <message>
        <source>%1, %2 flashes</source>
        <translation>%1, %2 Blitze</translation>
    </message>
    <message>
        <source>group %1 %2</source>
        <translation>%1, Gruppe %2</translation>
    </message>
    <message>
        <source> plus </source>
        <translation> plus </translation>
    </message>
    <message>
        <source>, then a long flash</source>
        <translation>, dann ein langer Blitz</translation>
    </message>
    <message>
        <source>alternating</source>
        <translation>Wechselfeuer</translation>
    </message>
    <message>
        <source>alternating %1</source>
        <translation>Wechselfeuer, %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1 sectors</source>
        <translation>Sektoren %1</translation>
    </message>
    <message>
        <source>%1 lights, one above the other</source>
        <translation>%1 Feuer übereinander</translation>
    </message>
    <message>
        <source>%1 lights, side by side</source>
        <translation>%1 Feuer nebeneinander</translation>
    </message>
    <message>
        <source>%1 lights in a triangle</source>
        <translation>%1 Feuer im Dreieck</translation>
    </message>
    <message>
        <source>%1 lights</source>
        <translation>%1 Feuer</translation>
    </message>
    <message>
        <source>fixed</source>
        <translation>Festfeuer</translation>
    </message>
    <message>
        <source>occulting</source>
        <translation>unterbrochenes Feuer</translation>
    </message>
    <message>
        <source>isophase</source>
        <translation>Gleichtaktfeuer</translation>
    </message>
    <message>
        <source>flashing</source>
        <translation>Blitzfeuer</translation>
    </message>
    <message>
        <source>long-flashing</source>
        <translation>Blinkfeuer</translation>
    </message>
    <message>
        <source>quick</source>
        <translation>Funkelfeuer</translation>
    </message>
    <message>
        <source>interrupted quick</source>
        <translation>unterbrochenes Funkelfeuer</translation>
    </message>
    <message>
        <source>very quick</source>
        <translation>schnelles Funkelfeuer</translation>
    </message>
    <message>
        <source>interrupted very quick</source>
        <translation>unterbrochenes schnelles Funkelfeuer</translation>
    </message>
    <message>
        <source>ultra quick</source>
        <translation>Ultra-Funkelfeuer</translation>
    </message>
    <message>
        <source>interrupted ultra quick</source>
        <translation>unterbrochenes Ultra-Funkelfeuer</translation>
    </message>
    <message>
        <source>Morse code</source>
        <translation>Morsefeuer</translation>
    </message>
    <message>
        <source>fixed and flashing</source>
        <translation>Festfeuer mit Blitzen</translation>
    </message>
    <message>
        <source>zero</source>
        <translation>null</translation>
    </message>
    <message>
        <source>one</source>
        <translation>eins</translation>
    </message>
    <message>
        <source>two</source>
        <translation>zwei</translation>
    </message>
    <message>
        <source>three</source>
        <translation>drei</translation>
    </message>
    <message>
        <source>four</source>
        <translation>vier</translation>
    </message>
    <message>
        <source>five</source>
        <translation>fünf</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sechs</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sieben</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>acht</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>neun</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>zehn</translation>
    </message>
    <message>
        <source>eleven</source>
        <translation>elf</translation>
    </message>
    <message>
        <source>twelve</source>
        <translation>zwölf</translation>
    </message>
    <message>
        <source>radar beacon, Morse %1</source>
        <translation>Radarbake, Morse %1</translation>
    </message>
    <message>
        <source>, every %1 seconds</source>
        <translation>, alle %1 Sekunden</translation>
    </message>
    <message>
        <source>directional, %1</source>
        <translation>Leitfeuer, %1</translation>
    </message>
    <message>
        <source>every second</source>
        <translation>jede Sekunde</translation>
    </message>
    <message>
        <source>every %1 seconds</source>
        <translation>alle %1 Sekunden</translation>
    </message>
    <message>
        <source>%1 metres high</source>
        <translation>Feuerhöhe %1 Meter</translation>
    </message>
    <message>
        <source>range %1 nautical miles</source>
        <translation>Tragweite %1 Seemeilen</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
</context>
<context>
    <name>vardelume::WeakSpots</name>
    <message>
        <source>The rhythm or its rate</source>
        <translation>Der Rhythmus oder seine Geschwindigkeit</translation>
    </message>
    <message>
        <source>The count</source>
        <translation>Die Anzahl</translation>
    </message>
    <message>
        <source>The colour</source>
        <translation>Die Farbe</translation>
    </message>
    <message>
        <source>The period</source>
        <translation>Die Wiederkehr</translation>
    </message>
    <message>
        <source>The mark</source>
        <translation>Das Zeichen</translation>
    </message>
    <message>
        <source>Missed when last asked, in an earlier run</source>
        <translation>Beim letzten Mal verfehlt, in einem früheren Lauf</translation>
    </message>
    <message>
        <source>Other mistakes</source>
        <translation>Andere Fehler</translation>
    </message>
</context>
<context>
    <name>vardelume::WeakSpotsView</name>
    <message>
        <source>Weak spots, by what was mistaken</source>
        <translation>Schwachstellen, nach Art des Fehlers</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Stapel</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Richtige Antwort</translation>
    </message>
    <message>
        <source>You said</source>
        <translation>Gegebene Antwort</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Verfehlt</translation>
    </message>
    <message>
        <source>Drill these</source>
        <translation>Diese üben</translation>
    </message>
    <message>
        <source>Asks these cards one after another, the most missed first</source>
        <translation>Fragt diese Karten nacheinander ab, die am häufigsten verfehlten zuerst</translation>
    </message>
    <message>
        <source>Back to the quiz</source>
        <translation>Zurück zum Quiz</translation>
    </message>
    <message>
        <source>%1, cards: %2</source>
        <translation>%1, Karten: %2</translation>
    </message>
    <message>
        <source>No weak spots: nothing is missed in this run or left wrong from an earlier one.</source>
        <translation>Keine Schwachstellen: In diesem Lauf ist nichts verfehlt, und aus einem früheren ist nichts falsch geblieben.</translation>
    </message>
    <message>
        <source>The cards most missed across the decks, by what was mistaken.</source>
        <translation>Die am häufigsten verfehlten Karten aller Stapel, nach Art des Fehlers.</translation>
    </message>
</context>
</TS>
