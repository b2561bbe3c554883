// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/quiz/chart_entry_view.h"

#include "engine/numbers.h"
#include "ui/controls/accessible_roles.h"
#include "ui/controls/command_label.h"
#include "ui/controls/control_table.h"
#include "ui/controls/text_box.h"
#include "ui/controls/twips.h"
#include "ui/quiz/chart_lamp.h"
#include "ui/quiz/chart_light_player.h"
#include "ui/quiz/phase_strip.h"
#include "ui/quiz/quiz_panel_layout.h"

#include <QLabel>

namespace vardelume {

namespace {

// Reads the charted light typed in a text box and shows it: its chart form, reading and phases go
// into labels, and its phases go to the strip and to the player, which drives the lamp. Enter and
// the Play control take the same path. An entry that cannot play takes another, which ends the
// running light and empties the strip. The widgets come from the control table by name, except the
// strip, which is placed from the layout's measures.
QString seconds(int ms)
{
    return plainDecimal(float(ms) / 1000.0f) + QStringLiteral(" s");
}

} // namespace

ChartEntryView::ChartEntryView(const Controls &controls, ChartLampView &lamp, ChartLightPlayer &player)
    : lamp_(lamp), player_(player), entry_(&controls.get<TextBox>("ChartEntry")),
      play_(&controls.get<CommandLabel>("ChartPlay")), stop_(&controls.get<CommandLabel>("ChartStop")),
      form_(&controls.get<QLabel>("ChartForm")), reading_(&controls.get<QLabel>("ChartReading")),
      phasesText_(&controls.get<QLabel>("ChartPhases"))
{
    using P = QuizPanelPlaces;
    strip_ = placedIn<PhaseStrip>(controls.get<QWidget>("QuizFrame"), "ChartStrip",
                                  twipsRect(P::StripLeft, P::ChartStripTop, P::StripWidth, P::StripHeight));
    // A QLabel left to itself guesses whether its text is markup, so plain text is set to show the
    // words exactly as given.
    for (QLabel *label : {reading_, phasesText_})
        label->setTextFormat(Qt::PlainText);
    connect(entry_, &QLineEdit::returnPressed, this, &ChartEntryView::playEntry);
    connect(play_, &CommandLabel::clicked, this, &ChartEntryView::playEntry);
    connect(stop_, &CommandLabel::clicked, this, &ChartEntryView::stopEntry);
    nameControls();
}

void ChartEntryView::nameControls()
{
    entry_->setAccessibleName(tr("Chart entry"));
    entry_->setPlaceholderText(QStringLiteral("Fl(2+1)G.10s"));
    // A frame's controls would otherwise be read out by the frame's caption.
    play_->setAccessibleName(tr("Play"));
    stop_->setAccessibleName(tr("Stop"));
    play_->setToolTip(tr("Plays the entry at chart rates (Enter)"));
    stop_->setToolTip(tr("Stops the light (Escape)"));
    strip_->setAccessibleName(tr("One period to scale"));
    setAccessibleRole(*strip_, QAccessible::Graphic);
}

QList<QWidget *> ChartEntryView::focusStops() const
{
    return {entry_, play_, stop_};
}

// Only visibility changes: a light that plays goes on. The player sets no timer for a hidden
// strip, and takes the play head up again at the next phase onset once the strip is visible.
void ChartEntryView::setShown(bool shown)
{
    // The list's type is spelled out because the pointers are of different classes and share only
    // the base QWidget.
    for (QWidget *w : std::initializer_list<QWidget *>{entry_, play_, stop_, form_, reading_, phasesText_, strip_})
        w->setVisible(shown);
}

void ChartEntryView::takeFocus()
{
    entry_->setFocus();
}

void ChartEntryView::playEntry()
{
    const chart::ReadResult read = chart::readChartEntry(entry_->text());
    if (!read.ok()) {
        // A read can fail without a refusal; the learner then gets the prompt with an example
        // instead of a message.
        showNothingPlays({}, read.refusal ? read.refusal->message : tr("Type a charted light, such as Fl(2+1)G.10s."), {});
        return;
    }
    const chart::ChartEntry &entry = *read.entry;
    // A racon is a valid entry, so its form and reading are still shown, but it has no phases to
    // play.
    if (entry.racon) {
        showNothingPlays(chart::int1Form(entry), chart::readingInWords(entry),
                         tr("A racon answers on a radar screen; it shows no light."));
        return;
    }
    form_->setText(chart::int1Form(entry));
    reading_->setText(chart::readingInWords(entry));
    const QList<chart::Phase> phases = chart::phasesOfOnePeriod(entry);
    // Lamp count and arrangement are set before the light starts, so that its first phase is drawn
    // in the right places.
    lamp_.setLamps(entry);
    const std::optional<int> period = chart::playedPeriodMs(entry);
    QString words = period ? tr("One period, %1: %2").arg(seconds(*period), chart::phasesInWords(phases))
                           : tr("A steady light: it has no period.");
    if (entry.sectorLight())
        words += u'\n' + tr("A sector light: each colour is seen from its own bearings; the lamp shows the first.");
    phasesText_->setText(words);
    // This must come before play: setPhases clears the play head, and would wipe one that the
    // player had already put there.
    strip_->setPhases(phases);
    player_.play(phases, strip_, ChartLightPlayer::Endless);
}

void ChartEntryView::showNothingPlays(const QString &form, const QString &reading, const QString &phases)
{
    // Ends the light whoever started it, whereas stopEntry leaves a light that is not this
    // player's alone.
    player_.endLight();
    form_->setText(form);
    reading_->setText(reading);
    phasesText_->setText(phases);
    strip_->setPhases({});
}

void ChartEntryView::stopEntry()
{
    player_.stop();
}

} // namespace vardelume
