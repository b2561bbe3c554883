#pragma once

#include <QPointer>
#include <QRect>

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

// What both information windows share: white, discarded when closed, at `twips` (place on the screen,
// client size) given in twips.
void setUpInformationWindow(QWidget &window, QRect twips);

} // namespace vardelume
