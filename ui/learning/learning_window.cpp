// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/learning/learning_window.h"

#include "engine/clock.h"
#include "engine/light_engine.h"
#include "quiz/progress_store.h"
#include "quiz/quiz_session.h"
#include "ui/learning/chart_entries_page.h"
#include "ui/learning/quiz_page.h"
#include "ui/lookout/lookout_page.h"
#include "ui/lookout/panorama.h"
#include "ui/lookout/track_overlay.h"
#include "ui/night_chart/night_chart.h"
#include "ui/night_chart/night_chart_view.h"
#include "ui/night_chart/night_chart_window.h"
#include "ui/chart_lamp/chart_lamp.h"
#include "ui/chart_lamp/chart_light_player.h"
#include "ui/saved_place.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QTableView>
#include <QLabel>
#include <QSettings>
#include <QShortcut>
#include <QStatusBar>
#include <QTabWidget>

namespace vardelume {

namespace {

const QString Group = QStringLiteral("Learning");

} // namespace

LearningWindow::LearningWindow(LightEngine &engine, Clock &clock, CoastLights coast, QString progressFile,
                               ShowHelpTopic help, QWidget *parent)
    : QMainWindow(parent), engine_(engine), clock_(clock), coast_(std::move(coast)),
      progressFile_(std::move(progressFile)), help_(std::move(help))
{
    setObjectName(QStringLiteral("LearningWindow"));
    setWindowTitle(tr("Vardelume Learning"));
    views_ = new QTabWidget(this);
    views_->setObjectName(QStringLiteral("LearningViews"));
    views_->setAccessibleName(tr("Views"));
    views_->setDocumentMode(true);
    chart_ = new NightChartWindow(clock, coast_.lights, views_, coast_.opened);
    connect(chart_, &NightChartWindow::lightsShown, this, &LearningWindow::coastShown);
    entries_ = new ChartEntriesPage(engine, clock, views_);
    views_->addTab(chart_, tr("Night chart"));
    views_->addTab(entries_, tr("Chart entries"));
    views_->addTab(buildQuizPage(), tr("Quiz"));
    // The horizon from the chart's vessel, on the chart's scene; the chart draws her track.
    lookout_ = new LookoutPage(chart_->chart(), clock, {}, views_);
    views_->addTab(lookout_, tr("Lookout"));
    new TrackOverlay(chart_->chart(), chart_->view());
    setCentralWidget(views_);
    connect(views_, &QTabWidget::currentChanged, this, &LearningWindow::viewChanged);
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, &LearningWindow::showHelp);
    // The next and the previous view, from wherever the focus is (the chart keeps its own keys).
    const auto step = [this](QKeySequence key, int by) {
        connect(new QShortcut(key, this), &QShortcut::activated, this,
                [this, by] { views_->setCurrentIndex((views_->currentIndex() + by + views_->count()) % views_->count()); });
    };
    step(QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1);
    step(QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1);
    auto *close = new QAction(tr("Close"), this);
    close->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);
    // Small enough for a screen of 800 x 500 at any scale, large enough for the chart beside its pane.
    setMinimumSize(760, 480);
    resize(1100, 720);
    restoreSettings();
    // Enter on the chart, its list or the horizon answers a question of finding with the light selected.
    chart_->view().installEventFilter(this);
    chart_->table().installEventFilter(this);
    lookout_->panorama().installEventFilter(this);
}

LearningWindow::~LearningWindow()
{
    quizPlayer_->halt();
}

// The quiz view: its lamp beside the quiz page, with the choice of a tone while the lamp is lit, on the
// session the window keeps.
QWidget *LearningWindow::buildQuizPage()
{
    auto *view = new QWidget(views_);
    view->setObjectName(QStringLiteral("QuizView"));
    quizLamp_ = new ChartLampView(view);
    quizLamp_->setObjectName(QStringLiteral("QuizLamp"));
    quizLamp_->setAccessibleName(tr("Quiz lamp"));
    quizLamp_->setMinimumSize(120, 120);
    quizPlayer_ = std::make_unique<ChartLightPlayer>(engine_, clock_, *quizLamp_);
    auto *tone = new QCheckBox(tr("Tone while lit"), view);
    tone->setObjectName(QStringLiteral("ToneWhileLit"));
    tone->setToolTip(tr("A soft tone sounds while the lamp is lit, so that flashes can be counted by ear"));
    tone->setChecked(quizPlayer_->toneWhileLit());
    // Said beside the option, since a tone that no device plays is otherwise silence without a word.
    auto *unheard = new QLabel(tr("No sound device answers: the tone is not heard"), view);
    unheard->setObjectName(QStringLiteral("ToneUnheard"));
    unheard->setWordWrap(true);
    unheard->setVisible(quizPlayer_->toneWhileLit() && !quizPlayer_->tone().heard());
    connect(tone, &QCheckBox::toggled, this, [this, unheard](bool on) {
        quizPlayer_->setToneWhileLit(on);
        entries_->player().setToneWhileLit(on);
        unheard->setVisible(on && !quizPlayer_->tone().heard());
    });
    auto *page = new QuizPage(session(), *quizPlayer_, *quizLamp_, view);
    quizPage_ = page;
    session().setListener({[this](const Question &q) { showPassage(q); },
                           [this](const Question &q) { passageAnswered(q); }});
    connect(page, &QuizPage::selectedLightRequested, this, &LearningWindow::answerWithSelectedLight);
    connect(page, &QuizPage::chartRequested, this, [this] {
        setView(View::NightChart);
        chart_->view().setFocus(Qt::OtherFocusReason);
    });
    connect(page, &QuizPage::helpTopicRequested, this, [this](const QString &topic) {
        if (help_)
            help_(topic);
    });
    auto *lampColumn = new QVBoxLayout;
    lampColumn->addWidget(quizLamp_, 1);
    lampColumn->addWidget(tone);
    lampColumn->addWidget(unheard);
    auto *row = new QHBoxLayout(view);
    row->addLayout(lampColumn, 1);
    row->addWidget(page, 3);
    return view;
}

