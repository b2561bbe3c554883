// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the night chart's tests share: lights of a small harbour, a window of them on the fake clock, and a
// recorder of what the view paints.

#include "tests/support/fake_clock.h"
#include "tests/support/paint_recorder.h"
#include "ui/night_chart/night_chart_window.h"

#include <QPaintEvent>
#include <QRegion>
#include <QTest>

namespace vardelume::testing {

using namespace vardelume::chart;
using vardelume::testing::PaintRecorder;

inline ChartedLight charted(const char *number, const char *name, const char *position, const char *characteristic,
                     const char *range, const char *remarks = "")
{
    LightListEntry listed;
    listed.featureNumber = QString::fromUtf8(number);
    listed.name = QString::fromUtf8(name);
    listed.position = QString::fromUtf8(position);
    listed.characteristic = QString::fromUtf8(characteristic);
    listed.range = QString::fromUtf8(range);
    listed.remarks = QString::fromUtf8(remarks);
    QString why;
    const std::optional<ChartedLight> light = chartLight(listed, &why);
    if (!light)
        qFatal("%s: %s", name, qPrintable(why));
    return *light;
}

// Three lights of a small harbour: a flashing head, a sector light and a fixed light.
inline QList<ChartedLight> harbour()
{
    return {charted("1", "East Head", "50°20'00\"N 4°40'00\"W", "Fl.W.\nperiod 5s", "10"),
            charted("2", "Harbour Sector", "50°21'00\"N 4°42'00\"W", "Iso.W.R.\nperiod 4s", "W. 9\nR. 7",
                    "R. 180°-200°, W.-220°."),
            charted("3", "West Pier", "50°19'30\"N 4°44'00\"W", "F.G.", "2")};
}

struct WindowRig
{
    testing::FakeClock clock;
    NightChartWindow window{clock, harbour()};
    WindowRig()
    {
        window.resize(1000, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    // Lets the window paint what is pending, once: the event loop is not spun for time to pass.
    void paint() { QCoreApplication::sendPostedEvents(); QCoreApplication::processEvents(); }
};

} // namespace vardelume::testing
