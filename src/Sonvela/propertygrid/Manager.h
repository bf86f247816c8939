#pragma once
// Makes, owns and changes the properties of one or more property trees.
//
// valueChanged(property, value) is emitted only when a value really changes
// (after conversion to the property's type and clamping to its "minimum" and
// "maximum"); setting the same value again, or a value that clamps to the
// current one, says nothing. Attribute changes that clamp the current value
// emit valueChanged too. The other signals keep the browsers in step; a
// browser listens to them, nobody else needs to. Deleting the manager or
// clear() deletes every property it made. GUI thread only.
#include "propertygrid/Property.h"

#include <QObject>
#include <QVariant>

#include <memory>
#include <vector>

namespace PropertyGrid
{

class Manager : public QObject
{
    Q_OBJECT

public:
    explicit Manager(QObject* parent = nullptr);
    ~Manager() override;

    // A new property without parent; Int and Double start at 0, Bool at
    // false, Enum at -1, Color black, Font the application font.
    Property* addProperty(PropertyType type, const QString& name);
    // The type for a value's QVariant type (bool, the integer types, float
    // and double, QString, QColor, QFont, QKeySequence); String for any
    // other.
    static PropertyType typeOfValue(const QVariant& value);

    // Every property the manager holds, in creation order.
    QList<Property*> properties() const;
    bool owns(const Property* property) const;
    // Deletes every property (browsers drop their rows first).
    void clear();
    // Detaches and deletes one property; its sub-properties stay, without
    // parent.
    void deleteProperty(Property* property);

    void setValue(Property* property, const QVariant& value);
    void setAttribute(Property* property, const QString& name, const QVariant& value);
    void setName(Property* property, const QString& name);
    void insertSubProperty(Property* parent, Property* child, Property* after, bool append);
    void removeSubProperty(Property* parent, Property* child);

signals:
    void valueChanged(PropertyGrid::Property* property, const QVariant& value);
    // Name, value or attributes changed: the rows need new texts.
    void propertyChanged(PropertyGrid::Property* property);
    void propertyInserted(PropertyGrid::Property* child, PropertyGrid::Property* parent,
                          PropertyGrid::Property* after);
    void propertyRemoved(PropertyGrid::Property* child, PropertyGrid::Property* parent);
    void propertyAboutToBeDeleted(PropertyGrid::Property* property);

private:
    QVariant converted(const Property* property, const QVariant& value) const;

    std::vector<std::unique_ptr<Property>> m_properties;
};

} // namespace PropertyGrid
