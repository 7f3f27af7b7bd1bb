// SPDX-License-Identifier: MIT
#include "widgettexts.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSet>
#include <QSpinBox>
#include <QTabBar>
#include <QTextEdit>

namespace {

// Roles past Qt::UserRole a model may keep a shown string in (a painted row's stage label).
constexpr int kUserRoles = 32;
// Rows of a view read at most: the texts repeat from row to row.
constexpr int kRowsRead = 200;

// Walks a widget tree and lists the texts it can show or read aloud. WidgetTexts::of() hands the
// root and then each widget below it to one Collector, which asks for the properties of the
// matching widget classes and follows actions into menus and views into models. Finds pass through
// add(), which drops blank ones and notes where the text was. The Collector remembers the actions
// and models it has read, so one that several widgets share is listed once.
const QList<int> kTextRoles{Qt::DisplayRole,   Qt::ToolTipRole,        Qt::StatusTipRole,
                            Qt::WhatsThisRole, Qt::AccessibleTextRole, Qt::AccessibleDescriptionRole};
// A combo box's: it marks its separators with an accessible description of its own.
const QList<int> kComboRoles{Qt::DisplayRole, Qt::ToolTipRole};

QString describe(const QObject *object)
{
    QString name = QString::fromLatin1(object->metaObject()->className());
    if (!object->objectName().isEmpty())
        name += QLatin1Char('#') + object->objectName();
    for (const QObject *up = object->parent(); up; up = up->parent()) {
        // Stops at the nearest named ancestor, or at the topmost one if none has a name: an
        // unnamed QLabel in a plain QWidget in a QDialog named "setup" gives "QLabel in
        // QDialog#setup".
        if (!up->objectName().isEmpty() || !up->parent())
            return name + QStringLiteral(" in ") + QString::fromLatin1(up->metaObject()->className())
                   + (up->objectName().isEmpty() ? QString() : QLatin1Char('#') + up->objectName());
    }
    return name;
}

// Gathers the texts of one walk. It must live for the whole walk, since its two sets are what
// prevents repeats of actions and models.
class Collector
{
public:
    QList<WidgetTexts::Text> texts;

    void add(const QString &text, const QObject *object, const char *property)
    {
        // Trimming serves the check only; the text is kept with its spaces, so it can be compared
        // as shown.
        if (!text.trimmed().isEmpty())
            texts.append({text, describe(object), QLatin1String(property)});
    }

    void widget(const QWidget *widget)
    {
        add(widget->windowTitle(), widget, "window title");
        add(widget->toolTip(), widget, "tool tip");
        add(widget->statusTip(), widget, "status tip");
        add(widget->whatsThis(), widget, "What's This");
        add(widget->accessibleName(), widget, "accessible name");
        add(widget->accessibleDescription(), widget, "accessible description");
        // Asked besides the two properties above, because Qt may work out an accessible name from
        // elsewhere, such as a button's text.
        accessible(widget);
        if (auto *label = qobject_cast<const QLabel *>(widget))
            add(label->text(), widget, "text");
        if (auto *button = qobject_cast<const QAbstractButton *>(widget))
            add(button->text(), widget, "text");
        if (auto *box = qobject_cast<const QGroupBox *>(widget))
            add(box->title(), widget, "title");
        if (auto *line = qobject_cast<const QLineEdit *>(widget))
            add(line->placeholderText(), widget, "placeholder");
        if (auto *edit = qobject_cast<const QTextEdit *>(widget))
            add(edit->placeholderText(), widget, "placeholder");
        if (auto *edit = qobject_cast<const QPlainTextEdit *>(widget))
            add(edit->placeholderText(), widget, "placeholder");
        if (auto *combo = qobject_cast<const QComboBox *>(widget)) {
            add(combo->placeholderText(), widget, "placeholder");
            // A combo box shows its items' display texts; their data is for the program.
            model(combo->model(), combo->view(), Roles::Shown);
        }
        // The two spin box classes are siblings, and their common base has no prefix or suffix, so
        // each needs its own cast.
        if (auto *spin = qobject_cast<const QSpinBox *>(widget)) {
            add(spin->prefix(), widget, "prefix");
            add(spin->suffix(), widget, "suffix");
        }
        if (auto *spin = qobject_cast<const QDoubleSpinBox *>(widget)) {
            add(spin->prefix(), widget, "prefix");
            add(spin->suffix(), widget, "suffix");
        }
        if (auto *spin = qobject_cast<const QAbstractSpinBox *>(widget))
            add(spin->specialValueText(), widget, "special value");
        if (auto *menu = qobject_cast<const QMenu *>(widget))
            add(menu->title(), widget, "title");
        if (auto *tabs = qobject_cast<const QTabBar *>(widget)) {
            for (int index = 0; index < tabs->count(); ++index) {
                add(tabs->tabText(index), widget, "tab text");
                add(tabs->tabToolTip(index), widget, "tab tool tip");
                add(tabs->tabWhatsThis(index), widget, "tab What's This");
            }
        }
        // A QHeaderView is an item view as well, so it passes here and at the next test; the set
        // of models keeps the rows from being listed again.
        if (auto *view = qobject_cast<const QAbstractItemView *>(widget))
            model(view->model(), view, Roles::ShownAndUsers);
        if (auto *header = qobject_cast<const QHeaderView *>(widget))
            headers(header);
        for (const QAction *action : widget->actions())
            this->action(action);
    }

