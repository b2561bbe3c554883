// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QPushButton;

namespace vardelume {

class HelpPageBrowser;

// The help window: one topic of the help file at a time, with Back, Forward and Contents buttons.
// It belongs to the owner window given as parent and stays with it.
class HelpViewer : public QWidget
{
    Q_OBJECT

public:
    explicit HelpViewer(QWidget *owner = nullptr);

    // Reads the help file afresh and shows its contents page; a file that cannot be used is reported on
    // that page instead.
    void showContents(const QString &helpFile);
    // Shows the topic of this id; the contents page stays for an id the help does not hold.
    void showTopic(const QString &id);

    HelpPageBrowser *browser() const;

private:
    QPushButton *makeButton(const QString &name, const QString &text);

    HelpPageBrowser *Browser;
    QPushButton *Back;
    QPushButton *Forward;
    QPushButton *Contents;
};

} // namespace vardelume
