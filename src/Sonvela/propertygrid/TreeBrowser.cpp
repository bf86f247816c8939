/*
 * Mirrors property trees as rows of a QTreeWidget. Each row is a tree item paired with a
 * BrowserItem; createItem and deleteItem build and drop the pairs and keep the lookups by tree
 * item and by property in step, while the ordered top-level list is filled in insertProperty.
 * Changes arrive as manager signals, which look up the rows of the property and refresh, add or
 * delete them. A check box click travels the other way, through onTreeItemChanged to the property;
 * other edits go through the ValueDelegate. While refresh writes into a row, m_refreshing keeps
 * those writes from being taken for user edits.
 */
#include "propertygrid/TreeBrowser.h"

#include "propertygrid/Manager.h"
#include "propertygrid/Property.h"
#include "propertygrid/ValueDelegate.h"
#include "widgets/UserPrompter.h"

#include <QColor>
#include <QHeaderView>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace PropertyGrid
{

namespace
{
constexpr int nameColumn = 0;
constexpr int valueColumn = 1;

// The one-pixel outline covers pixels 1 to 14 in each direction, which leaves a transparent border
// of one pixel around the swatch.
QIcon swatchIcon(const QColor& color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.setBrush(color);
    painter.drawRect(1, 1, 13, 13);
    return QIcon(pixmap);
}
} // namespace

TreeBrowser::TreeBrowser(QWidget* parent)
    : QWidget(parent), m_tree(new QTreeWidget(this)), m_prompter(&UserPrompter::standard())
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tree);
    m_tree->setColumnCount(2);
    m_tree->setHeaderLabels({tr("Property"), tr("Value")});
    m_tree->setAlternatingRowColors(true);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    // CurrentChanged opens the editor as soon as a cell becomes current. The editable flag counts
    // for the whole row, so it is the delegate that refuses an editor in the name column.
    m_tree->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked
                            | QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    // Name and value share the width.
    m_tree->header()->setSectionResizeMode(QHeaderView::Stretch);
    // A view does not own its delegate; the tree as parent deletes it.
    m_tree->setItemDelegate(new ValueDelegate(this, m_tree));
    // With no current row the lookup finds nothing and the signal carries null.
    connect(m_tree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current, QTreeWidgetItem*) { emit currentItemChanged(m_byTreeItem.value(current)); });
    // The tree emits this for changes made by code as well as by the user, hence the m_refreshing
    // check in the slot.
    connect(m_tree, &QTreeWidget::itemChanged, this, &TreeBrowser::onTreeItemChanged);
}

TreeBrowser::~TreeBrowser()
{
    // The tree goes first and silently: its rows must not report to a
    // browser half taken apart.
    m_tree->disconnect(this);
    delete m_tree;
    // Nested rows are in this map too, each once, so no walk down the tree is needed.
    qDeleteAll(m_byTreeItem);
}

void TreeBrowser::setPrompter(UserPrompter* prompter)
{
    // m_prompter is thus never null, which prompter() relies on when it dereferences it.
    m_prompter = prompter ? prompter : &UserPrompter::standard();
}

void TreeBrowser::listenTo(Manager* manager)
{
    // A second connection would run each slot twice, and one inserted sub-property would get two
    // rows under the same parent row.
    if (!manager || m_managers.contains(manager))
        return;
    m_managers.append(manager);
    connect(manager, &Manager::propertyChanged, this, &TreeBrowser::onPropertyChanged);
    connect(manager, &Manager::propertyInserted, this, &TreeBrowser::onPropertyInserted);
    connect(manager, &Manager::propertyRemoved, this, &TreeBrowser::onPropertyRemoved);
    connect(manager, &Manager::propertyAboutToBeDeleted, this, &TreeBrowser::onPropertyDeleted);
    // The pointer is only compared here, not dereferenced, as the manager is already being
    // destroyed. Forgetting it matters: a later manager at the same address would otherwise count
    // as connected.
    connect(manager, &QObject::destroyed, this, [this, manager] { m_managers.removeOne(manager); });
}

BrowserItem* TreeBrowser::addProperty(Property* property)
{
    const Property* last = m_topLevel.isEmpty() ? nullptr : m_topLevel.last()->property();
    return insertProperty(property, const_cast<Property*>(last));
}

