// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/lookout_questions.h"

#include "chart/visibility.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace vardelume {

namespace {

struct Quiz
{
    Q_DECLARE_TR_FUNCTIONS(vardelume::Quiz)
};

constexpr double SeenApartMiles = 0.5;

QString milesText(double miles)
{
    return Quiz::tr("%1 miles").arg(miles, 0, 'f', 1);
}

QString nameOf(const chart::ChartedLight &light)
{
    static const QRegularExpression edges(QStringLiteral("^[-\\s]+|[.\\s]+$"));
    return QString(light.name).remove(edges);
}

} // namespace

bool risesIntoSight(const chart::ChartedLight &light)
{
    const auto nominal = light.longestRange();
    return light.entry.elevationMetres && nominal
        && *nominal >= chart::geographicRangeMiles(*light.entry.elevationMetres, RisingEyeMetres) + 1.0;
}

void askRising(Question &q, const chart::ChartedLight &light, QRandomGenerator &random)
{
    const double elevation = light.entry.elevationMetres.value_or(0);
    const double rises = chart::geographicRangeMiles(elevation, RisingEyeMetres);
    // Bowditch's 1.17 is for heights in feet; used on metres it falls short.
    const QList<double> slips{chart::horizonMiles(elevation), 1.17 * (std::sqrt(elevation) + std::sqrt(RisingEyeMetres)),
                              light.longestRange().value_or(0), rises + chart::horizonMiles(RisingEyeMetres)};
    QList<double> offered{rises};
    for (double miles : slips) {
        if (offered.size() == 4)
            break;
        if (std::none_of(offered.begin(), offered.end(), [&](double o) { return std::abs(std::round(o * 10) - std::round(miles * 10)) < SeenApartMiles * 10; }))
            offered << miles;
    }
    while (offered.size() < 4) // more than the slips give: a mile further each
        offered << offered.constLast() + 1.5;
    q.choices.clear();
    for (int i = 1; i < offered.size(); ++i)
        q.choices << Choice{milesText(offered[i]), std::nullopt, {}};
    q.answer = int(random.bounded(quint32(q.choices.size() + 1)));
    q.choices.insert(q.answer, Choice{milesText(rises), std::nullopt, {}});
    q.prompt = Quiz::tr("Standing in toward %1 (%2 m above the sea) with your eye %3 m above it on a clear night: "
                        "at what distance does it rise above the horizon?")
                   .arg(nameOf(light))
                   .arg(elevation)
                   .arg(RisingEyeMetres);
    q.details = Quiz::tr("%1 rises at 2.08 (√%2 + √%3) = %4: its nominal range of %5 reaches further, so it is "
                         "first seen as it rises, and dips there again as the vessel leaves it.")
                    .arg(nameOf(light))
                    .arg(elevation)
                    .arg(RisingEyeMetres)
                    .arg(milesText(rises))
                    .arg(milesText(light.longestRange().value_or(0)));
}

} // namespace vardelume
