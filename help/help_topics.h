// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace vardelume {

// The help text cut into topics. The help file is one HTML document; each topic is a
// <section id="name"> ... </section> block (not nested), the page "contents" is the way in, links
// href="#name" lead from topic to topic, and the first <style> block is shared by every page.
class HelpTopics
{
public:
    // The name of the contents page.
    static const QString ContentsId;

    // Cuts a help document into its topics; a document without sections gives no topics.
    static HelpTopics fromHtml(const QString &html);
    // A help text of a single contents page that says only the given sentence.
    static HelpTopics notice(const QString &sentence);

    // The topic names in the order of the document.
    QStringList ids() const;
    bool contains(const QString &id) const;
    // The full page of one topic, with the shared style; empty for an unknown topic.
    QString page(const QString &id) const;

    bool operator==(const HelpTopics &other) const = default;

private:
    struct Topic
    {
        QString id;
        QString body;
        bool operator==(const Topic &other) const = default;
    };

    QString Style;
    QList<Topic> Topics;
};

} // namespace vardelume
