// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/help_viewer.h"

#include "help/help_page_browser.h"
#include "help/help_topics.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace vardelume {

namespace {

HelpTopics trouble(const QString &sentence, const QString &path)
{
    return HelpTopics::notice(sentence.arg(path));
}

HelpTopics readHelpFile(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return trouble(HelpViewer::tr("The help file %1 could not be found."), path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return trouble(HelpViewer::tr("The help file %1 could not be read."), path);
    const HelpTopics topics = HelpTopics::fromHtml(QString::fromUtf8(file.readAll()));
    if (!topics.contains(HelpTopics::ContentsId))
        return trouble(HelpViewer::tr("The help file %1 has no contents page."), path);
    return topics;
}

} // namespace

HelpViewer::HelpViewer(QWidget *owner)
    : QWidget(owner, Qt::Window)
    , Browser(new HelpPageBrowser(this))
    , Back(makeButton(QStringLiteral("Back"), tr("&Back")))
    , Forward(makeButton(QStringLiteral("Forward"), tr("&Forward")))
    , Contents(makeButton(QStringLiteral("Contents"), tr("&Contents")))
{
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(tr("Vardelume Help"));
    Browser->setObjectName(QStringLiteral("HelpText"));
    Back->setEnabled(false);
    Forward->setEnabled(false);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Contents);
    buttons->addWidget(Back);
    buttons->addWidget(Forward);
    buttons->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(Browser);

    connect(Back, &QPushButton::clicked, Browser, &HelpPageBrowser::backward);
    connect(Forward, &QPushButton::clicked, Browser, &HelpPageBrowser::forward);
    connect(Contents, &QPushButton::clicked, Browser, &HelpPageBrowser::showContents);
    connect(Browser, &HelpPageBrowser::backwardAvailable, Back, &QPushButton::setEnabled);
    connect(Browser, &HelpPageBrowser::forwardAvailable, Forward, &QPushButton::setEnabled);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);

    resize(640, 620);
}

void HelpViewer::showContents(const QString &helpFile)
{
    Browser->setTopics(readHelpFile(helpFile));
    Browser->showContents();
}

void HelpViewer::showTopic(const QString &id)
{
    Browser->showTopic(id);
}

HelpPageBrowser *HelpViewer::browser() const
{
    return Browser;
}

QPushButton *HelpViewer::makeButton(const QString &name, const QString &text)
{
    auto *button = new QPushButton(text, this);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

} // namespace vardelume
