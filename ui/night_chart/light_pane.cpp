// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/night_chart/light_pane.h"

#include "chart/light_origin.h"
#include "chart/list_places.h"
#include "chart/entry_words.h"
#include "marks/mark_pictures.h"
#include "ui/controls/mark_picture_view.h"
#include "ui/night_chart/night_chart.h"
#include "ui/chart_lamp/phase_strip.h"

#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vardelume {

using namespace chart;

namespace {

struct Field
{
    const char *objectName;
    const char *label;
};

constexpr Field Fields[] = {
    {"number", QT_TRANSLATE_NOOP("vardelume::LightPane", "Number")},
    {"position", QT_TRANSLATE_NOOP("vardelume::LightPane", "Position")},
    {"listed", QT_TRANSLATE_NOOP("vardelume::LightPane", "As listed")},
    {"int1", QT_TRANSLATE_NOOP("vardelume::LightPane", "INT 1")},
    {"reading", QT_TRANSLATE_NOOP("vardelume::LightPane", "Reading")},
    {"elevation", QT_TRANSLATE_NOOP("vardelume::LightPane", "Elevation")},
    {"ranges", QT_TRANSLATE_NOOP("vardelume::LightPane", "Ranges")},
    {"structure", QT_TRANSLATE_NOOP("vardelume::LightPane", "Structure")},
    {"remarks", QT_TRANSLATE_NOOP("vardelume::LightPane", "Remarks")},
    {"readingNotes", QT_TRANSLATE_NOOP("vardelume::LightPane", "Read as")},
    {"fromVessel", QT_TRANSLATE_NOOP("vardelume::LightPane", "From the vessel")},
    {"source", QT_TRANSLATE_NOOP("vardelume::LightPane", "Source")},
};

QString rangesText(const ChartedLight &light)
{
    if (light.ranges.isEmpty())
        return LightPane::tr("none listed; taken as %1 M").arg(AssumedRangeMiles);
    QStringList parts;
    for (const ListedRange &range : light.ranges)
        parts.append(range.colour ? QStringLiteral("%1 %2 M").arg(abbreviation(*range.colour)).arg(range.miles)
                                  : QStringLiteral("%1 M").arg(range.miles));
    return parts.join(QStringLiteral(", "));
}

QString fromVesselText(const Sighting *seen)
{
    if (!seen)
        return LightPane::tr("no vessel placed");
    return LightPane::tr("bearing %1°, %2 M, %3")
        .arg(seen->bearing, 5, 'f', 1, QChar(u'0'))
        .arg(seen->distanceMiles, 0, 'f', 2)
        .arg(seen->colourText());
}

} // namespace

LightPane::LightPane(NightChart &chart, QWidget *parent) : QWidget(parent), chart_(chart)
{
    setObjectName(QStringLiteral("LightPane"));
    setAccessibleName(tr("Selected light"));
    auto *layout = new QVBoxLayout(this);
    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("name"));
    QFont bold = title_->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    title_->setFont(bold);
    title_->setWordWrap(true);
    layout->addWidget(title_);
    strip_ = new PhaseStrip(this);
    strip_->setObjectName(QStringLiteral("strip"));
    strip_->setAccessibleName(tr("One period of the light"));
    strip_->setMinimumHeight(22);
    layout->addWidget(strip_);
    auto *form = new QFormLayout;
    for (const Field &field : Fields) {
        auto *value = new QLabel(this);
        value->setObjectName(QString::fromLatin1(field.objectName));
        value->setWordWrap(true);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        auto *label = new QLabel(tr(field.label), this);
        label->setBuddy(value);
        value->setAccessibleName(tr(field.label));
        form->addRow(label, value);
        fields_.append(value);
    }
    layout->addLayout(form);
    mark_ = new MarkPictureView(this);
    mark_->setObjectName(QStringLiteral("markPicture"));
    mark_->setMaximumHeight(160);
    layout->addWidget(mark_, 0, Qt::AlignLeft);
    layout->addStretch();
    connect(&chart_, &NightChart::selectionChanged, this, &LightPane::show);
    connect(&chart_, &NightChart::shownChanged, this, [this] { show(chart_.selected()); });
    // The vessel moved: only what the selected light shows from it.
    connect(&chart_, &NightChart::vesselMoved, this, [this] {
        if (const int light = chart_.selected(); light >= 0) {
            fields_.last()->setText(fromVesselText(chart_.sighting(light)));
            strip_->setPhases(chart_.scene().light(light).phases);
            moveCursor();
        }
    });
    connect(&chart_, &NightChart::lightsChanged, this, &LightPane::follow);
    connect(&chart_, &NightChart::identitiesHiddenChanged, this, [this] { show(chart_.selected()); });
    show(-1);
}