BrowserItem* TreeBrowser::insertProperty(Property* property, Property* after)
{
    if (!property)
        return nullptr;
    // A property already at top level keeps its place, and `after` is ignored. Being shown as a
    // sub-property elsewhere does not count.
    if (BrowserItem* shown = topLevelItem(property))
        return shown;
    listenTo(property->manager());
    BrowserItem* afterItem = after ? topLevelItem(after) : nullptr;
    BrowserItem* item = createItem(property, nullptr, afterItem ? afterItem->m_treeItem : nullptr);
    // Behind a row at index 1 the new one goes to 2; without a known predecessor it goes to 0.
    // createItem places the tree item by the same rule, so list and tree keep one order.
    const int position = afterItem ? m_topLevel.indexOf(afterItem) + 1 : 0;
    m_topLevel.insert(position, item);
    return item;
}

// Builds the row and, by calling itself, the rows of all sub-properties. A null `after` means
// first among the siblings. For a top-level row the caller must still enter the result in
// m_topLevel.
BrowserItem* TreeBrowser::createItem(Property* property, BrowserItem* parent, QTreeWidgetItem* after)
{
    QTreeWidgetItem* treeItem = nullptr;
    if (parent) {
        treeItem = new QTreeWidgetItem();
        const int position = after ? parent->m_treeItem->indexOfChild(after) + 1 : 0;
        parent->m_treeItem->insertChild(position, treeItem);
    } else {
        treeItem = new QTreeWidgetItem();
        const int position = after ? m_tree->indexOfTopLevelItem(after) + 1 : 0;
        m_tree->insertTopLevelItem(position, treeItem);
    }
    auto* item = new BrowserItem(this, property, parent, treeItem);
    m_byTreeItem.insert(treeItem, item);
    // One property can have several rows, for instance one at top level and one under its parent.
    m_byProperty[property].append(item);
    if (parent) {
        const int index = after ? parent->m_children.indexOf(m_byTreeItem.value(after)) + 1 : 0;
        parent->m_children.insert(index, item);
    }
    refresh(item);
    // Each child is placed behind the one before it; with null every time they would end up in
    // reverse order.
    QTreeWidgetItem* previous = nullptr;
    for (Property* child : property->subProperties()) {
        BrowserItem* childItem = createItem(child, item, previous);
        previous = childItem->m_treeItem;
    }
    return item;
}

void TreeBrowser::deleteItem(BrowserItem* item)
{
    // Children first, so that no row outlives its bookkeeping.
    while (!item->m_children.isEmpty())
        deleteItem(item->m_children.last());
    if (item->m_parent)
        item->m_parent->m_children.removeOne(item);
    else
        m_topLevel.removeOne(item);
    // This reference points into the hash and is dead once the entry is removed below. An empty
    // entry must not stay: onPropertyDeleted loops while the key exists and takes the first row of
    // its list.
    QList<BrowserItem*>& rows = m_byProperty[item->m_property];
    rows.removeOne(item);
    if (rows.isEmpty())
        m_byProperty.remove(item->m_property);
    // Unregistered before the tree item is deleted, so that a lookup made while the tree reacts
    // finds null and not a dying row.
    m_byTreeItem.remove(item->m_treeItem);
    delete item->m_treeItem;
    delete item;
}

void TreeBrowser::removeProperty(Property* property)
{
    // Only the top-level row goes, with the rows below it; rows of the same property under a
    // parent property stay.
    if (BrowserItem* item = topLevelItem(property))
        deleteItem(item);
}

void TreeBrowser::clear()
{
    while (!m_topLevel.isEmpty())
        deleteItem(m_topLevel.last());
}

QList<Property*> TreeBrowser::properties() const
{
    QList<Property*> shown;
    for (BrowserItem* item : m_topLevel)
        shown.append(item->m_property);
    return shown;
}

QList<BrowserItem*> TreeBrowser::items(Property* property) const
{
    return m_byProperty.value(property);
}

BrowserItem* TreeBrowser::topLevelItem(Property* property) const
{
    for (BrowserItem* item : m_topLevel) {
        if (item->m_property == property)
            return item;
    }
    return nullptr;
}

QList<BrowserItem*> TreeBrowser::topLevelItems() const
{
    return m_topLevel;
}

void TreeBrowser::setExpanded(BrowserItem* item, bool expanded)
{
    if (item && item->m_browser == this)
        item->m_treeItem->setExpanded(expanded);
}

bool TreeBrowser::isExpanded(BrowserItem* item) const
{
    return item && item->m_browser == this && item->m_treeItem->isExpanded();
}

BrowserItem* TreeBrowser::currentItem() const
{
    return m_byTreeItem.value(m_tree->currentItem());
}

