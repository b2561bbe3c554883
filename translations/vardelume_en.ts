<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>vardelume::NightChartWindow</name>
    <message numerus="yes">
        <source>%n light(s) from %1</source>
        <translation>
            <numerusform>%n light from %1</numerusform>
            <numerusform>%n lights from %1</numerusform>
        </translation>
    </message>
</context>
</TS>
