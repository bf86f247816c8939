/*
 * Runs a property tree for a page: properties are made through the manager, hung into the tree and
 * numbered, and changes to them are passed to the client. The creation ordinal is the key under
 * which a row's expansion is saved and restored, so it must come out the same each time a page
 * rebuilds its tree. Tags, ordinals and bindings are kept beside the properties, keyed or matched
 * by pointer, and a deletion signal from the manager removes them in step. One suppress flag gates
 * both kinds of notification to the client.
 */
#include "customize/CustomizeUIPropertyCtrl.h"

#include "drawing/DeviceContextHelpers.h"

#include <QScrollBar>
#include <QTimer>
#include <QTreeWidget>

CustomizeUIPropertyCtrl::CustomizeUIPropertyCtrl(QWidget* parent)
    : PropertyGrid::TreeBrowser(parent), m_manager(new PropertyGrid::Manager(this))
{
    connect(m_manager, &PropertyGrid::Manager::valueChanged, this, &CustomizeUIPropertyCtrl::OnPropertyChanged);
    connect(this, &PropertyGrid::TreeBrowser::currentItemChanged, this, &CustomizeUIPropertyCtrl::OnSelectionChanged);
    // The tables hold raw property pointers, so entries must go before the property does;
    // otherwise a later property at the same address would find them.
    connect(m_manager, &PropertyGrid::Manager::propertyAboutToBeDeleted, this, &CustomizeUIPropertyCtrl::forget);
    setPropertiesWithoutValueMarked(true);
    setRootIsDecorated(true);
}

CustomizeUIPropertyCtrl::~CustomizeUIPropertyCtrl()
{
    // The rows go before their properties, and nothing is told any more.
    m_client = nullptr;
    // Removing rows can change the current item. OnSelectionChanged then finds no client and does
    // nothing.
    clear();
    // With the signals cut, deleting the manager no longer runs forget for its properties; the
    // tables and bindings are emptied in one go below.
    m_manager->disconnect(this);
    delete m_manager;
    m_manager = nullptr;
    m_userData.clear();
    m_propertyOrder.clear();
    deleteBindings();
}

QString CustomizeUIPropertyCtrl::textOf(StringTable::StringID textId) const
{
    return StringTable::currentString(textId);
}

CustomizeUIPropertyCtrl::Property* CustomizeUIPropertyCtrl::attach(Property* parent, Property* property)
{
    if (parent)
        parent->addSubProperty(property);
    else
        addProperty(property);
    // Ordinals follow the order of the calls, not the depth in the tree: a group made first gets
    // 0, its two values 1 and 2, and the next top-level group 3.
    registerProperty(property);
    return property;
}

CustomizeUIPropertyCtrl::Property* CustomizeUIPropertyCtrl::addGroupProperty(Property* parent,
                                                                             StringTable::StringID textId)
{
    return addGroupProperty(parent, textOf(textId));
}

CustomizeUIPropertyCtrl::Property* CustomizeUIPropertyCtrl::addGroupProperty(Property* parent, const QString& name)
{
    return attach(parent, m_manager->addProperty(PropertyGrid::PropertyType::Group, name));
}

CustomizeUIPropertyCtrl::Property* CustomizeUIPropertyCtrl::addValueProperty(Property* parent,
                                                                             StringTable::StringID textId,
                                                                             const QVariant& value)
{
    return addValueProperty(parent, textOf(textId), value);
}

CustomizeUIPropertyCtrl::Property* CustomizeUIPropertyCtrl::addValueProperty(Property* parent, const QString& name,
                                                                             const QVariant& value)
{
    // The editor type comes from the type held in the variant, so pass a bool for a bool row and
    // not an int 0 or 1.
    Property* property = attach(parent, m_manager->addProperty(PropertyGrid::Manager::typeOfValue(value), name));
    property->setValue(value);
    return property;
}

CustomizeUIPropertyCtrl::Property* CustomizeUIPropertyCtrl::addEnumProperty(Property* parent,
                                                                            StringTable::StringID textId,
                                                                            const QStringList& names, int index)
{
    return addEnumProperty(parent, textOf(textId), names, index);
}

CustomizeUIPropertyCtrl::Property* CustomizeUIPropertyCtrl::addEnumProperty(Property* parent, const QString& name,
                                                                            const QStringList& names, int index)
{
    Property* property = attach(parent, m_manager->addProperty(PropertyGrid::PropertyType::Enum, name));
    // The names go in before the index, because the index refers to a position in that list.
    property->setAttribute(QStringLiteral("enumNames"), names);
    property->setValue(index);
    return property;
}

int CustomizeUIPropertyCtrl::colorRefOf(const QVariant& value)
{
    const QColor color = value.value<QColor>();
    return color.isValid() ? deviceContextColorRef(color) : 0;
}

void CustomizeUIPropertyCtrl::registerProperty(Property* property)
{
    // Registering a property again replaces its ordinal with the next free number and leaves a gap
    // at the old one.
    if (property)
        m_propertyOrder.insert(property, m_nextOrdinal++);
}

int CustomizeUIPropertyCtrl::propertyOrdinal(Property* property) const
{
    return m_propertyOrder.value(property, -1);
}

void CustomizeUIPropertyCtrl::clearPropertyOrder()
{
    // Properties still in the tree lose their ordinals too, and saving or restoring then skips
    // them, so call this just before a rebuild.
    m_propertyOrder.clear();
    m_nextOrdinal = 0;
}

