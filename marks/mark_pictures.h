// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "marks/marks.h"

#include <QList>
#include <QString>

namespace vardelume {

// The shape of a mark's buoy as the buoyage system names it.
enum class BuoyShape { Can, Conical, Pillar, Spar, Spherical };

// One drawing of a mark: the mark of ialaMarks() it shows, in one of the shapes that mark may take.
struct MarkPicture
{
    QString name;   // the picture's name, e.g. "north-cardinal-pillar"
    QString mark;   // the id of its mark in ialaMarks()
    BuoyShape shape;
    bool topmark;   // can and conical lateral buoys are told by their shape and carry none
};

// Every drawing of every mark; each mark has at least one.
const QList<MarkPicture> &markPictures();
QList<MarkPicture> picturesOf(const Mark &mark);
// The picture of that name and its mark; null when there is none.
const MarkPicture *findMarkPicture(const QString &name);
const Mark *markOf(const MarkPicture &picture);

// The stored picture, ":/marks/NAME.svg".
QString markPictureResource(const QString &name);
// What accessibility says of a picture: "North cardinal mark", with the region where it matters ...
QString markPictureName(const MarkPicture &picture);
// ... and what it shows: "Pillar buoy, black above yellow; topmark two black cones, points up."
QString markPictureDescription(const MarkPicture &picture);
QString buoyShapeName(BuoyShape shape);

// The drawing of the buoy that a list of lights names as a structure: "N. CARDINAL BY, pillar, topmark.",
// "PORT (A) R, spar", "SAFE WATER RW, spherical", "Red can buoy". Null where the words name no IALA mark,
// a lateral mark without its region or shape (a red mark is port in region A, starboard in B), a fixed
// structure (beacon, pile, tower: only buoys are drawn), or a shape that the mark is not drawn in.
const MarkPicture *pictureOfStructure(const QString &structure);

// Two drawings a learner cannot tell apart: the same shape, colours and topmark.
bool lookAlike(const MarkPicture &a, const MarkPicture &b);

} // namespace vardelume
