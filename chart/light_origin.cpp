// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/light_origin.h"

#include <QCoreApplication>

namespace vardelume::chart {

namespace {

struct LightOrigin
{
    Q_DECLARE_TR_FUNCTIONS(LightOrigin)
};

} // namespace

QString openStreetMapAttribution()
{
    return LightOrigin::tr("© OpenStreetMap contributors, under the Open Database License (ODbL) 1.0");
}

QString originInWords(const ChartedLight &light)
{
    QString words;
    switch (light.source) {
    case LightSource::List: words = LightOrigin::tr("a list of lights, number %1").arg(light.id); break;
    case LightSource::OpenStreetMap:
        words = LightOrigin::tr("OpenStreetMap, %1; %2").arg(light.id, openStreetMapAttribution());
        break;
    case LightSource::Enc: words = LightOrigin::tr("an ENC cell, feature %1").arg(light.id); break;
    }
    // The reader's note (an attribution, "not for navigation") where it says more than the words above.
    if (!light.sourceNote.isEmpty() && !words.contains(light.sourceNote))
        words += u'\n' + light.sourceNote;
    return words;
}

} // namespace vardelume::chart
