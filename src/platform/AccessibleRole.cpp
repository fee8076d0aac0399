/*
 * Records a chosen accessible role on a widget as a dynamic property, and installs once a factory
 * that Qt consults when it makes a widget's accessible object. The factory reads the property back
 * and builds a link, a page tab or a plain widget interface with that role. A widget without the
 * property gets nullptr from it, so Qt makes its own interface.
 */
#include "platform/AccessibleRole.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QVariant>
#include <QWidget>

namespace platform {
namespace {

// Written by setAccessibleRole and read by roleFactory, as an int.
constexpr char kRoleProperty[] = "ambrelAccessibleRole";

class AccessibleLink final : public QAccessibleWidget {
public:
    explicit AccessibleLink(QLabel* label)
        : QAccessibleWidget(label, QAccessible::Link)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        QString text = QAccessibleWidget::text(kind);
        // A label with no accessible name set is named by the text it shows.
        if (kind == QAccessible::Name && text.isEmpty())
            return static_cast<QLabel*>(widget())->text();
        return text;
    }
    QStringList actionNames() const override
    {
        return QStringList { pressAction() } + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override
    {
        if (name != pressAction()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        QCoreApplication::postEvent(widget(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
    }
};

class AccessibleTab final : public QAccessibleWidget {
public:
    explicit AccessibleTab(QAbstractButton* button)
        : QAccessibleWidget(button, QAccessible::PageTab)
    {
        addControllingSignal(QStringLiteral("toggled(bool)"));
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        const bool chosen = button()->isChecked();
        // Both pairs follow the button's checked state, so a screen reader asking about either
        // checking or selection sees the tab chosen.
        state.checkable = state.selectable = true;
        state.checked = state.selected = chosen;
        return state;
    }
    QStringList actionNames() const override
    {
        return QStringList { pressAction() } + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override
    {
        if (name == pressAction())
            button()->click();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

QAccessibleInterface* roleFactory(const QString&, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    const QVariant role = object->property(kRoleProperty);
    if (!role.isValid())
        return nullptr;
    // A Link role on a widget that is not a QLabel, or a PageTab role on one that is not a button,
    // falls through to the plain interface below.
    if (role.toInt() == QAccessible::Link)
        if (auto* label = qobject_cast<QLabel*>(object))
            return new AccessibleLink(label);
    if (role.toInt() == QAccessible::PageTab)
        if (auto* button = qobject_cast<QAbstractButton*>(object))
            return new AccessibleTab(button);
    return new QAccessibleWidget(static_cast<QWidget*>(object), static_cast<QAccessible::Role>(role.toInt()));
}

} // namespace

void setAccessibleRole(QWidget& widget, QAccessible::Role role)
{
    // The static initialiser runs the lambda on the first call only, so the factory is installed
    // once however many widgets get roles.
    static const bool installed = [] {
        QAccessible::installFactory(roleFactory);
        return true;
    }();
    (void)installed;
    // Stored before the check below, so an interface made anew passes through roleFactory and gets
    // this role.
    widget.setProperty(kRoleProperty, static_cast<int>(role));
    // Qt makes a widget's accessible object as soon as the widget reports a change (a
    // label's text, say), whether a screen reader listens or not; one made before the role
    // was set is dropped, to be made anew with it.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&widget); made && made->role() != role)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void setAccessibleLink(QLabel& label)
{
    setAccessibleRole(label, QAccessible::Link);
}

void setAccessibleTab(QAbstractButton& button)
{
    setAccessibleRole(button, QAccessible::PageTab);
}

} // namespace platform
