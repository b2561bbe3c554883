// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/viewer_help_engine.h"

#include "help/help_owner.h"
#include "help/help_viewer.h"
#include "help/help_window_place.h"

#include <QScreen>

namespace vardelume {

ViewerHelpEngine::~ViewerHelpEngine()
{
    delete Viewer;
}

void ViewerHelpEngine::winHelp(qint32 owner, const QByteArray &helpFile, quint32 command, quintptr data)
{
    if (command == HELP_CONTENTS) {
        showContents(owner, QString::fromLocal8Bit(helpFile));
    } else if (command == HELP_KEY) {
        showContents(owner, QString::fromLocal8Bit(helpFile));
        if (data)
            Viewer->showTopic(QString::fromLatin1(reinterpret_cast<const char *>(data)));
    } else if (command == HELP_QUIT) {
        quit();
    }
}

HelpViewer *ViewerHelpEngine::viewer() const
{
    return Viewer;
}

void ViewerHelpEngine::showContents(qint32 owner, const QString &helpFile)
{
    QWidget *window = helpOwnerWindow(owner);
    if (Viewer && Viewer->parentWidget() != window)
        delete Viewer;
    if (!Viewer) {
        Viewer = new HelpViewer(window);
        placeBeside(window);
    }
    Viewer->showContents(helpFile);
    Viewer->setWindowState(Viewer->windowState() & ~Qt::WindowMinimized);
    Viewer->show();
    Viewer->raise();
    Viewer->activateWindow();
}

void ViewerHelpEngine::placeBeside(QWidget *owner)
{
    const QScreen *screen = owner ? owner->screen() : Viewer->screen();
    if (!screen)
        return;
    // The window manager's decorations are not known before the window is shown; the owner's are the
    // best guess of them.
    const QRect ownerFrame = owner ? owner->frameGeometry() : QRect(screen->availableGeometry().topLeft(), QSize());
    const QMargins decorations = owner ? QMargins(owner->geometry().left() - ownerFrame.left(),
                                                  owner->geometry().top() - ownerFrame.top(),
                                                  ownerFrame.right() - owner->geometry().right(),
                                                  ownerFrame.bottom() - owner->geometry().bottom())
                                       : QMargins();
    Viewer->setGeometry(helpWindowPlace(ownerFrame, Viewer->size(), screen->availableGeometry(), decorations));
}

void ViewerHelpEngine::quit()
{
    // The help text is read whole when shown, so closing the window lets go of everything.
    if (Viewer) {
        Viewer->close();
        delete Viewer;
    }
}

} // namespace vardelume
