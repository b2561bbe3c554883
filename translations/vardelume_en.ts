<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>vardelume::NightChartView</name>
    <message numerus="yes">
        <source>centre %1, %n lights in view</source>
        <translation>
            <numerusform>centre %1, %n light in view</numerusform>
            <numerusform>centre %1, %n lights in view</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vardelume::NightChartWindow</name>
    <message numerus="yes">
        <source>%n light(s) from %1</source>
        <translation>
            <numerusform>%n light from %1</numerusform>
            <numerusform>%n lights from %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n light(s) of %1</source>
        <translation>
            <numerusform>%n light of %1</numerusform>
            <numerusform>%n lights of %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n light(s) from %1: %2</source>
        <translation>
            <numerusform>%n light from %1: %2</numerusform>
            <numerusform>%n lights from %1: %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vardelume::QuizView</name>
    <message numerus="yes">
        <source>Saved progress read, but for the days of %n card(s) that did not read (%1): they come due now.</source>
        <translation>
            <numerusform>Saved progress read, but for the days of %n card that did not read (%1): it comes due now.</numerusform>
            <numerusform>Saved progress read, but for the days of %n cards that did not read (%1): they come due now.</numerusform>
        </translation>
    </message>
</context>
</TS>
