// SPDX-License-Identifier: MIT
#include "ui/namedtabbar.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QRegularExpression>

namespace {

// One tab of a NamedTabBar: a page tab named by its text, selected while it is current,
// pressed to make it current.
class TabAccessible final : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    TabAccessible(QTabBar *bar, int index)
        : m_bar(bar)
        , m_index(index)
    {
    }
    Q_DISABLE_COPY_MOVE(TabAccessible)

    int index() const { return m_index; }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast to the action base matters: with two base classes its subobject has its own
        // address, which a bare `this` turned into `void *` would lose.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }
    // A tab object can outlive its bar or its place in it, so the calls that read or press the tab
    // check this first. The index is not tested for being negative because child() hands out none
    // below 0.
    bool isValid() const override { return m_bar && m_index < m_bar->count(); }
    QObject *object() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    // Qt keeps one interface per widget, so this gives the same object each time and
    // indexOfChild() can compare it by address.
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_bar.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString &) override { }

    QString text(QAccessible::Text kind) const override
    {
        if (!isValid())
            return {};
        switch (kind) {
        case QAccessible::Name: {
            const QString name = m_bar->accessibleTabName(m_index);
            if (!name.isEmpty())
                return name;
            // "&Log" reads as "Log".
            QString text = m_bar->tabText(m_index);
            // Removes each ampersand that no other follows: "&Log" loses its only one, while "A &&
            // B" keeps the first and loses the second, giving "A & B".
            return text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        }
        case QAccessible::Description:
            return m_bar->tabToolTip(m_index);
        default:
            return {};
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.selectable = true;
        state.focusable = m_bar->focusPolicy() != Qt::NoFocus;
        const bool current = m_bar->currentIndex() == m_index;
        state.selected = current;
        // Keyboard focus belongs to the bar as a whole, so the current tab reports it on the bar's
        // behalf, in step with focusChild().
        state.focused = current && m_bar->hasFocus();
        state.disabled = !m_bar->isTabEnabled(m_index);
        state.invisible = !m_bar->isVisible() || !m_bar->isTabVisible(m_index);
        return state;
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        // tabRect() is relative to the bar, but accessibility wants screen coordinates: a tab at x
        // 80 in a bar whose corner is at x 100 is reported at x 180.
        return m_bar->tabRect(m_index).translated(m_bar->mapToGlobal(QPoint(0, 0)));
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        if (isValid() && name == pressAction() && m_bar->isTabEnabled(m_index))
            m_bar->setCurrentIndex(m_index);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<QTabBar> m_bar;
    // A position, not a particular tab. With three tabs, removing the one at 1 makes object 1
    // describe the former tab 2, and object 2 is invalid until the bar has three tabs again.
    int m_index;
};

// The tab list itself: named by the widget's accessible name, its children the tabs.
class NamedTabBarAccessible final : public QAccessibleWidget
{
public:
    explicit NamedTabBarAccessible(QTabBar *bar)
        : QAccessibleWidget(bar, QAccessible::PageTabList)
    {
    }
    Q_DISABLE_COPY_MOVE(NamedTabBarAccessible)

    ~NamedTabBarAccessible() override
    {
        // Registering made Qt's accessibility cache the owner of the tab objects, so they are
        // released through their ids rather than with `delete`.
        for (const QAccessible::Id id : std::as_const(m_tabs))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return bar()->count(); }

    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= bar()->count())
            return nullptr;
        if (const auto found = m_tabs.constFind(index); found != m_tabs.cend())
            return QAccessible::accessibleInterface(*found);
        auto *tab = new TabAccessible(bar(), index);
        m_tabs.insert(index, QAccessible::registerAccessibleInterface(tab));
        return tab;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const auto *tab = dynamic_cast<const TabAccessible *>(child);
        return tab && tab->parent() == this ? tab->index() : -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        // x and y are screen coordinates, as rect() returns. child() makes missing tab objects on
        // the way and can't return null for an index in this range.
        for (int index = 0; index < bar()->count(); ++index) {
            QAccessibleInterface *tab = child(index);
            if (tab->rect().contains(x, y))
                return tab;
        }
        return nullptr;
    }

    QAccessibleInterface *focusChild() const override
    {
        // An empty bar has current index -1, which child() turns into null.
        return bar()->hasFocus() ? child(bar()->currentIndex()) : nullptr;
    }

private:
    QTabBar *bar() const { return static_cast<QTabBar *>(widget()); }

    // Made on first use and kept while the bar lives, so a tab is one object to its reader.
    mutable QHash<int, QAccessible::Id> m_tabs;
};

QAccessibleInterface *namedTabBarFactory(const QString &className, QObject *object)
{
    // Null for other classes leaves them to Qt's remaining factories. The name check also makes
    // the cast to QTabBar valid.
    if (className == QLatin1String(NamedTabBar::staticMetaObject.className()) && object && object->isWidgetType())
        return new NamedTabBarAccessible(static_cast<QTabBar *>(object));
    return nullptr;
}

} // namespace

NamedTabBar::NamedTabBar(QWidget *parent)
    : QTabBar(parent)
{
    // A function-local static is initialised once, so the factory is installed with the first bar
    // and later bars skip it.
    static const bool installed = [] {
        QAccessible::installFactory(namedTabBarFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

NamedTabBar::~NamedTabBar() = default;
