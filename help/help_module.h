// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "help/help_engine.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace vardelume {

// Connects the trainer's window to the help engine: records the owner window and the help file, opens
// the contents page on request and tells the engine when the program no longer needs it.
class HelpModule
{
public:
    // programFolder is the folder that holds the program and its help file.
    HelpModule(HelpEngine &engine, const QString &programFolder);

    // Records the owner window and sets the application-wide help file beside the program.
    void InitHelp(qint32 windowHandle);
    // Asks the engine for the contents page of the help file, for the owner window.
    void ShowHelpContents();
    // Asks the engine for one topic of the help file (its section id), for the owner window.
    void ShowHelpTopic(const QString &topic);
    // Tells the engine that the program no longer needs the help file; sent even if help never opened.
    void CloseHelp();

    // The owner window's handle; 0 until InitHelp.
    qint32 helpOwner() const;

    // The application-wide help file path; empty until InitHelp has run.
    static QString HelpFile();
    // The help file for the first of the user's languages that one is made for (English or German),
    // when it lies in `programFolder`; else the English one.
    static QString helpFileFor(const QStringList &uiLanguages, const QString &programFolder);

private:
    static void setHelpFile(const QString &path);

    HelpEngine &Engine;
    QString ProgramFolder;
    qint32 HelpOwner = 0;
};

} // namespace vardelume
