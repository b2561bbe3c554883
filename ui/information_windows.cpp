// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/information_windows.h"

#include "ui/about_form.h"
#include "ui/legals_form.h"

namespace vardelume {

namespace {

// A closed window waits hidden for its deletion; it counts as gone.
template<typename Form> Form *openWindow(const QPointer<Form> &window)
{
    return window && !window->isHidden() ? window.data() : nullptr;
}

void bringToFront(QWidget *window)
{
    if (window->isMinimized())
        window->showNormal();
    else
        window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

InformationWindows::InformationWindows(QWidget *owner) : owner_(owner) {}

InformationWindows::~InformationWindows()
{
    delete legals_.data();
    delete about_.data();
}

void InformationWindows::openAbout()
{
    if (!openWindow(about_)) {
        about_ = new AboutForm(owner_);
        QObject::connect(about_, &AboutForm::legalsRequested, about_, [this] { openLegals(); });
    }
    bringToFront(about_);
}

void InformationWindows::openLegals()
{
    if (!openWindow(legals_))
        legals_ = new LegalsForm(owner_);
    bringToFront(legals_);
}

AboutForm *InformationWindows::about() const
{
    return openWindow(about_);
}

LegalsForm *InformationWindows::legals() const
{
    return openWindow(legals_);
}

} // namespace vardelume
