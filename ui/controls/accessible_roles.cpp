// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/accessible_roles.h"

#include "ui/controls/command_button.h"
#include "ui/controls/picture_control.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QVariant>

namespace vardelume {

namespace {

constexpr const char *RoleProperty = "vardelumeAccessibleRole";
constexpr const char *LabelProperty = "vardelumeLabelledBy";

// A command as a screen reader sees it: a button named by its accessible name or its caption, whose press
// runs the command at once, as Space does.
class CommandAccessible : public QAccessibleWidget
{
public:
    explicit CommandAccessible(QAbstractButton *command) : QAccessibleWidget(command, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override
    {
        QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty())
            text = command()->text();
        return text;
    }
    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override
    {
        if (action == pressAction()) {
            if (command()->isEnabled())
                command()->click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }
    QStringList keyBindingsForAction(const QString &action) const override
    {
        return action == pressAction() ? QStringList{QStringLiteral("Space")}
                                       : QAccessibleWidget::keyBindingsForAction(action);
    }

    QList<std::pair<QAccessibleInterface *, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        auto found = QAccessibleWidget::relations(match);
        auto *label = command()->property(LabelProperty).value<QWidget *>();
        if (label && (match & QAccessible::Label))
            if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(label))
                found.append({iface, QAccessible::Label});
        return found;
    }

private:
    QAbstractButton *command() const { return static_cast<QAbstractButton *>(widget()); }
};

QAccessibleInterface *trainerControl(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    const QVariant role = widget->property(RoleProperty);
    if (role.isValid())
        return new QAccessibleWidget(widget, QAccessible::Role(role.toInt()));
    if (className == QLatin1String(PictureControl::staticMetaObject.className())
        && !static_cast<PictureControl *>(widget)->isCommand())
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (auto *command = qobject_cast<CommandButton *>(widget))
        return new CommandAccessible(command);
    if (auto *button = qobject_cast<QAbstractButton *>(widget); button && button->property(LabelProperty).isValid())
        return new CommandAccessible(button);
    // The trainer's windows are plain widgets, which would otherwise be mere fillers on the desktop.
    if (className == QLatin1String("QWidget") && widget->isWindow())
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

} // namespace

void setAccessibleRole(QWidget &widget, QAccessible::Role role)
{
    widget.setProperty(RoleProperty, int(role));
}

void setLabelledBy(QAbstractButton &button, QWidget &label)
{
    button.setProperty(LabelProperty, QVariant::fromValue(&label));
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
