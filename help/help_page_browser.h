// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "help/help_topics.h"

#include <QTextBrowser>

namespace vardelume {

// Shows one help topic at a time. Every topic is a page of its own, so that a link to "#name" opens that
// topic and the browser's history (Back, Forward) steps from topic to topic.
class HelpPageBrowser : public QTextBrowser
{
    Q_OBJECT

public:
    explicit HelpPageBrowser(QWidget *parent = nullptr);

    // Replaces the help text; a new text starts afresh at its contents page with an empty history.
    void setTopics(const HelpTopics &topics);
    // Moves to the contents page (a step in the history unless it is already shown).
    void showContents();
    // Shows one topic; nothing changes for an id the topics do not hold.
    void showTopic(const QString &id);
    // The name of the topic on show.
    QString currentTopic() const;

    // The address under which a topic is shown.
    static QUrl topicUrl(const QString &id);

    QVariant loadResource(int type, const QUrl &name) override;

protected:
    void doSetSource(const QUrl &name, QTextDocument::ResourceType type) override;

private:
    static QString topicOf(const QUrl &url);

    HelpTopics Topics;
};

} // namespace vardelume
