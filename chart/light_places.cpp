// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/light_places.h"

#include <cmath>
#include <numbers>

namespace vardelume::chart {

namespace {

constexpr double Radian = std::numbers::pi / 180.0;

// Reads one half of a position: degrees, then minutes, then seconds, each optional after the first,
// then the hemisphere letter. Only the last number given may carry decimals.
class HalfReader
{
public:
    explicit HalfReader(const QString &text) : text_(text) {}

    // A comma or a slash may stand between latitude and longitude.
    void skipSeparator()
    {
        skipSpaces();
        if (i_ < text_.size() && (text_[i_] == u',' || text_[i_] == u'/'))
            ++i_;
    }

    bool atEnd()
    {
        skipSpaces();
        return i_ >= text_.size();
    }

    // Degrees with their sign from the hemisphere (N and E positive); empty when the text is no half.
    std::optional<double> half(const QString &hemispheres, double maxDegrees)
    {
        double parts[3] = {0, 0, 0};
        bool decimals = false;
        for (int part = 0; part < 3; ++part) {
            skipSpaces();
            if (part > 0 && hemisphereAhead(hemispheres))
                break;
            if (decimals)
                return std::nullopt;
            const auto number = readNumber(&decimals);
            if (!number)
                return std::nullopt;
            if (part > 0 && *number >= 60)
                return std::nullopt;
            parts[part] = *number;
            skipSpaces();
            skipMark(part);
        }
        skipSpaces();
        if (!hemisphereAhead(hemispheres))
            return std::nullopt;
        const QChar letter = text_[i_++].toUpper();
        const double degrees = parts[0] + parts[1] / 60.0 + parts[2] / 3600.0;
        if (degrees > maxDegrees)
            return std::nullopt;
        return letter == u'S' || letter == u'W' ? -degrees : degrees;
    }

private:
    void skipSpaces()
    {
        while (i_ < text_.size() && text_[i_].isSpace())
            ++i_;
    }

    bool hemisphereAhead(const QString &hemispheres) const
    {
        return i_ < text_.size() && hemispheres.contains(text_[i_].toUpper());
    }

    std::optional<double> readNumber(bool *decimals)
    {
        const int start = i_;
        while (i_ < text_.size() && (text_[i_].isDigit() || text_[i_] == u'.'))
            ++i_;
        bool ok = false;
        const QString digits = text_.mid(start, i_ - start);
        const double value = digits.toDouble(&ok);
        if (!ok || !digits.front().isDigit())
            return std::nullopt;
        *decimals = digits.contains(u'.');
        return value;
    }

    // The mark after degrees (°), minutes (' ` ’ ′) or seconds (" '' ” ″).
    void skipMark(int part)
    {
        static const QString degreeMarks = QStringLiteral("°º");
        static const QString minuteMarks = QStringLiteral("'`’′");
        static const QString secondMarks = QStringLiteral("\"”″");
        if (i_ >= text_.size())
            return;
        const QChar c = text_[i_];
        if (part == 0 && degreeMarks.contains(c)) {
            ++i_;
        } else if (part == 1 && minuteMarks.contains(c)) {
            ++i_;
        } else if (part == 2 && secondMarks.contains(c)) {
            ++i_;
        } else if (part == 2 && text_.mid(i_, 2) == u"''") {
            i_ += 2;
        }
    }

