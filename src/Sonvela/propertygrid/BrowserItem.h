#pragma once
// Where one property is shown in one TreeBrowser: the row of a top-level
// property, or of a sub-property under its parent's row. Made and deleted by
// the browser (a row goes when its property is removed from the browser or
// from its parent, or deleted); callers only hold it between two changes of
// the tree. GUI thread only.
#include <QList>

class QTreeWidgetItem;

namespace PropertyGrid
{

class Property;
class TreeBrowser;

class BrowserItem
{
public:
    BrowserItem(const BrowserItem&) = delete;
    BrowserItem& operator=(const BrowserItem&) = delete;

    Property* property() const { return m_property; }
    // The row above, null for a top-level row.
    BrowserItem* parent() const { return m_parent; }
    const QList<BrowserItem*>& children() const { return m_children; }
    TreeBrowser* browser() const { return m_browser; }
    QTreeWidgetItem* treeItem() const { return m_treeItem; }

private:
    friend class TreeBrowser;
    BrowserItem(TreeBrowser* browser, Property* property, BrowserItem* parent, QTreeWidgetItem* treeItem)
        : m_browser(browser), m_property(property), m_parent(parent), m_treeItem(treeItem)
    {
    }

    TreeBrowser* m_browser;
    Property* m_property;
    BrowserItem* m_parent;
    QTreeWidgetItem* m_treeItem;
    QList<BrowserItem*> m_children;
};

} // namespace PropertyGrid
