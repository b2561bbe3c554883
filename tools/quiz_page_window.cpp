// SPDX-License-Identifier: GPL-3.0-or-later
// A window that holds the quiz page beside a lamp, on the real clock, to look at the page and drive it by
// keyboard: quiz_page_window [DECK-ID [WIDTH HEIGHT]]. Progress goes to a folder that is thrown away.
#include "engine/one_light.h"
#include "engine/real_clock.h"
#include "quiz/progress_store.h"
#include "quiz/quiz_session.h"
#include "ui/controls/accessible_roles.h"
#include "ui/learning/quiz_page.h"
#include "ui/chart_lamp/chart_lamp.h"
#include "ui/chart_lamp/chart_light_player.h"

#include <QApplication>
#include <QBoxLayout>
#include <QTemporaryDir>

using namespace vardelume;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    installAccessibleRoles();
    const QStringList args = app.arguments();
    QTemporaryDir dir;
    RealClock clock;
    // The page's lamp is the one light: no main window's fields and lamp stand beside it.
    OneLight light(clock);
    ProgressStore store(dir.filePath(QStringLiteral("progress.json")));
    // The page stands alone, with no night chart to select a light on.
    QuizSession session(store, standardDecks(MarkAsking::ByDayAndNight, false), quint32(clock.now()));
    QWidget window;
    window.setWindowTitle(QStringLiteral("Quiz page"));
    auto *lamp = new ChartLampView(&window);
    lamp->setMinimumSize(90, 90);
    lamp->setAutoFillBackground(true);
    QPalette night = lamp->palette();
    night.setColor(QPalette::Window, QColor(0, 0, 40));
    lamp->setPalette(night);
    ChartLightPlayer player(light, clock, *lamp);
    auto *page = new QuizPage(session, player, *lamp, &window);
    auto *row = new QHBoxLayout(&window);
    row->addWidget(lamp, 1);
    row->addWidget(page, 3);
    window.resize(args.size() > 3 ? args.at(2).toInt() : 720, args.size() > 3 ? args.at(3).toInt() : 560);
    window.show();
    page->openDeck(args.size() > 1 ? args.at(1) : QStringLiteral("rhythms"));
    const int result = app.exec();
    player.halt();
    return result;
}
