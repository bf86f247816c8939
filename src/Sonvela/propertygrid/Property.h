#pragma once
// One row of a property tree: a named value of one type, or a group that only
// holds sub-properties. Properties are made, owned and deleted by their
// PropertyGrid::Manager; every change (value, name, attribute, sub-property
// list) goes through the manager, which tells the browsers that show it.
//
// A property has at most one parent property; the browser shows top-level
// properties itself. Values are kept in the property's own type: Int and
// Enum as int (an enumeration's value is the index into "enumNames", -1 when
// the list is empty), Double as double, Color as QColor, Font as QFont
// (fractional point sizes kept), KeySequence as QKeySequence. GUI thread only.
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace PropertyGrid
{

class Manager;

enum class PropertyType
{
    Group,
    Bool,
    Int,
    Double,
    String,
    Enum,
    Color,
    Font,
    KeySequence
};

class Property
{
public:
    Property(const Property&) = delete;
    Property& operator=(const Property&) = delete;

    PropertyType type() const { return m_type; }
    bool isGroup() const { return m_type == PropertyType::Group; }
    QString name() const { return m_name; }
    // Renames the row in every browser that shows it.
    void setName(const QString& name);

    QVariant value() const { return m_value; }
    // Through the manager: converted, clamped, and announced only when the
    // value really changes.
    void setValue(const QVariant& value);
    QVariant attribute(const QString& name) const { return m_attributes.value(name); }
    void setAttribute(const QString& name, const QVariant& value);
    // The value as the tree shows it ("[r, g, b]" for a colour, the family
    // and size of a font, the chosen name of an enumeration).
    QString valueText() const;

    Property* parent() const { return m_parent; }
    const QList<Property*>& subProperties() const { return m_children; }
    // Appends, or inserts after `after` (first when `after` is null or not a
    // sub-property). A property that already has a parent is moved.
    void addSubProperty(Property* child);
    void insertSubProperty(Property* child, Property* after);
    void removeSubProperty(Property* child);

    Manager* manager() const { return m_manager; }

private:
    friend class Manager;
    Property(Manager* manager, PropertyType type, const QString& name);

    Manager* m_manager;
    PropertyType m_type;
    QString m_name;
    QVariant m_value;
    QVariantMap m_attributes;
    Property* m_parent = nullptr;
    QList<Property*> m_children;
};

} // namespace PropertyGrid
