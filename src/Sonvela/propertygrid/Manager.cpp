/*
 * Creates and owns the properties and keeps their values, attributes and parent links consistent.
 * A new value passes through converted, which brings it to the property's type and into its
 * bounds; setAttribute runs the stored value through it again. Signals follow the change they
 * report, except propertyAboutToBeDeleted, which is sent while the property still exists.
 * Ownership is flat: m_properties holds the objects, while parent and child links are plain
 * pointers that must be updated on both sides.
 */
#include "propertygrid/Manager.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QKeySequence>
#include <QStringList>

#include <algorithm>
#include <climits>

namespace PropertyGrid
{

namespace
{
const QString minimumKey = QStringLiteral("minimum");
const QString maximumKey = QStringLiteral("maximum");
const QString enumNamesKey = QStringLiteral("enumNames");

QVariant initialValue(PropertyType type)
{
    switch (type) {
    case PropertyType::Group:
        return QVariant();
    case PropertyType::Bool:
        return false;
    case PropertyType::Int:
        return 0;
    case PropertyType::Double:
        return 0.0;
    case PropertyType::String:
        return QString();
    case PropertyType::Enum:
        // No names exist yet, so no index is valid; converted gives the same -1 for an empty list.
        return -1;
    case PropertyType::Color:
        return QColor(Qt::black);
    case PropertyType::Font:
        return QApplication::font();
    case PropertyType::KeySequence:
        return QKeySequence();
    }
    return QVariant();
}

bool isNumeric(PropertyType type)
{
    return type == PropertyType::Int || type == PropertyType::Double;
}
} // namespace

Manager::Manager(QObject* parent) : QObject(parent) {}

Manager::~Manager()
{
    // Browsers that outlive the manager must not keep rows of deleted
    // properties.
    clear();
}

// Emits nothing, and the new property has no parent until insertSubProperty gives it one. The
// returned pointer stays valid when more properties are added, because the list stores owning
// pointers and not the objects.
Property* Manager::addProperty(PropertyType type, const QString& name)
{
    m_properties.emplace_back(new Property(this, type, name));
    Property* property = m_properties.back().get();
    property->m_value = initialValue(type);
    return property;
}

PropertyType Manager::typeOfValue(const QVariant& value)
{
    // QVariant::type returns QVariant's own enum, while the labels are QMetaType ids; the cast
    // lets them be compared.
    switch (static_cast<int>(value.type())) {
    case QMetaType::Bool:
        return PropertyType::Bool;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return PropertyType::Int;
    case QMetaType::Double:
    case QMetaType::Float:
        return PropertyType::Double;
    case QMetaType::QColor:
        return PropertyType::Color;
    case QMetaType::QFont:
        return PropertyType::Font;
    case QMetaType::QKeySequence:
        return PropertyType::KeySequence;
    // Also taken by an invalid value. Enum and Group are never derived from a value: an enum's
    // index is a plain int and gives Int.
    default:
        return PropertyType::String;
    }
}

QList<Property*> Manager::properties() const
{
    QList<Property*> all;
    all.reserve(static_cast<int>(m_properties.size()));
    for (const auto& property : m_properties)
        all.append(property.get());
    return all;
}

bool Manager::owns(const Property* property) const
{
    return property && property->m_manager == this
           && std::any_of(m_properties.begin(), m_properties.end(),
                          [property](const std::unique_ptr<Property>& own) { return own.get() == property; });
}

void Manager::clear()
{
    // Announces every deletion before the first object goes, so a listener that follows parent or
    // child links still meets live properties.
    for (const auto& property : m_properties)
        emit propertyAboutToBeDeleted(property.get());
    m_properties.clear();
}

void Manager::deleteProperty(Property* property)
{
    if (!owns(property))
        return;
    // Detached first, so propertyRemoved goes out while both parent and child exist.
    if (property->m_parent)
        removeSubProperty(property->m_parent, property);
    emit propertyAboutToBeDeleted(property);
    // The children are not deleted with their parent. They stay in m_properties without a parent,
    // and a link left in place would point to a destroyed object.
    for (Property* child : property->m_children)
        child->m_parent = nullptr;
    m_properties.erase(std::find_if(m_properties.begin(), m_properties.end(),
                                    [property](const std::unique_ptr<Property>& own) { return own.get() == property; }));
}

// Returns what would be stored for the value and changes nothing itself; setValue and setAttribute
// compare the result with the current value.
QVariant Manager::converted(const Property* property, const QVariant& value) const
{
    const QVariantMap& attributes = property->m_attributes;
    switch (property->m_type) {
    case PropertyType::Group:
        return QVariant();
    case PropertyType::Bool:
        return value.toBool();
    case PropertyType::Int: {
        int v = value.toInt();
        // The maximum is applied first and the minimum last. With bounds 0 and 10, 15 becomes 10
        // and -3 becomes 0; a bound that is not set does not limit.
        if (attributes.contains(maximumKey))
            v = std::min(v, attributes.value(maximumKey).toInt());
        if (attributes.contains(minimumKey))
            v = std::max(v, attributes.value(minimumKey).toInt());
        return v;
    }
    case PropertyType::Double: {
        double v = value.toDouble();
        if (attributes.contains(maximumKey))
            v = std::min(v, attributes.value(maximumKey).toDouble());
        if (attributes.contains(minimumKey))
            v = std::max(v, attributes.value(minimumKey).toDouble());
        return v;
    }
    case PropertyType::String:
        return value.toString();
    case PropertyType::Enum: {
        const int count = attributes.value(enumNamesKey).toStringList().size();
        // Without names the upper limit would be -1, below the lower one, which std::clamp does
        // not allow.
        if (count == 0)
            return -1;
        // With three names, 7 becomes 2 and -1 becomes 0, so an enum moves from its initial -1 to
        // the first name when names are set.
        return std::clamp(value.toInt(), 0, count - 1);
    }
    case PropertyType::Color: {
        QColor color = value.value<QColor>();
        return color.isValid() ? color : QColor(Qt::black);
    }
    case PropertyType::Font:
        // A value that cannot become a font leaves the current one in place.
        return value.canConvert<QFont>() ? value.value<QFont>() : property->m_value.value<QFont>();
    case PropertyType::KeySequence:
        return value.value<QKeySequence>();
    }
    return QVariant();
}

void Manager::setValue(Property* property, const QVariant& value)
{
    if (!property || property->isGroup())
        return;
    const QVariant next = converted(property, value);
    // Compared after the conversion: with a maximum of 10 and a value of 10, setting 15 changes
    // nothing and emits nothing. This also stops a listener that sets the same value again from
    // looping.
    if (next == property->m_value)
        return;
    // Stored before the signals, so listeners already read the new value from the property.
    property->m_value = next;
    emit propertyChanged(property);
    emit valueChanged(property, next);
}

void Manager::setAttribute(Property* property, const QString& name, const QVariant& value)
{
    if (!property)
        return;
    QVariantMap& attributes = property->m_attributes;
    attributes.insert(name, value);
    // Bounds never cross: the other bound follows.
    if (isNumeric(property->m_type) && attributes.contains(minimumKey) && attributes.contains(maximumKey)) {
        const bool isInt = property->m_type == PropertyType::Int;
        const double low = attributes.value(minimumKey).toDouble();
        const double high = attributes.value(maximumKey).toDouble();
        if (low > high) {
            // The bound just set wins. With 0 and 10, setting the minimum to 20 moves the maximum
            // to 20, and setting the maximum to -5 moves the minimum to -5.
            if (name == minimumKey)
                attributes.insert(maximumKey, isInt ? QVariant(static_cast<int>(low)) : QVariant(low));
            else
                attributes.insert(minimumKey, isInt ? QVariant(static_cast<int>(high)) : QVariant(high));
        }
    }
    // New bounds or names can make the stored value invalid: a 3 becomes 5 when the minimum is set
    // to 5.
    const QVariant next = converted(property, property->m_value);
    if (next != property->m_value && !property->isGroup()) {
        property->m_value = next;
        emit propertyChanged(property);
        emit valueChanged(property, next);
        return;
    }
    // The value stayed the same, but the attribute was set, so listeners are told without a
    // valueChanged.
    emit propertyChanged(property);
}

void Manager::setName(Property* property, const QString& name)
{
    if (!property || property->m_name == name)
        return;
    property->m_name = name;
    emit propertyChanged(property);
}

// With append the child goes last and the after argument is ignored. Otherwise it goes behind that
// sibling, or first when the sibling is null or not a child of this parent: inserting c after a
// into a, b gives a, c, b.
void Manager::insertSubProperty(Property* parent, Property* child, Property* after, bool append)
{
    if (!parent || !child || parent == child)
        return;
    // A property never becomes a sub-property of its own sub-tree.
    for (Property* up = parent; up; up = up->m_parent) {
        if (up == child)
            return;
    }
    // A property has at most one parent, so this is a move. Removing it before the position is
    // worked out matters within the same parent, where its old place would shift the index.
    if (child->m_parent)
        removeSubProperty(child->m_parent, child);
    QList<Property*>& children = parent->m_children;
    int position = 0;
    if (append) {
        position = children.size();
    } else if (after) {
        const int found = children.indexOf(after);
        position = found >= 0 ? found + 1 : 0;
    }
    children.insert(position, child);
    child->m_parent = parent;
    // Reports the sibling that really precedes the child, which can differ from the one asked for;
    // null means it is first.
    emit propertyInserted(child, parent, position > 0 ? children.at(position - 1) : nullptr);
}

void Manager::removeSubProperty(Property* parent, Property* child)
{
    if (!parent || !child || child->m_parent != parent)
        return;
    parent->m_children.removeOne(child);
    // Both links are cut before the signal, so the former parent has to be passed along. The child
    // is not deleted and can be inserted again.
    child->m_parent = nullptr;
    emit propertyRemoved(child, parent);
}

} // namespace PropertyGrid
