// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/help_topics.h"

#include <QRegularExpression>

namespace vardelume {

const QString HelpTopics::ContentsId = QStringLiteral("contents");

HelpTopics HelpTopics::fromHtml(const QString &html)
{
    static const QRegularExpression styleBlock(
        QStringLiteral(R"(<style[^>]*>(.*?)</style\s*>)"),
        QRegularExpression::DotMatchesEverythingOption | QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression sectionBlock(
        QStringLiteral(R"(<section\s[^>]*?\bid\s*=\s*["']([^"']+)["'][^>]*>(.*?)</section\s*>)"),
        QRegularExpression::DotMatchesEverythingOption | QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression comment(QStringLiteral(R"(<!--.*?-->)"),
                                            QRegularExpression::DotMatchesEverythingOption);

    // A note for the writers of the help text is no part of any topic.
    const QString text = QString(html).remove(comment);
    HelpTopics topics;
    const QRegularExpressionMatch style = styleBlock.match(text);
    if (style.hasMatch())
        topics.Style = style.captured(1);
    for (const QRegularExpressionMatch &section : sectionBlock.globalMatch(text))
        topics.Topics.append({section.captured(1), section.captured(2)});
    return topics;
}

HelpTopics HelpTopics::notice(const QString &sentence)
{
    HelpTopics topics;
    topics.Topics.append({ContentsId, QStringLiteral("<p>%1</p>").arg(sentence.toHtmlEscaped())});
    return topics;
}

QStringList HelpTopics::ids() const
{
    QStringList names;
    for (const Topic &topic : Topics)
        names.append(topic.id);
    return names;
}

bool HelpTopics::contains(const QString &id) const
{
    return ids().contains(id);
}

QString HelpTopics::page(const QString &id) const
{
    for (const Topic &topic : Topics) {
        if (topic.id == id)
            return QStringLiteral("<html><head><style>%1</style></head><body>%2</body></html>")
                .arg(Style, topic.body);
    }
    return QString();
}

} // namespace vardelume
