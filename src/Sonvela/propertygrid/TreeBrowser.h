#pragma once
// A two-column property tree (name | value) on a QTreeWidget: shows the
// top-level properties added to it with all their sub-properties, follows
// every change of them through their Manager, and edits values in place
// (spin boxes, check box, combo box, line edit, key-sequence edit, and a
// colour swatch and a font button that choose through the UserPrompter).
//
// An edit reaches the property through its manager (Manager::setValue), so
// it is clamped and announced like any other change. Properties stay owned
// by their managers; a browser may show properties of several managers and
// must not outlive a manager without the manager telling it (deleting the
// manager deletes the rows first). The prompter is not owned; the standard
// one asks the user. GUI thread only.
#include "propertygrid/BrowserItem.h"

#include <QHash>
#include <QList>
#include <QWidget>

class QScrollBar;
class QTreeWidget;
class QTreeWidgetItem;
class UserPrompter;

namespace PropertyGrid
{

class Manager;
class Property;

class TreeBrowser : public QWidget
{
    Q_OBJECT

public:
    explicit TreeBrowser(QWidget* parent = nullptr);
    ~TreeBrowser() override;

    // Appends a top-level property (nothing when it is shown already) and
    // answers its row.
    BrowserItem* addProperty(Property* property);
    // After the top-level property `after` (first when null or not shown).
    BrowserItem* insertProperty(Property* property, Property* after);
    void removeProperty(Property* property);
    // Removes every top-level property (the properties stay).
    void clear();
    QList<Property*> properties() const;

    // Every row of the property in this browser.
    QList<BrowserItem*> items(Property* property) const;
    BrowserItem* topLevelItem(Property* property) const;
    QList<BrowserItem*> topLevelItems() const;

    void setExpanded(BrowserItem* item, bool expanded);
    bool isExpanded(BrowserItem* item) const;
    BrowserItem* currentItem() const;
    void setCurrentItem(BrowserItem* item);

    // Group rows drawn on a shaded background.
    void setPropertiesWithoutValueMarked(bool marked);
    bool propertiesWithoutValueMarked() const { return m_markGroups; }
    void setRootIsDecorated(bool decorated);

    QTreeWidget* treeWidget() const { return m_tree; }
    QScrollBar* verticalScrollBar() const;

    void setPrompter(UserPrompter* prompter);
    UserPrompter& prompter() const { return *m_prompter; }
    // The row's property, or null.
    Property* propertyOf(const QTreeWidgetItem* item) const;

signals:
    void currentItemChanged(PropertyGrid::BrowserItem* item);

private:
    void listenTo(Manager* manager);
    BrowserItem* createItem(Property* property, BrowserItem* parent, QTreeWidgetItem* after);
    void deleteItem(BrowserItem* item);
    void refresh(BrowserItem* item);
    void onPropertyChanged(Property* property);
    void onPropertyInserted(Property* child, Property* parent, Property* after);
    void onPropertyRemoved(Property* child, Property* parent);
    void onPropertyDeleted(Property* property);
    void onTreeItemChanged(QTreeWidgetItem* item, int column);

    QTreeWidget* m_tree;
    UserPrompter* m_prompter;
    QList<BrowserItem*> m_topLevel;
    QHash<const QTreeWidgetItem*, BrowserItem*> m_byTreeItem;
    QHash<Property*, QList<BrowserItem*>> m_byProperty;
    QList<Manager*> m_managers;
    bool m_markGroups = false;
    bool m_refreshing = false;
};

} // namespace PropertyGrid
