// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "help/help_engine.h"

#include <QPointer>

class QWidget;

namespace vardelume {

class HelpViewer;

// The help engine of the trainer: answers the help commands with its own help window, which belongs to
// the owner window. Without a usable help file the window says so; nothing else happens.
class ViewerHelpEngine : public HelpEngine
{
public:
    ViewerHelpEngine() = default;
    ~ViewerHelpEngine() override;
    ViewerHelpEngine(const ViewerHelpEngine &) = delete;
    ViewerHelpEngine &operator=(const ViewerHelpEngine &) = delete;

    // HELP_CONTENTS opens (once) and raises the help window at its contents page; HELP_QUIT closes it.
    void winHelp(qint32 owner, const QByteArray &helpFile, quint32 command, quintptr data) override;

    // The help window, while one is open.
    HelpViewer *viewer() const;

private:
    void showContents(qint32 owner, const QString &helpFile);
    void quit();
    // Opens the new help window beside its owner, within the screen's available area.
    void placeBeside(QWidget *owner);

    QPointer<HelpViewer> Viewer;
};

} // namespace vardelume
