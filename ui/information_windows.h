// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>

class QWidget;

namespace vardelume {

class AboutForm;
class LegalsForm;

// Opens the about and legal-notice windows, at most one of each, as top-level windows of one owner (so
// closing one leaves the other open). Opening a window that is open brings it to the front.
class InformationWindows
{
public:
    explicit InformationWindows(QWidget *owner);
    ~InformationWindows();
    InformationWindows(const InformationWindows &) = delete;
    InformationWindows &operator=(const InformationWindows &) = delete;

    void openAbout();
    void openLegals();
    // The open window, or null once it is closed.
    AboutForm *about() const;
    LegalsForm *legals() const;

private:
    QWidget *owner_;
    QPointer<AboutForm> about_;
    QPointer<LegalsForm> legals_;
};

} // namespace vardelume
