// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/marks.h"

#include <QCoreApplication>

namespace vardelume {

// The lights, topmarks and colours of the IALA Maritime Buoyage System (IALA, Maritime Buoyage System and
// other aids to navigation, and INT 1 section Q). Lateral marks may show any rhythm but Fl(2+1); the rows
// give the common ones. Special marks show any yellow rhythm not used for white lights.
const QList<Mark> &ialaMarks()
{
    static const QList<Mark> marks{
        {"north-cardinal", "North cardinal mark", BuoyageRegion::Both, {"Q.W", "VQ.W"},
         "two black cones, points up", "black above yellow"},
        {"east-cardinal", "East cardinal mark", BuoyageRegion::Both, {"Q(3)W.10s", "VQ(3)W.5s"},
         "two black cones, base to base", "black with a broad yellow band"},
        {"south-cardinal", "South cardinal mark", BuoyageRegion::Both, {"Q(6)+LFl.W.15s", "VQ(6)+LFl.W.10s"},
         "two black cones, points down", "yellow above black"},
        {"west-cardinal", "West cardinal mark", BuoyageRegion::Both, {"Q(9)W.15s", "VQ(9)W.10s"},
         "two black cones, point to point", "yellow with a broad black band"},
        {"port-lateral-a", "Port lateral mark", BuoyageRegion::A, {"Fl.R.5s", "Fl(2)R.10s", "Fl(3)R.10s", "Q.R", "LFl.R.10s"},
         "a red can", "red"},
        {"starboard-lateral-a", "Starboard lateral mark", BuoyageRegion::A,
         {"Fl.G.5s", "Fl(2)G.10s", "Fl(3)G.10s", "Q.G", "LFl.G.10s"}, "a green cone, point up", "green"},
        {"port-lateral-b", "Port lateral mark", BuoyageRegion::B, {"Fl.G.5s", "Fl(2)G.10s", "Fl(3)G.10s", "Q.G", "LFl.G.10s"},
         "a green can", "green"},
        {"starboard-lateral-b", "Starboard lateral mark", BuoyageRegion::B,
         {"Fl.R.5s", "Fl(2)R.10s", "Fl(3)R.10s", "Q.R", "LFl.R.10s"}, "a red cone, point up", "red"},
        {"preferred-starboard-a", "Preferred channel to starboard", BuoyageRegion::A, {"Fl(2+1)R.10s", "Fl(2+1)R.12s"},
         "a red can", "red with one broad green band"},
        {"preferred-port-a", "Preferred channel to port", BuoyageRegion::A, {"Fl(2+1)G.10s", "Fl(2+1)G.12s"},
         "a green cone, point up", "green with one broad red band"},
        {"preferred-starboard-b", "Preferred channel to starboard", BuoyageRegion::B, {"Fl(2+1)G.10s", "Fl(2+1)G.12s"},
         "a green can", "green with one broad red band"},
        {"preferred-port-b", "Preferred channel to port", BuoyageRegion::B, {"Fl(2+1)R.10s", "Fl(2+1)R.12s"},
         "a red cone, point up", "red with one broad green band"},
        {"isolated-danger", "Isolated danger mark", BuoyageRegion::Both, {"Fl(2)W.5s", "Fl(2)W.10s"},
         "two black spheres", "black with one or more broad red bands"},
        {"safe-water", "Safe water mark", BuoyageRegion::Both, {"Iso.W.4s", "Oc.W.6s", "LFl.W.10s", "Mo(A)W.6s"},
         "a red sphere", "red and white vertical stripes"},
        {"special", "Special mark", BuoyageRegion::Both, {"Fl.Y.5s", "Fl(4)Y.15s", "Fl(5)Y.20s"},
         "a yellow X", "yellow"},
        {"emergency-wreck", "Emergency wreck marking buoy", BuoyageRegion::Both, {"Al.BuY.3s"},
         "an upright yellow cross", "blue and yellow vertical stripes"},
    };
    return marks;
}

QString regionName(BuoyageRegion region)
{
    switch (region) {
    case BuoyageRegion::A:
        return QCoreApplication::translate("vardelume::Marks", "IALA region A");
    case BuoyageRegion::B:
        return QCoreApplication::translate("vardelume::Marks", "IALA region B");
    case BuoyageRegion::Both:
        break;
    }
    return QCoreApplication::translate("vardelume::Marks", "both IALA regions");
}

} // namespace vardelume
