/*
 * Gives the properties of a tree their change methods and their display text. The setters and the
 * sub-property methods store nothing themselves: each passes the property and its arguments to the
 * manager, which makes the change and tells the browsers. The display text is worked out afresh on
 * each call from the stored value, the type and the attributes.
 */
#include "propertygrid/Property.h"

#include "foundation/ReadoutText.h"
#include "propertygrid/Manager.h"

#include <QLocale>
#include <QColor>
#include <QFont>
#include <QKeySequence>
#include <QStringList>

namespace PropertyGrid
{

Property::Property(Manager* manager, PropertyType type, const QString& name)
    : m_manager(manager), m_type(type), m_name(name)
{
}

void Property::setName(const QString& name)
{
    m_manager->setName(this, name);
}

void Property::setValue(const QVariant& value)
{
    m_manager->setValue(this, value);
}

void Property::setAttribute(const QString& name, const QVariant& value)
{
    m_manager->setAttribute(this, name, value);
}

void Property::addSubProperty(Property* child)
{
    // The null position alone would mean "first"; the true flag asks for the end of the list
    // instead.
    m_manager->insertSubProperty(this, child, nullptr, true);
}

void Property::insertSubProperty(Property* child, Property* after)
{
    m_manager->insertSubProperty(this, child, after, false);
}

void Property::removeSubProperty(Property* child)
{
    m_manager->removeSubProperty(this, child);
}

QString Property::valueText() const
{
    switch (m_type) {
    case PropertyType::Group:
        return QString();
    case PropertyType::Bool:
        return m_value.toBool() ? QObject::tr("True") : QObject::tr("False");
    case PropertyType::Int:
        return QString::number(m_value.toInt());
    case PropertyType::Double: {
        // Two digits when unset, the same fallback the delegate gives its spin box, so the row and
        // its open editor agree.
        const QVariant decimals = m_attributes.value(QStringLiteral("decimals"));
        // As the editor's spin box shows it: the interface locale.
        return readoutNumber(m_value.toDouble(), decimals.isValid() ? decimals.toInt() : 2);
    }
    case PropertyType::String:
        return m_value.toString();
    case PropertyType::Enum: {
        const QStringList names = m_attributes.value(QStringLiteral("enumNames")).toStringList();
        const int index = m_value.toInt();
        // An index of -1, or one past a list that has since become shorter, gives an empty text;
        // at() must not be called out of range.
        return index >= 0 && index < names.size() ? names.at(index) : QString();
    }
    case PropertyType::Color: {
        const QColor color = m_value.value<QColor>();
        // Alpha is not shown: an opaque and a half-transparent red both read "[255, 0, 0]".
        return QStringLiteral("[%1, %2, %3]").arg(color.red()).arg(color.green()).arg(color.blue());
    }
    case PropertyType::Font: {
        const QFont font = m_value.value<QFont>();
        return QStringLiteral("[%1, %2]").arg(font.family()).arg(withInterfaceDecimalPoint(QString::number(font.pointSizeF())));
    }
    case PropertyType::KeySequence:
        return m_value.value<QKeySequence>().toString(QKeySequence::NativeText);
    }
    return QString();
}

} // namespace PropertyGrid
