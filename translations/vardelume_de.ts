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
        <translation>--explain braucht einen Karteneintrag, etwa --explain &quot;Fl(2)W.10s&quot;</translation>
    </message>
    <message>
        <source>--json goes with --explain ENTRY.</source>
        <translation>--json gehört zu --explain EINTRAG.</translation>
    </message>
    <message>
        <source>Plays the light characteristics of lighthouses, beacons and buoys as charts abbreviate them, in a window: the cardinal buoy lights, the port traffic signals, a chart panel that plays charted lights at chart rates with their reading in words, and a quiz on rhythms, marks and real lights. The quiz keeps your progress in quiz-progress.json in your data folder (~/.local/share/vardelume).</source>
        <translation type="unfinished"></translation>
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
    <name>LightDescription</name>
    <message>
        <source>white</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>violet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: period %2 of %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgramFiles</name>
    <message>
        <source>vardelume: the lamp pictures and the help file belong in %1; missing there: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vardelume: the lamp pictures and the help file belong in %1, which does not exist, or beside the program in %2; missing: %3</source>
        <translation type="unfinished"></translation>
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
        <translation>Spielt das Feuer der Nord-Kardinaltonne: schnelle oder sehr schnelle Blitze ohne Pause</translation>
    </message>
    <message>
        <source>East cardinal lamp</source>
        <translation>Feuer der Ost-Kardinaltonne</translation>
    </message>
    <message>
        <source>Plays the east cardinal light: groups of three quick or very quick flashes</source>
        <translation>Spielt das Feuer der Ost-Kardinaltonne: Gruppen von drei schnellen oder sehr schnellen Blitzen</translation>
    </message>
    <message>
        <source>South cardinal lamp</source>
        <translation>Feuer der Süd-Kardinaltonne</translation>
    </message>
    <message>
        <source>Plays the south cardinal light: groups of six quick or very quick flashes and a long flash</source>
        <translation>Spielt das Feuer der Süd-Kardinaltonne: Gruppen von sechs schnellen oder sehr schnellen Blitzen und ein langer Blitz</translation>
    </message>
    <message>
        <source>West cardinal lamp</source>
        <translation>Feuer der West-Kardinaltonne</translation>
    </message>
    <message>
        <source>Plays the west cardinal light: groups of nine quick or very quick flashes</source>
        <translation>Spielt das Feuer der West-Kardinaltonne: Gruppen von neun schnellen oder sehr schnellen Blitzen</translation>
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
        <translation>Schließen (Esc)</translation>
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
        <source>Chart lights and quiz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plays charted lights at chart rates, and asks you to name lights and marks</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vardelume::Marks</name>
    <message>
        <source>North cardinal mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>two black cones, points up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>black above yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>East cardinal mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>two black cones, base to base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>black with a broad yellow band</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>South cardinal mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>two black cones, points down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yellow above black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>West cardinal mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>two black cones, point to point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yellow with a broad black band</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port lateral mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a red can</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starboard lateral mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a green cone, point up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a green can</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a red cone, point up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferred channel to starboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red with one broad green band</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferred channel to port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>green with one broad red band</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Isolated danger mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>two black spheres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>black with one or more broad red bands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Safe water mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a red sphere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red and white vertical stripes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a yellow X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emergency wreck marking buoy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an upright yellow cross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blue and yellow vertical stripes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IALA region A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IALA region B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>both IALA regions</source>
        <translation type="unfinished"></translation>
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
    <name>vardelume::Quiz</name>
    <message>
        <source>Rhythms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which rhythm is this light?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which mark shows this light?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which mark shows this light in %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2): topmark %3; colours %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>white</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>violet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>amber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Real lights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which charted light is this, seen in its %1 sector?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which charted light is this?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. Charted as %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. %2. Charted as %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The period belongs to the answer: type it too.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vardelume::QuizPanel</name>
    <message>
        <source>dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a charted light and watch it at chart rates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiz: rhythms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiz: marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiz: real lights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart lamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play mine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset the deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plays the entry at chart rates (Enter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stops the light (Escape)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One period to scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The right light, one period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The light you named, one period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer %1 (key %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or type it, e.g. Fl(2)R.10s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Judges the typed answer (Enter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plays the light again from its first phase (R)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plays once the light you named</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The next question (Enter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forgets the progress of this deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a charted light, such as Fl(2+1)G.10s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A racon answers on a radar screen; it shows no light.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One period, %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A sector light: each colour is seen from its own bearings; the lamp shows the first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right %1, wrong %2, streak %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 % right lately</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not %1: it is %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Above: the right light. Below: yours, %1 (Mine plays it once).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forget all progress of %1? Press Sure? to forget it; anything else keeps it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved progress could not be read: kept as %1; a fresh record starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved progress is from a newer Vardelume: kept as %1; a fresh record starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved progress could not be read nor kept aside%1; this run&apos;s answers are not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart Lights and Quiz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rhythms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lights</source>
        <translation type="unfinished">Feuer</translation>
    </message>
    <message>
        <source>Mine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
