/*
 * Shows a colour table as a property tree and lets single entries be overridden by linked colours.
 * The control keeps two tables, the base one and the linked one, and a row shows the linked colour
 * where it is set and the base colour otherwise. A fill or update copies both tables in and pushes
 * the results to the rows; an edit travels the other way, into the linked table, which
 * getLinkedColors reads out. Changes made by code run with notifications suppressed, so that they
 * do not come back as edits. The entry number ties it together: it indexes both tables and the row
 * array, and is stored in the row's user data.
 */
#include "customize/ColorSchemeLinkedColors.h"

#include "drawing/DeviceContextHelpers.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace
{
// Tag in a row's user data that marks the index beside it as a table entry. Group rows get no user
// data here, so entryOf answers -1 for them.
constexpr int linkedColorKind = 1;

bool isHeading(const ColorTable::ColorTableInstance& table, int entry)
{
    return (table.flags[entry] & ColorTable::GroupHeading) != 0;
}
} // namespace

CustomizeLinkedColorsCtrl::CustomizeLinkedColorsCtrl(QWidget* parent)
    : CustomizeUIPropertyCtrl(parent), baseTable(false, true), linkedTable(true, true)
{
    treeWidget()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(treeWidget(), &QWidget::customContextMenuRequested, this, &CustomizeLinkedColorsCtrl::onContextMenu);
}

CustomizeLinkedColorsCtrl::~CustomizeLinkedColorsCtrl() = default;

// Does no range check: callers pass a loop index or an entry that isLinked has accepted.
QColor CustomizeLinkedColorsCtrl::effectiveColor(int entry) const
{
    const int linked = linkedTable.colors[entry];
    return deviceContextColor(linked != ColorTable::notSet ? linked : baseTable.colors[entry]);
}

bool CustomizeLinkedColorsCtrl::isLinked(int entry) const
{
    return entry >= 0 && entry < ColorTable::entryCount && properties[entry]
           && linkedTable.colors[entry] != ColorTable::notSet;
}

CustomizeUIPropertyCtrl::Property* CustomizeLinkedColorsCtrl::entryProperty(int entry) const
{
    return entry >= 0 && entry < ColorTable::entryCount ? properties[entry] : nullptr;
}

int CustomizeLinkedColorsCtrl::entryOf(Property* property) const
{
    if (!property || !hasUserData(property) || userData(property).kind != linkedColorKind)
        return -1;
    return userData(property).index;
}

// Reads the linked table, so it has to run after the table has changed. One property can have
// several rows in the tree, hence the loop.
void CustomizeLinkedColorsCtrl::markLinked(int entry)
{
    Property* property = properties[entry];
    if (!property)
        return;
    for (PropertyGrid::BrowserItem* row : items(property)) {
        QFont font = row->treeItem()->font(0);
        font.setBold(linkedTable.colors[entry] != ColorTable::notSet);
        row->treeItem()->setFont(0, font);
    }
}

void CustomizeLinkedColorsCtrl::setColorTables(const ColorTable::ColorTableInstance& base,
                                               const ColorTable::ColorTableInstance& linked)
{
    // The former state is restored at the end instead of plain false, so a caller that had already
    // suppressed notifications stays suppressed.
    const bool wasSuppressed = setSuppressNotifications(true);
    clearAll();
    clearUserData();
    clearPropertyOrder();
    // Headings store no pointer below, so a slot left over from the previous fill would pass for a
    // live row.
    for (Property*& property : properties)
        property = nullptr;
    baseTable = base;
    linkedTable = linked;
    Property* group = nullptr;
    for (int entry = 0; entry < ColorTable::entryCount; ++entry) {
        // A heading opens a group that takes the entries up to the next heading: with headings at
        // 0 and 4, entries 1 to 3 go under the first. Entries before any heading get a null
        // parent.
        if (isHeading(baseTable, entry))
            group = addGroupProperty(nullptr, static_cast<StringTable::StringID>(baseTable.nameIds[entry]));
        else
            addColorProperty(group, entry);
    }
    setSuppressNotifications(wasSuppressed);
    setInitialised(true);
}

void CustomizeLinkedColorsCtrl::addColorProperty(Property* group, int entry)
{
    Property* property = addValueProperty(group, static_cast<StringTable::StringID>(baseTable.nameIds[entry]), effectiveColor(entry));
    properties[entry] = property;
    setUserData(property, UserData(linkedColorKind, entry));
    markLinked(entry);
    const QList<PropertyGrid::BrowserItem*> rows = items(property);
    if (!rows.isEmpty())
        setExpanded(rows.first(), false);
}

