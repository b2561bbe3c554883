// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/help_page_browser.h"

#include "marks/mark_pictures.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QUrlQuery>

namespace vardelume {

namespace {

const QString TopicScheme = QStringLiteral("topic");
const QString MarkScheme = QStringLiteral("mark");

// "mark:NAME?height=H": the mark's drawing, H logical pixels high, in the pixels of the screen.
QImage markImage(const QUrl &name, qreal ratio)
{
    QSvgRenderer svg(markPictureResource(name.path()));
    if (!findMarkPicture(name.path()) || !svg.isValid())
        return {};
    QSizeF size = svg.defaultSize();
    const int height = QUrlQuery(name).queryItemValue(QStringLiteral("height")).toInt();
    if (height > 0)
        size.scale(size.width(), height, Qt::KeepAspectRatio);
    QImage image((size * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(image.size())));
    painter.end();
    image.setDevicePixelRatio(ratio);
    return image;
}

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

void HelpPageBrowser::showTopic(const QString &id)
{
    if (Topics.contains(id))
        setSource(topicUrl(id));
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
    // The help text is all in the topics, and its only pictures are the trainer's own drawings of marks:
    // no file is read.
    if (type == QTextDocument::HtmlResource && name.scheme() == TopicScheme)
        return Topics.page(name.path());
    if (type == QTextDocument::ImageResource && name.scheme() == MarkScheme) {
        const QImage image = markImage(name, devicePixelRatioF());
        if (!image.isNull())
            return image;
    }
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
