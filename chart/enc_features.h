// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/charted_light.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace vardelume::chart {

// One feature of an ENC cell as GDAL's S-57 driver gives it, held without GDAL: its object class
// ("LIGHTS", "BOYLAT"), its long name and its attributes by their S-57 acronyms, a list attribute as
// its codes joined by commas ("1,3"). Points only: a light and what it stands on are points.
struct EncFeature
{
    QString objectClass;
    QString lnam;                          // the feature's long name (agency, FIDN, FIDS) in hex
    QHash<QString, QString> attributes;    // "LITCHR" -> "2", "COLOUR" -> "1,3", "SIGSEQ" -> "00.4+(03.6)"
    GeoPosition position;

    QString value(const char *acronym) const { return attributes.value(QLatin1String(acronym)); }
    std::optional<double> number(const char *acronym) const;
    QList<int> codes(const char *acronym) const; // a list (or single) enumerated attribute's codes
};

// What the cell says of itself, for the note beside its lights.
struct EncCellInfo
{
    QString name;                          // "US4MD81M"
    QString edition;                       // DSID_EDTN
    int update = 0;                        // DSID_UPDN: the last update applied
    QString producer;                      // the DSID's agency, by name where GDAL's table has it
    int markSystem = 0;                    // MARSYS of the cell's M_NSYS areas where they name one system:
                                           // 1 IALA A, 2 IALA B; 0 none or several
};

// The lights of one cell's features: the LIGHTS features at one place become one charted light with
// its sectors; what they stand on (a buoy, beacon, light float, landmark and its topmark) and a fog
// signal or racon at the place go into the light's structure and remarks.
QList<ChartedLight> encLights(const QList<EncFeature> &features, const EncCellInfo &cell);

// The note the pane shows beside a cell's lights.
QString encSourceNote(const EncCellInfo &cell);

// What a light stands on, from the structure features at its place; empty when none is there.
struct EncStructure
{
    std::optional<StandsOn> standsOn;
    QString structure;                     // "Port lateral buoy, IALA region B, can, green; topmark: cylinder, green"
    QStringList remarks;                   // "Fog signal: horn, every 30 s", "Racon (K)"
    QString name;                          // OBJNAM of the structure
    QStringList unread;                    // "BOYSHP=9"
};
// A mark without a MARSYS of its own takes `cellSystem` (EncCellInfo::markSystem).
EncStructure encStructure(const QList<const EncFeature *> &atPlace, int cellSystem = 0);

// The S-57 attribute catalogue's meaning of an enumerated value (IHO S-57 Appendix A, Chapter 2, as GDAL
// carries it in s57expectedinput.csv), for what the pane shows of a value not read: "flash / long-flash".
QString s57Meaning(const char *acronym, int code);

} // namespace vardelume::chart