    void action(const QAction *action)
    {
        if (m_actions.contains(action) || action->isSeparator())
            return;
        // Noted before going down into the menu, so that a menu reached again through its own
        // items ends the recursion.
        m_actions.insert(action);
        add(action->text(), action, "text");
        // Qt derives an unset tool tip and icon text from the action's text, so the same words may
        // be listed under several properties.
        add(action->toolTip(), action, "tool tip");
        add(action->statusTip(), action, "status tip");
        add(action->whatsThis(), action, "What's This");
        add(action->iconText(), action, "icon text");
        if (const QMenu *menu = action->menu()) {
            add(menu->title(), menu, "title");
            for (const QAction *item : menu->actions())
                this->action(item);
        }
    }

private:
    void accessible(const QWidget *widget)
    {
        // The query takes a non-const object, hence the cast; only texts are read through the
        // interface.
        QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(const_cast<QWidget *>(widget));
        if (!interface)
            return;
        add(interface->text(QAccessible::Name), widget, "accessible interface's name");
        add(interface->text(QAccessible::Description), widget, "accessible interface's description");
    }

    enum class Roles { Shown, ShownAndUsers };

    void model(const QAbstractItemModel *model, const QAbstractItemView *view, Roles roles)
    {
        // The first widget to reach a model decides which roles are read. A combo box comes before
        // the view in its popup, so that view does not add the items' user data later.
        if (!model || m_models.contains(model))
            return;
        m_models.insert(model);
        // Reads the rows directly under the view's root index, not their children: of 1000 rows
        // the first 200 are read, of 5 all 5.
        const int rows = std::min(model->rowCount(view->rootIndex()), kRowsRead);
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < model->columnCount(view->rootIndex()); ++column) {
                const QModelIndex index = model->index(row, column, view->rootIndex());
                for (const int role : roles == Roles::Shown ? kComboRoles : kTextRoles)
                    add(model->data(index, role).toString(), view, "row text");
                // The condition on `roles` switches the loop off for combo boxes; otherwise it
                // covers Qt::UserRole up to Qt::UserRole + 31.
                for (int role = Qt::UserRole; roles == Roles::ShownAndUsers && role < Qt::UserRole + kUserRoles;
                     ++role) {
                    const QVariant value = model->data(index, role);
                    // Only real strings count here. toString() would also turn numbers and dates
                    // kept for the program into texts.
                    if (value.typeId() == QMetaType::QString)
                        add(value.toString(), view, "row text");
                }
            }
        }
    }

    void headers(const QHeaderView *header)
    {
        const QAbstractItemModel *model = header->model();
        if (!model)
            return;
        // The header's orientation picks column or row titles from the model, which answers for
        // both.
        for (int section = 0; section < header->count(); ++section) {
            for (const int role : kTextRoles)
                add(model->headerData(section, header->orientation(), role).toString(), header, "header");
        }
    }

    QSet<const QAction *> m_actions;
    QSet<const QAbstractItemModel *> m_models;
};

} // namespace

QList<WidgetTexts::Text> WidgetTexts::of(const QWidget *root)
{
    Collector collector;
    collector.widget(root);
    // findChildren() goes through all levels but leaves out the root itself, which is why it was
    // read first.
    for (const QWidget *widget : root->findChildren<QWidget *>())
        collector.widget(widget);
    return collector.texts;
}
