// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/learning/chart_entries_page.h"
#include "chart/entry_reader.h"
#include "chart/entry_words.h"
#include "chart/timing_rules.h"

#include "engine/numbers.h"
#include "ui/controls/accessible_roles.h"
#include "ui/chart_lamp/chart_lamp.h"
#include "ui/chart_lamp/chart_light_player.h"
#include "ui/chart_lamp/phase_strip.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

namespace vardelume {

namespace {

QString seconds(int ms)
{
    return plainDecimal(float(ms) / 1000.0f) + QStringLiteral(" s");
}

QLabel *wrappingLabel(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

ChartEntriesPage::ChartEntriesPage(OneLight &light, Clock &clock, QWidget *parent)
    : QWidget(parent), lamp_(new ChartLampView(this)), player_(std::make_unique<ChartLightPlayer>(light, clock, *lamp_)),
      entry_(new QLineEdit(this)), play_(new QPushButton(tr("Play"), this)), stop_(new QPushButton(tr("Stop"), this)),
      form_(wrappingLabel(QStringLiteral("ChartForm"), this)), reading_(wrappingLabel(QStringLiteral("ChartReading"), this)),
      phasesText_(wrappingLabel(QStringLiteral("ChartPhases"), this)), strip_(new PhaseStrip(this))
{
    setObjectName(QStringLiteral("ChartEntriesPage"));
    lamp_->setObjectName(QStringLiteral("ChartLamp"));
    entry_->setObjectName(QStringLiteral("ChartEntry"));
    play_->setObjectName(QStringLiteral("ChartPlay"));
    stop_->setObjectName(QStringLiteral("ChartStop"));
    strip_->setObjectName(QStringLiteral("ChartStrip"));
    buildLayout();
    connect(entry_, &QLineEdit::returnPressed, this, &ChartEntriesPage::playEntry);
    connect(play_, &QPushButton::clicked, this, &ChartEntriesPage::playEntry);
    connect(stop_, &QPushButton::clicked, this, &ChartEntriesPage::stopEntry);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &ChartEntriesPage::stopEntry);
    nameControls();
}

ChartEntriesPage::~ChartEntriesPage()
{
    player_->halt();
}

// The entry and its commands above; the lamp beside the words, taking what room they leave; the strip
// across the foot.
void ChartEntriesPage::buildLayout()
{
    auto *commands = new QHBoxLayout;
    commands->addWidget(entry_, 1);
    commands->addWidget(play_);
    commands->addWidget(stop_);
    QFont large = form_->font();
    large.setPointSizeF(large.pointSizeF() * 1.4);
    large.setBold(true);
    form_->setFont(large);
    auto *words = new QVBoxLayout;
    words->addWidget(form_);
    words->addWidget(reading_);
    words->addWidget(phasesText_);
    words->addStretch(1);
    lamp_->setMinimumSize(120, 120);
    lamp_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *middle = new QHBoxLayout;
    middle->addWidget(lamp_, 3);
    middle->addLayout(words, 2);
    strip_->setMinimumHeight(28);
    strip_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *page = new QVBoxLayout(this);
    page->addLayout(commands);
    page->addLayout(middle, 1);
    page->addWidget(strip_);
}

void ChartEntriesPage::nameControls()
{
    entry_->setAccessibleName(tr("Chart entry"));
    entry_->setPlaceholderText(QStringLiteral("Fl(2+1)G.10s"));
    play_->setToolTip(tr("Plays the entry at chart rates (Enter)"));
    stop_->setToolTip(tr("Stops the light (Escape)"));
    strip_->setAccessibleName(tr("One period to scale"));
    setAccessibleRole(*strip_, QAccessible::Graphic);
    lamp_->setAccessibleName(tr("Chart lamp"));
    setAccessibleRole(*lamp_, QAccessible::Graphic);
    setTabOrder(entry_, play_);
    setTabOrder(play_, stop_);
}

void ChartEntriesPage::takeFocus()
{
    entry_->setFocus();
}

void ChartEntriesPage::playEntry()
{
    const chart::ReadResult read = chart::readChartEntry(entry_->text());
    if (!read.ok()) {
        showNothingPlays({}, read.refusal ? read.refusal->message : tr("Type a charted light, such as Fl(2+1)G.10s."), {});
        return;
    }
    const chart::ChartEntry &entry = *read.entry;
    if (entry.racon) {
        showNothingPlays(chart::int1Form(entry), chart::readingInWords(entry),
                         tr("A racon answers on a radar screen; it shows no light."));
        return;
    }
    form_->setText(chart::int1Form(entry));
    reading_->setText(chart::readingInWords(entry));
    // The first lamp's phases: those of the first colour for lamps of several colours.
    const QList<chart::Phase> phases = chart::phasesOfOnePeriod(entry);
    const std::optional<int> period = chart::playedPeriodMs(entry);
    QString words = period ? tr("One period, %1: %2").arg(seconds(*period), chart::phasesInWords(phases))
                           : tr("A steady light: it has no period.");
    if (entry.sectorLight())
        words += u'\n' + tr("A sector light: each colour is seen from its own bearings; the lamp shows the first.");
    phasesText_->setText(words);
    strip_->setPhases(phases);
    player_->playEntry(entry, 0, strip_, ChartLightPlayer::Endless);
}

void ChartEntriesPage::showNothingPlays(const QString &form, const QString &reading, const QString &phases)
{
    player_->endLight();
    form_->setText(form);
    reading_->setText(reading);
    phasesText_->setText(phases);
    strip_->setPhases({});
}

void ChartEntriesPage::stopEntry()
{
    player_->stop();
}

} // namespace vardelume
