// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/accessible_roles.h"

#include "ui/controls/picture_control.h"

#include <QAccessibleWidget>
#include <QVariant>

namespace vardelume {

namespace {

constexpr const char *RoleProperty = "vardelumeAccessibleRole";

QAccessibleInterface *trainerControl(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    const QVariant role = widget->property(RoleProperty);
    if (role.isValid())
        return new QAccessibleWidget(widget, QAccessible::Role(role.toInt()));
    // Commands fall through to the stock button.
    if (className == QLatin1String(PictureControl::staticMetaObject.className())
        && !static_cast<PictureControl *>(widget)->isCommand())
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    return nullptr;
}

} // namespace

void setAccessibleRole(QWidget &widget, QAccessible::Role role)
{
    widget.setProperty(RoleProperty, int(role));
}

void installAccessibleRoles()
{
    static const bool installed = [] {
        QAccessible::installFactory(trainerControl);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace vardelume