LearningWindow::View LearningWindow::view() const
{
    return View(views_->currentIndex());
}

void LearningWindow::setView(View view)
{
    views_->setCurrentIndex(int(view));
}

void LearningWindow::open(View view)
{
    setView(view);
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    if (view == View::ChartEntries)
        entries_->takeFocus();
    // However the quiz is come to, its deck starts: the lamp plays, the keys answer.
    if (view == View::Quiz)
        quizPage_->start();
}

// A light of the view left behind ends: its lamp is no longer seen.
void LearningWindow::viewChanged(int index)
{
    if (shownIndex_ != index)
        endOwnLight();
    const bool cameBack = shownIndex_ != index;
    shownIndex_ = index;
    if (View(index) == View::ChartEntries)
        entries_->takeFocus();
    if (View(index) == View::Quiz && cameBack && isVisible())
        quizPage_->start();
}

void LearningWindow::endOwnLight()
{
    if (entries_->player().playing() || quizPlayer_->playing())
        engine_.endLight();
}

// The chart shows a passage question's vessel; the light asked is ringed, but not one the learner is to
// find, and no light there is named or shows its light in the pane or the list until the answer. Any
// other question gives the learner's own chart back.
void LearningWindow::showPassage(const Question &question)
{
    if (!question.vessel) {
        chart_->chart().setIdentitiesHidden(false);
        chart_->endPassage();
        lookout_->setInQuestion(false);
        return;
    }
    chart_->chart().setIdentitiesHidden(true);
    lookout_->setInQuestion(true);
    chart_->showPassage(*question.vessel,
                        question.mode == AnswerMode::FindOnChart ? -1 : question.askedLight);
}

void LearningWindow::passageAnswered(const Question &question)
{
    if (!question.vessel)
        return;
    chart_->chart().setAsked(-1);
    chart_->chart().setIdentitiesHidden(false);
    lookout_->setInQuestion(false);
}

void LearningWindow::answerWithSelectedLight()
{
    const int selected = chart_->chart().selected();
    const View from = view();
    // The result is read in the quiz; what is told without one stays where the learner is.
    setView(View::Quiz);
    const QString told = quizPage_->answerWithLight(selected < 0 ? QuizPage::NoLight : selected);
    if (!session().answered()) {
        setView(from);
        if (from == View::NightChart && !told.isEmpty())
            chart_->statusBar()->showMessage(told, 8000);
        else if (from == View::Lookout && !told.isEmpty())
            lookout_->tell(told);
    }
}

bool LearningWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && session().question().mode == AnswerMode::FindOnChart && !session().answered()
        && (watched == &chart_->view() || watched == &chart_->table() || watched == &lookout_->panorama())) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            answerWithSelectedLight();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void LearningWindow::coastShown(const QString &opened)
{
    coast_ = CoastLights{chart_->chart().lights(), opened};
    if (!session_)
        return;
    QList<int> replaced;
    int index = FirstLightDeck;
    for (auto &deck : lightDecks(coast_)) {
        session_->replaceDeck(index, std::move(deck));
        replaced << index++;
    }
    quizPage_->decksReplaced(replaced);
}

QString LearningWindow::helpTopic(View view)
{
    switch (view) {
    case View::NightChart: return QStringLiteral("night-chart");
    case View::ChartEntries: return QStringLiteral("chart-entries");
    case View::Quiz: return QStringLiteral("quiz");
    case View::Lookout: return QStringLiteral("lookout");
    }
    return {};
}

void LearningWindow::showHelp()
{
    if (help_)
        help_(helpTopic(view()));
}

QuizSession &LearningWindow::session()
{
    if (!session_) {
        store_ = std::make_unique<ProgressStore>(progressFile_);
        session_ = std::make_unique<QuizSession>(*store_, standardDecks(MarkAsking::ByDayAndNight, true, coast_),
                                                 quint32(clock_.now()) ^ 0x5eed);
    }
    return *session_;
}

void LearningWindow::stop()
{
    // Every way out of the program comes here: the window's place, view and chart are kept, as its close keeps them.
    saveSettings();
    endOwnLight();
    entries_->player().halt();
    quizPlayer_->halt();
    session_.reset();
    store_.reset();
}

void LearningWindow::restoreSettings()
{
    QSettings settings;
    settings.beginGroup(Group);
    restoreSavedPlace(*this, settings.value(QStringLiteral("geometry")));
    views_->setCurrentIndex(savedChoice(settings.value(QStringLiteral("view")), views_->count(), 0, "Learning/view"));
    shownIndex_ = views_->currentIndex();
}

void LearningWindow::saveSettings() const
{
    QSettings settings;
    settings.beginGroup(Group);
    settings.setValue(QStringLiteral("geometry"), saveGeometry());
    settings.setValue(QStringLiteral("view"), views_->currentIndex());
    chart_->saveSettings();
    lookout_->saveSettings();
}

void LearningWindow::closeEvent(QCloseEvent *event)
{
    endOwnLight();
    saveSettings();
    event->accept();
    emit closed();
}

} // namespace vardelume