CustomizeUIPropertyCtrl::Property* CustomizeUIPropertyCtrl::parentOf(Property* property) const
{
    return property ? property->parent() : nullptr;
}

void CustomizeUIPropertyCtrl::setUserData(Property* property, UserData data)
{
    m_userData.insert(property, data);
}

CustomizeUIPropertyCtrl::UserData CustomizeUIPropertyCtrl::userData(Property* property) const
{
    // An untagged property and one tagged 0, 0 look alike here; hasUserData tells them apart.
    return m_userData.value(property);
}

bool CustomizeUIPropertyCtrl::hasUserData(Property* property) const
{
    return m_userData.contains(property);
}

void CustomizeUIPropertyCtrl::clearUserData()
{
    m_userData.clear();
}

void CustomizeUIPropertyCtrl::restoreExpansionState(const Options::ExpansionState::Node& node)
{
    for (Property* property : m_manager->properties()) {
        // A property may have several rows or none. The first row stands for it, both here and
        // when saving.
        const QList<PropertyGrid::BrowserItem*> rows = items(property);
        const int ordinal = propertyOrdinal(property);
        if (rows.isEmpty() || ordinal < 0)
            continue;
        const int flag = node.getState(ordinal);
        // A negative flag means nothing was stored, so a group opens and a value stays closed. A
        // stored 0 closes the row and a stored 1 opens it, whatever its kind.
        setExpanded(rows.first(), flag < 0 ? property->isGroup() : flag != 0);
    }
    // A scroll bar clamps to its current range: a saved 300 becomes 120 while the maximum is still
    // 120. The wanted position is therefore kept in m_scrollPos for the deferred call.
    verticalScrollBar()->setValue(node.scrollPos);
    m_scrollPos = node.scrollPos;
    // The scroll range is known only once the tree has been laid out with
    // its new expansion; the call dies with the control.
    QTimer::singleShot(0, this, &CustomizeUIPropertyCtrl::OnUpdateScrollPos);
}

void CustomizeUIPropertyCtrl::saveExpansionState(Options::ExpansionState::Node& node) const
{
    for (Property* property : m_manager->properties()) {
        const QList<PropertyGrid::BrowserItem*> rows = items(property);
        const int ordinal = propertyOrdinal(property);
        if (rows.isEmpty() || ordinal < 0)
            continue;
        // Both states are written out, so a row closed by the user is stored as 0 and is not
        // mistaken for one without a flag.
        node.setState(ordinal, isExpanded(rows.first()) ? 1 : 0);
    }
    node.scrollPos = verticalScrollBar()->value();
}

void CustomizeUIPropertyCtrl::OnUpdateScrollPos()
{
    // A layout still pending would clamp the position to the old range.
    treeWidget()->doItemsLayout();
    verticalScrollBar()->setValue(m_scrollPos);
}

void CustomizeUIPropertyCtrl::deleteBindings()
{
    // qDeleteAll frees the objects but leaves their pointers in the list, hence the clear that
    // follows.
    qDeleteAll(m_bindings);
    m_bindings.clear();
}

void CustomizeUIPropertyCtrl::updatePropertiesFromData()
{
    // The earlier setting is put back instead of plain false, so a call made while the page is
    // already silenced does not switch notifications on too early.
    const bool wasSuppressed = setSuppressNotifications(true);
    for (IAbstractPropertyDataBinding* binding : m_bindings)
        binding->updatePropertyFromData();
    setSuppressNotifications(wasSuppressed);
}

void CustomizeUIPropertyCtrl::updateDataFromProperties()
{
    for (IAbstractPropertyDataBinding* binding : m_bindings)
        binding->updateDataFromProperty();
}

bool CustomizeUIPropertyCtrl::setSuppressNotifications(bool suppress)
{
    const bool previous = m_suppressNotifications;
    m_suppressNotifications = suppress;
    return previous;
}

void CustomizeUIPropertyCtrl::forget(Property* property)
{
    m_userData.remove(property);
    m_propertyOrder.remove(property);
    // Walking from the end keeps the remaining indices valid: with matches at 1 and 2, taking out
    // 2 leaves 1 where it was.
    for (int i = m_bindings.size() - 1; i >= 0; --i) {
        // A binding that does not derive from AbstractPropertyBinding yields null here and stays
        // in the list until deleteBindings.
        auto* bound = dynamic_cast<AbstractPropertyBinding*>(m_bindings.at(i));
        if (bound && bound->boundProperty() == property)
            delete m_bindings.takeAt(i);
    }
}

void CustomizeUIPropertyCtrl::clearAll()
{
    // The rows go first, so that none is left showing a property the manager then deletes. Those
    // deletions reach forget, which tidies the tables.
    clear();
    m_manager->clear();
}

void CustomizeUIPropertyCtrl::OnPropertyChanged(PropertyGrid::Property* property, const QVariant& value)
{
    if (!m_suppressNotifications && m_client)
        m_client->OnPropertyChanged(property, value);
}

void CustomizeUIPropertyCtrl::OnSelectionChanged(PropertyGrid::BrowserItem* item)
{
    // Losing the current item is reported as a null property, so clients must expect one.
    if (!m_suppressNotifications && m_client)
        m_client->OnSelectionChanged(item ? item->property() : nullptr);
}