void TreeBrowser::setCurrentItem(BrowserItem* item)
{
    // Null, or a row of another browser, leaves the tree without a current row.
    m_tree->setCurrentItem(item && item->m_browser == this ? item->m_treeItem : nullptr);
}

void TreeBrowser::setPropertiesWithoutValueMarked(bool marked)
{
    if (m_markGroups == marked)
        return;
    m_markGroups = marked;
    for (BrowserItem* item : m_byTreeItem)
        refresh(item);
}

void TreeBrowser::setRootIsDecorated(bool decorated)
{
    m_tree->setRootIsDecorated(decorated);
}

QScrollBar* TreeBrowser::verticalScrollBar() const
{
    return m_tree->verticalScrollBar();
}

Property* TreeBrowser::propertyOf(const QTreeWidgetItem* item) const
{
    const BrowserItem* row = m_byTreeItem.value(item);
    return row ? row->m_property : nullptr;
}

void TreeBrowser::refresh(BrowserItem* item)
{
    // The old state is put back at the end instead of false, so a refresh running inside another
    // does not lift the guard early.
    const bool wasRefreshing = m_refreshing;
    m_refreshing = true;
    const Property* property = item->m_property;
    QTreeWidgetItem* row = item->m_treeItem;
    row->setText(nameColumn, property->name());
    row->setToolTip(nameColumn, property->name());
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (property->type() == PropertyType::Bool) {
        // No editable flag here: the box is toggled in the row itself and no editor opens.
        flags |= Qt::ItemIsUserCheckable;
        row->setFlags(flags);
        row->setCheckState(valueColumn, property->value().toBool() ? Qt::Checked : Qt::Unchecked);
    } else {
        if (!property->isGroup())
            flags |= Qt::ItemIsEditable;
        row->setFlags(flags);
        // An invalid variant removes the box; Unchecked would draw an empty one.
        row->setData(valueColumn, Qt::CheckStateRole, QVariant());
    }
    row->setText(valueColumn, property->valueText());
    row->setIcon(valueColumn, property->type() == PropertyType::Color ? swatchIcon(property->value().value<QColor>())
                                                                      : QIcon());
    // An empty brush removes the shade, so unmarking brings back the normal row colours.
    const QBrush groupShade = m_markGroups && property->isGroup()
                                  ? QBrush(m_tree->palette().color(QPalette::Dark).lighter(150))
                                  : QBrush();
    row->setBackground(nameColumn, groupShade);
    row->setBackground(valueColumn, groupShade);
    m_refreshing = wasRefreshing;
}

void TreeBrowser::onPropertyChanged(Property* property)
{
    for (BrowserItem* item : m_byProperty.value(property))
        refresh(item);
}

void TreeBrowser::onPropertyInserted(Property* child, Property* parent, Property* after)
{
    // Each row of the parent gets its own child row. The position comes from `after` alone: when
    // it is null or has no row here, the child goes first.
    for (BrowserItem* parentItem : m_byProperty.value(parent)) {
        QTreeWidgetItem* afterRow = nullptr;
        if (after) {
            for (BrowserItem* sibling : parentItem->m_children) {
                if (sibling->m_property == after)
                    afterRow = sibling->m_treeItem;
            }
        }
        createItem(child, parentItem, afterRow);
    }
}

void TreeBrowser::onPropertyRemoved(Property* child, Property* parent)
{
    for (BrowserItem* parentItem : m_byProperty.value(parent)) {
        // Works on a copy, because deleteItem takes rows out of the parent's list during the loop.
        const QList<BrowserItem*> children = parentItem->m_children;
        for (BrowserItem* item : children) {
            if (item->m_property == child)
                deleteItem(item);
        }
    }
}

void TreeBrowser::onPropertyDeleted(Property* property)
{
    // Each deletion may take other rows of the property with it.
    while (m_byProperty.contains(property))
        deleteItem(m_byProperty.value(property).first());
}

void TreeBrowser::onTreeItemChanged(QTreeWidgetItem* treeItem, int column)
{
    if (m_refreshing || column != valueColumn)
        return;
    Property* property = propertyOf(treeItem);
    if (!property || property->type() != PropertyType::Bool)
        return;
    const bool checked = treeItem->checkState(valueColumn) == Qt::Checked;
    // Changes in the value column that leave the check state alone stop here. A real toggle goes
    // through the manager, like any other edit.
    if (checked != property->value().toBool())
        property->setValue(checked);
}

} // namespace PropertyGrid