// Does not look at the heading flags again, so the base table must have its headings where the
// last setColorTables found them.
void CustomizeLinkedColorsCtrl::updateColorTables(const ColorTable::ColorTableInstance& base,
                                                  const ColorTable::ColorTableInstance& linked)
{
    baseTable = base;
    linkedTable = linked;
    // Suppressed, not blocked: the rows must still hear of the new values to
    // show them, only the page must not take them for edits.
    const bool wasSuppressed = setSuppressNotifications(true);
    for (int entry = 0; entry < ColorTable::entryCount; ++entry) {
        if (!properties[entry])
            continue;
        properties[entry]->setValue(effectiveColor(entry));
        markLinked(entry);
    }
    setSuppressNotifications(wasSuppressed);
}

void CustomizeLinkedColorsCtrl::getLinkedColors(ColorTable::ColorTableInstance& linked) const
{
    for (int entry = 0; entry < ColorTable::entryCount; ++entry)
        linked.setColor(static_cast<unsigned int>(entry),
                        properties[entry] ? linkedTable.colors[entry] : ColorTable::notSet);
}

void CustomizeLinkedColorsCtrl::OnPropertyChanged(PropertyGrid::Property* property, const QVariant& value)
{
    if (suppressNotifications())
        return;
    const int entry = entryOf(property);
    if (entry < 0)
        return;
    // Only the edited entry becomes set.
    linkedTable.setColor(static_cast<unsigned int>(entry), colorRefOf(value));
    // The table and the bold name are brought up to date before the base class handles the edit,
    // so code it calls already reads the new colour.
    markLinked(entry);
    CustomizeUIPropertyCtrl::OnPropertyChanged(property, value);
}

void CustomizeLinkedColorsCtrl::useSchemeColor(int entry)
{
    if (!isLinked(entry))
        return;
    linkedTable.setColor(static_cast<unsigned int>(entry), ColorTable::notSet);
    Property* property = properties[entry];
    // Without suppression, setValue would come back through OnPropertyChanged and store the
    // scheme's colour as a linked one, setting the entry again. The client is told directly below
    // instead, unless the caller had suppressed notifications.
    const bool wasSuppressed = setSuppressNotifications(true);
    property->setValue(effectiveColor(entry));
    setSuppressNotifications(wasSuppressed);
    markLinked(entry);
    if (!suppressNotifications() && m_client)
        m_client->OnPropertyChanged(property, property->value());
}

QMenu* CustomizeLinkedColorsCtrl::contextMenuFor(Property* property, QWidget* parent)
{
    const int entry = entryOf(property);
    if (entry < 0)
        return nullptr;
    auto* menu = new QMenu(parent);
    QAction* action =
        menu->addAction(QCoreApplication::translate("CustomizeLinkedColorsCtrl", "Use scheme colour"));
    action->setEnabled(isLinked(entry));
    // Captures the entry number, not the row, so a tree rebuilt while the menu is open leaves no
    // stale pointer; useSchemeColor checks the entry again.
    connect(action, &QAction::triggered, this, [this, entry] { useSchemeColor(entry); });
    return menu;
}

void CustomizeLinkedColorsCtrl::onContextMenu(const QPoint& position)
{
    QMenu* menu = contextMenuFor(propertyOf(treeWidget()->itemAt(position)), this);
    if (!menu)
        return;
    // popup returns at once, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(treeWidget()->viewport()->mapToGlobal(position));
}

ColorSchemeLinkedColors::ColorSchemeLinkedColors(QWidget* parent)
    : QWidget(parent), control(new CustomizeLinkedColorsCtrl(this))
{
    setObjectName(QStringLiteral("ColorSchemeLinkedColors"));
    control->setObjectName(QStringLiteral("m_linkedColorsCtrl"));
    retranslateUi();
    OnInitDialog();
}

void ColorSchemeLinkedColors::retranslateUi()
{
    setWindowTitle(QCoreApplication::translate("ColorSchemeLinkedColors", "Linked UI Colors"));
}

ColorSchemeLinkedColors::~ColorSchemeLinkedColors() = default;

bool ColorSchemeLinkedColors::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(control);
    return true;
}