    QString text_;
    int i_ = 0;
};

// "50.2225 -3.6423", "50.2225, -3.6423": read forward once, no pattern that could backtrack; spaces are
// every Unicode space (QChar::isSpace), as in the half reader.
std::optional<GeoPosition> readDecimalDegrees(const QString &text)
{
    qsizetype i = 0;
    const auto skipSpaces = [&] {
        while (i < text.size() && text[i].isSpace())
            ++i;
    };
    const auto number = [&]() -> std::optional<double> {
        const qsizetype start = i;
        if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
            ++i;
        const qsizetype digits = i;
        while (i < text.size() && text[i].isDigit())
            ++i;
        if (i == digits)
            return std::nullopt;
        if (i + 1 < text.size() && text[i] == u'.' && text[i + 1].isDigit()) {
            ++i;
            while (i < text.size() && text[i].isDigit())
                ++i;
        }
        bool ok = false;
        const double value = text.mid(start, i - start).toDouble(&ok);
        return ok ? std::optional<double>(value) : std::nullopt;
    };
    skipSpaces();
    const auto latitude = number();
    const qsizetype afterLatitude = i;
    skipSpaces();
    bool separated = i > afterLatitude;
    if (i < text.size() && text[i] == u',') {
        ++i;
        separated = true;
        skipSpaces();
    }
    const auto longitude = separated ? number() : std::nullopt;
    skipSpaces();
    if (!latitude || !longitude || i != text.size())
        return std::nullopt;
    const GeoPosition position{*latitude, *longitude};
    if (std::abs(position.latitude) > 90 || std::abs(position.longitude) > 180)
        return std::nullopt;
    return position;
}

} // namespace

std::optional<GeoPosition> readPosition(const QString &text)
{
    if (const auto decimal = readDecimalDegrees(text))
        return decimal;
    HalfReader reader(text);
    const auto latitude = reader.half(QStringLiteral("NS"), 90);
    if (!latitude)
        return std::nullopt;
    reader.skipSeparator();
    const auto longitude = reader.half(QStringLiteral("EW"), 180);
    if (!longitude || !reader.atEnd())
        return std::nullopt;
    return GeoPosition{*latitude, *longitude};
}

QString positionText(const GeoPosition &position)
{
    const auto half = [](double degrees, int width, QChar positive, QChar negative) {
        const double whole = std::abs(degrees);
        int d = int(whole);
        double minutes = std::round((whole - d) * 60.0 * 100.0) / 100.0;
        if (minutes >= 60) {
            ++d;
            minutes = 0;
        }
        return QStringLiteral("%1°%2'%3")
            .arg(d, width, 10, QLatin1Char('0'))
            .arg(minutes, 5, 'f', 2, QLatin1Char('0'))
            .arg(degrees < 0 ? negative : positive);
    };
    return half(position.latitude, 2, u'N', u'S') + u' ' + half(position.longitude, 3, u'E', u'W');
}

double bearingDegrees(const GeoPosition &from, const GeoPosition &to)
{
    const double phi1 = from.latitude * Radian;
    const double phi2 = to.latitude * Radian;
    const double dLambda = (to.longitude - from.longitude) * Radian;
    const double y = std::sin(dLambda) * std::cos(phi2);
    const double x = std::cos(phi1) * std::sin(phi2) - std::sin(phi1) * std::cos(phi2) * std::cos(dLambda);
    const double bearing = std::fmod(std::atan2(y, x) / Radian + 360.0, 360.0);
    return bearing >= 360.0 ? 0.0 : bearing;
}

double distanceMiles(const GeoPosition &from, const GeoPosition &to)
{
    // The haversine form stays exact for the short distances at which lights are seen.
    const double phi1 = from.latitude * Radian;
    const double phi2 = to.latitude * Radian;
    const double dPhi = phi2 - phi1;
    const double dLambda = (to.longitude - from.longitude) * Radian;
    const double a = std::pow(std::sin(dPhi / 2), 2) + std::cos(phi1) * std::cos(phi2) * std::pow(std::sin(dLambda / 2), 2);
    return 2.0 * EarthRadiusMiles * std::asin(std::min(1.0, std::sqrt(a)));
}

GeoPosition destination(const GeoPosition &from, double bearing, double miles)
{
    const double phi1 = from.latitude * Radian;
    const double theta = bearing * Radian;
    const double delta = miles / EarthRadiusMiles;
    const double phi2 = std::asin(std::sin(phi1) * std::cos(delta) + std::cos(phi1) * std::sin(delta) * std::cos(theta));
    const double lambda = std::atan2(std::sin(theta) * std::sin(delta) * std::cos(phi1),
                                     std::cos(delta) - std::sin(phi1) * std::sin(phi2));
    const double longitude = std::remainder(from.longitude + lambda / Radian, 360.0);
    return {phi2 / Radian, longitude};
}

} // namespace vardelume::chart
