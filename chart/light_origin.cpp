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
    QStringList words;
    switch (light.source) {
    case LightSource::List: words << LightOrigin::tr("a list of lights, number %1").arg(light.id); break;
    case LightSource::OpenStreetMap:
        // The attribution stands whatever the reader noted.
        words << LightOrigin::tr("OpenStreetMap, %1").arg(light.id) << openStreetMapAttribution();
        break;
    case LightSource::Enc: words << LightOrigin::tr("an ENC cell, feature %1").arg(light.id); break;
    }
    // The reader's note (the list's title, "not for navigation"), but not a second attribution.
    const bool attribution = light.source == LightSource::OpenStreetMap && light.sourceNote.contains(u"OpenStreetMap");
    if (!light.sourceNote.isEmpty() && !attribution)
        words << light.sourceNote;
    return words.join(u'\n');
}

} // namespace vardelume::chart
