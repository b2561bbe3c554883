// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "characteristics/trainer.h"
#include "help/help_engine.h"
#include "tests/support/fake_clock.h"
#include "ui/controls/command_label.h"
#include "ui/controls/option_button.h"
#include "ui/controls/picture_control.h"
#include "ui/controls/text_box.h"
#include "ui/main_form.h"

#include <QApplication>
#include <QLabel>
#include <QList>
#include <QTest>

namespace vardelume::testing {

// A help engine that only records what it is asked.
class RecordingHelpEngine : public HelpEngine
{
public:
    struct Call
    {
        qint32 owner;
        QByteArray file;
        quint32 command;
    };
    void winHelp(qint32 owner, const QByteArray &file, quint32 command, quintptr data) override
    {
        calls.append({owner, file, command});
        if (command == HELP_KEY)
            topics.append(QByteArray(reinterpret_cast<const char *>(data)));
    }
    QList<Call> calls;
    QList<QByteArray> topics; // of HELP_KEY
};

// The main window on the virtual clock, started up, with its lamp pictures from the build's program folder.
struct MainFormRig
{
    FakeClock clock;
    RecordingHelpEngine help;
    MainForm form;
    int programEnds = 0;

    explicit MainFormRig(const QString &programFolder = QStringLiteral(VARDELUME_PROGRAM_DIR))
        : form(clock, help, programFolder)
    {
        form.setEndProgram([this] { ++programEnds; });
        form.Load();
    }

    template<typename T> T *get(const char *name) const
    {
        T *found = form.findChild<T *>(QString::fromUtf8(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    Trainer &trainer() { return form.trainer(); }
    TextBox *text1() const { return get<TextBox>("Text1"); }
    TextBox *colour() const { return get<TextBox>("Colour"); }
    TextBox *text2() const { return get<TextBox>("Text2"); }
    PictureControl *flash() const { return get<PictureControl>("Flash"); }
    CommandLabel *label(const char *name) const { return get<CommandLabel>(name); }

    void click(QWidget *widget) { QTest::mouseClick(widget, Qt::LeftButton); }
    void click(const char *name) { click(get<QWidget>(name)); }
    void type(const QString &characteristic, const QString &colours = {}, const QString &period = {})
    {
        text1()->clear();
        colour()->clear();
        text2()->clear();
        QTest::keyClicks(text1(), characteristic);
        QTest::keyClicks(colour(), colours);
        QTest::keyClicks(text2(), period);
    }
};

} // namespace vardelume::testing

// Helpers of the side panel tests.
#include "ui/side_panels.h"

namespace vardelume::testing {

// Shortcuts reach only the active window.
inline void activate(QWidget &window)
{
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    if (!QTest::qWaitForWindowActive(&window))
        qFatal("window %s not active", qPrintable(window.objectName()));
}

// Clicks a panel label and lets the width animation run to its end.
inline void openPanel(MainFormRig &rig, const char *label)
{
    rig.click(label);
    while (rig.form.sidePanels().animating() && rig.clock.advanceToNextTick()) {
    }
}

} // namespace vardelume::testing
