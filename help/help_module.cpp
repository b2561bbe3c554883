// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/help_module.h"

#include "engine/program_folder.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QVariant>

namespace vardelume {

namespace {

// The help file lies beside the program under this name; the German one, made from it, beside it.
const QString HelpFileName = QStringLiteral("TBVDHELP.HLP");
const QString GermanHelpFileName = QStringLiteral("TBVDHELP.DE.HLP");

// One help file for the whole program, kept on the application object.
constexpr char HelpFileProperty[] = "HelpFile";

// The quit command hands the engine the address of four zero bytes.
constexpr char QuitData[4] = {0, 0, 0, 0};

} // namespace

HelpModule::HelpModule(HelpEngine &engine, const QString &programFolder)
    : Engine(engine), ProgramFolder(programFolder)
{
}

void HelpModule::InitHelp(qint32 windowHandle)
{
    HelpOwner = windowHandle;
    setHelpFile(helpFileFor(QLocale().uiLanguages(), ProgramFolder));
}

QString HelpModule::helpFileFor(const QStringList &uiLanguages, const QString &programFolder)
{
    for (const QString &language : uiLanguages) {
        if (language.startsWith(QLatin1String("en")))
            break;
        if (language.startsWith(QLatin1String("de"))) {
            const QString german = programFile(programFolder, GermanHelpFileName);
            if (QFileInfo::exists(german))
                return german;
            break;
        }
    }
    return programFile(programFolder, HelpFileName);
}

void HelpModule::ShowHelpContents()
{
    Engine.winHelp(HelpOwner, HelpFile().toLocal8Bit(), HelpEngine::HELP_CONTENTS, 0);
}

void HelpModule::ShowHelpTopic(const QString &topic)
{
    const QByteArray key = topic.toLatin1(); // QByteArray ends in a zero byte
    Engine.winHelp(HelpOwner, HelpFile().toLocal8Bit(), HelpEngine::HELP_KEY, reinterpret_cast<quintptr>(key.constData()));
}

void HelpModule::CloseHelp()
{
    Engine.winHelp(HelpOwner, HelpFile().toLocal8Bit(), HelpEngine::HELP_QUIT,
                   reinterpret_cast<quintptr>(QuitData));
}

qint32 HelpModule::helpOwner() const
{
    return HelpOwner;
}

QString HelpModule::HelpFile()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app ? app->property(HelpFileProperty).toString() : QString();
}

void HelpModule::setHelpFile(const QString &path)
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->setProperty(HelpFileProperty, path);
}

} // namespace vardelume
