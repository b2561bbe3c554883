// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/clock.h"
#include "engine/window_parts.h"

#include <QList>
#include <QString>

namespace vardelume::testing {

class FakeField : public TextField
{
public:
    QString text() const override { return text_; }
    void setText(const QString &text) override { text_ = text; }

private:
    QString text_;
};

// A lamp that remembers what it showed and when.
class RecordingLamp : public Lamp
{
public:
    struct Shown
    {
        qint64 at;
        bool visible;
        QString picture;
        bool operator==(const Shown &) const = default;
    };

    explicit RecordingLamp(const Clock &clock) : clock_(clock) {}

    void setVisible(bool visible) override
    {
        visible_ = visible;
        record();
    }
    bool isVisible() const { return visible_; }
    void setEnabled(bool enabled) override { enabled_ = enabled; }
    void setPicture(const QString &path) override
    {
        picture_ = path;
        ++pictureLoads_;
        record();
    }

    bool enabled() const { return enabled_; }
    const QString &picture() const { return picture_; }
    int pictureLoads() const { return pictureLoads_; }
    // What the lamp showed, one entry each time its look changed (consecutive equal looks merged).
    const QList<Shown> &history() const { return history_; }
    void clearHistory() { history_.clear(); }

private:
    void record()
    {
        const Shown now{clock_.now(), visible_, picture_};
        if (!history_.isEmpty() && history_.back().visible == now.visible && history_.back().picture == now.picture)
            return;
        if (!history_.isEmpty() && history_.back().at == now.at)
            history_.back() = now;
        else
            history_.append(now);
    }

    const Clock &clock_;
    bool visible_ = false;
    bool enabled_ = true;
    QString picture_;
    int pictureLoads_ = 0;
    QList<Shown> history_;
};

} // namespace vardelume::testing