QString LightPane::fieldText(const QString &objectName) const
{
    if (objectName == title_->objectName())
        return title_->text();
    for (const QLabel *field : fields_)
        if (field->objectName() == objectName)
            return field->text();
    return {};
}

void LightPane::show(int light)
{
    if (light < 0) {
        title_->setText(tr("No light selected: click one, Tab through them or find one by name or number."));
        for (QLabel *field : std::as_const(fields_))
            field->clear();
        strip_->setPhases({});
        mark_->setPicture({});
        mark_->hide();
        return;
    }
    if (chart_.identitiesHidden()) {
        showHidden(light);
        return;
    }
    const ChartedLight &charted = chart_.light(light);
    title_->setText(fullPlace(charted));
    const QStringList values{
        charted.number(),
        positionText(charted.position),
        charted.listed.characteristic.simplified(),
        int1Form(charted.entry),
        readingInWords(charted.entry),
        charted.entry.elevationMetres ? tr("%1 m").arg(*charted.entry.elevationMetres) : tr("not listed"),
        rangesText(charted),
        structureInWords(charted.listed.structure),
        charted.listed.remarks.simplified(),
        charted.readingNotes.join(u'\n'),
        fromVesselText(chart_.sighting(light)),
        originInWords(charted),
    };
    for (qsizetype i = 0; i < fields_.size(); ++i)
        fields_[i]->setText(values[i]);
    strip_->setPhases(chart_.scene().light(light).phases);
    const MarkPicture *buoy = pictureOfStructure(charted.listed.structure);
    mark_->setPicture(buoy ? buoy->name : QString());
    mark_->setVisible(buoy != nullptr);
    moveCursor();
}

// While a question is asked: where the light lies, nothing of what it is or shows.
void LightPane::showHidden(int light)
{
    title_->setText(tr("A light in view: its name and light are hidden until the question is answered."));
    const Sighting *seen = chart_.sighting(light);
    for (QLabel *field : std::as_const(fields_))
        field->clear();
    fieldLabel("position")->setText(positionText(chart_.light(light).position));
    fieldLabel("fromVessel")->setText(seen ? tr("bearing %1°, %2 M").arg(seen->bearing, 5, 'f', 1, QChar(u'0')).arg(seen->distanceMiles, 0, 'f', 2)
                                           : fromVesselText(nullptr));
    strip_->setPhases({});
    strip_->setPlayhead(std::nullopt);
    mark_->setPicture({});
    mark_->hide();
}

QLabel *LightPane::fieldLabel(const char *objectName) const
{
    for (QLabel *field : fields_)
        if (field->objectName() == QLatin1String(objectName))
            return field;
    return nullptr;
}

void LightPane::follow(const QList<int> &changed)
{
    if (chart_.selected() >= 0 && changed.contains(chart_.selected()))
        moveCursor();
}

// The cursor stands where the light is in its period, moved at each of its changes.
void LightPane::moveCursor()
{
    const int light = chart_.selected();
    if (light < 0 || chart_.identitiesHidden() || chart_.scene().light(light).phases.isEmpty())
        strip_->setPlayhead(std::nullopt);
    else
        strip_->setPlayhead(chart_.scene().msIntoPeriod(light));
}

} // namespace vardelume
