// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/help_page_browser.h"

namespace vardelume {

namespace {

const QString TopicScheme = QStringLiteral("topic");

} // namespace

HelpPageBrowser::HelpPageBrowser(QWidget *parent)
    : QTextBrowser(parent)
{
    setOpenExternalLinks(false);
}

void HelpPageBrowser::setTopics(const HelpTopics &topics)
{
    if (topics == Topics && source().isValid())
        return;
    Topics = topics;
    const QUrl contents = topicUrl(HelpTopics::ContentsId);
    if (source() == contents)
        reload();
    else
        setSource(contents);
    clearHistory();
}

void HelpPageBrowser::showContents()
{
    setSource(topicUrl(HelpTopics::ContentsId));
}

QString HelpPageBrowser::currentTopic() const
{
    return topicOf(source());
}

QUrl HelpPageBrowser::topicUrl(const QString &id)
{
    QUrl url;
    url.setScheme(TopicScheme);
    url.setPath(id);
    return url;
}

QVariant HelpPageBrowser::loadResource(int type, const QUrl &name)
{
    // The help text is all in the topics: nothing else is read, no file and no picture.
    if (type == QTextDocument::HtmlResource && name.scheme() == TopicScheme)
        return Topics.page(name.path());
    return QVariant();
}

void HelpPageBrowser::doSetSource(const QUrl &name, QTextDocument::ResourceType type)
{
    // A link "#name" resolves against the page on show; it means the topic of that name.
    const QString topic = topicOf(name);
    if (!Topics.contains(topic))
        return;
    QTextBrowser::doSetSource(topicUrl(topic), type);
    // A page changed from inside a link click is not always repainted on X11 until the next scroll.
    viewport()->update();
}

QString HelpPageBrowser::topicOf(const QUrl &url)
{
    if (url.hasFragment())
        return url.fragment();
    return url.scheme() == TopicScheme ? url.path() : QString();
}

} // namespace vardelume
