// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/learning/outcome_view.h"

#include "chart/entry_speech.h"
#include "chart/entry_words.h"
#include "chart/timing_rules.h"
#include "quiz/decks.h"
#include "quiz/judging.h"
#include "quiz/learner_light.h"
#include "quiz/outcome_words.h"
#include "ui/controls/accessible_roles.h"
#include "ui/learning/quiz_page_look.h"
#include "ui/chart_lamp/phase_strip.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>

#include <algorithm>

namespace vardelume {

namespace {

// The words of the quiz page, translated as the page's.
struct Page
{
    Q_DECLARE_TR_FUNCTIONS(vardelume::QuizPage)
};

QLabel *caption(QWidget *parent, const char *name)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setWordWrap(true);
    l->setTextFormat(Qt::PlainText);
    return l;
}

QString resultLines(const Question &q, const OutcomeWords &words, bool right)
{
    QString html = QStringLiteral("<p style=\"color:%1\"><b>%2</b>").arg(resultColour(right).name(), words.verdict.toHtmlEscaped());
    if (!words.mistake.isEmpty())
        html += QStringLiteral("<br>") + words.mistake.toHtmlEscaped();
    html += QStringLiteral("</p>");
    for (const QString &line : words.lines)
        html += QStringLiteral("<p>%1</p>").arg(line.toHtmlEscaped());
    html += QStringLiteral("<p><a href=\"help:%1\">%2</a></p>")
                .arg(words.helpTopic, Page::tr("Help: %1").arg(chart::classForm(q.light)).toHtmlEscaped());
    return html;
}

} // namespace

OutcomeView::OutcomeView(QWidget *parent) : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    result_ = new QLabel(this);
    result_->setObjectName(QStringLiteral("QuizResult"));
    result_->setWordWrap(true);
    result_->setTextFormat(Qt::RichText);
    result_->setFocusPolicy(Qt::StrongFocus);
    result_->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(result_, &QLabel::linkActivated, this, [this](const QString &link) {
        emit helpTopicRequested(link.mid(link.indexOf(u':') + 1));
    });
    column->addWidget(result_);
    // The right light's strip and the learner's, on one time axis, each under its caption.
    strips_ = new QWidget(this);
    auto *stripColumn = new QVBoxLayout(strips_);
    stripColumn->setContentsMargins(0, 0, 0, 0);
    rightCaption_ = caption(strips_, "QuizStripCaption");
    rightStrip_ = new PhaseStrip(strips_);
    rightStrip_->setObjectName(QStringLiteral("QuizStrip"));
    rightStrip_->setAccessibleName(Page::tr("The right light, one period"));
    mineCaption_ = caption(strips_, "QuizMineLabel");
    mineStrip_ = new PhaseStrip(strips_);
    mineStrip_->setObjectName(QStringLiteral("QuizMineStrip"));
    mineStrip_->setAccessibleName(Page::tr("The light you named, one period, on the same time axis"));
    for (PhaseStrip *strip : {rightStrip_, mineStrip_}) {
        strip->setMinimumHeight(18);
        strip->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setAccessibleRole(*strip, QAccessible::Graphic);
    }
    stripColumn->addWidget(rightCaption_);
    stripColumn->addWidget(rightStrip_);
    stripColumn->addWidget(mineCaption_);
    stripColumn->addWidget(mineStrip_);
    column->addWidget(strips_);
}

void OutcomeView::clear()
{
    mine_.reset();
    hide();
}

void OutcomeView::show(const Question &q, bool right, const QString &learnerText,
                       const std::optional<chart::ChartEntry> &learnerLight, const QString &heardAfter)
{
    const OutcomeWords words = outcomeWords(q, right, learnerText, learnerLight);
    result_->setText(resultLines(q, words, right));
    QStringList heard{words.verdict};
    if (!words.mistake.isEmpty())
        heard << words.mistake;
    heard << heardAfter;
    result_->setAccessibleName(heard.join(u' '));
    result_->setAccessibleDescription(words.lines.join(u' '));
    showStrips(q, right ? std::nullopt : learnerLight, learnerText);
    setVisible(true);
}

void OutcomeView::showStrips(const Question &q, const std::optional<chart::ChartEntry> &learnerLight, const QString &learnerText)
{
    mine_.reset();
    if (learnerLight)
        mine_ = asTheLearnerNamedIt(q.light, q.sector, *learnerLight, namesColours(learnerText, *learnerLight));
    // The learner's light is seen from where the question stands: its sector of the same colour.
    mineSector_ = mine_ ? sectorFacing(*mine_, q.light, q.sector) : 0;
    const QList<chart::Phase> rightPhases = chart::phasesOfOnePeriod(q.light, q.sector);
    const QList<chart::Phase> minePhases = mine_ ? chart::phasesOfOnePeriod(*mine_, mineSector_) : QList<chart::Phase>{};
    // Both on one time axis, the longer period's, so a quick light looks quicker than a very quick one.
    const qint64 span = std::max(chart::lengthMs(rightPhases), chart::lengthMs(minePhases));
    rightStrip_->setPhases(rightPhases);
    rightStrip_->setTimeScale(span);
    rightCaption_->setText(Page::tr("The right light, %1: %2\u00a0s a period").arg(chart::int1Form(withoutDetails(q.light)), chart::secondsText(int(chart::lengthMs(rightPhases)))));
    mineStrip_->setPhases(minePhases);
    mineStrip_->setTimeScale(span);
    mineStrip_->setVisible(mine_.has_value());
    mineCaption_->setVisible(mine_.has_value());
    if (mine_)
        mineCaption_->setText(Page::tr("Yours, %1: %2\u00a0s a period (Play mine plays it once)")
                                  .arg(learnerText.trimmed().isEmpty() ? chart::int1Form(withoutDetails(*learnerLight)) : learnerText.trimmed(),
                                       chart::secondsText(int(chart::lengthMs(minePhases)))));
    strips_->setVisible(!rightPhases.isEmpty());
}

} // namespace vardelume
