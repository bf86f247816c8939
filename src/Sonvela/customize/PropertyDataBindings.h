#pragma once
// Bindings between one property of a CustomizeUIPropertyCtrl and one
// variable of the page's copy of the data being edited, in both directions.
// A binding owns neither; the control owns its bindings. A value that cannot
// be read as the binding's type reads as 0, false, an empty text, black or
// an empty key sequence. GUI thread only.
#include "propertygrid/Property.h"

#include <QColor>
#include <QKeySequence>
#include <QString>
#include <QVariant>

#include <string>

class IAbstractPropertyDataBinding
{
public:
    virtual ~IAbstractPropertyDataBinding() = default;
    // Property → variable.
    virtual void updateDataFromProperty() = 0;
    // Variable → property.
    virtual void updatePropertyFromData() = 0;
};

// The property side of every typed binding, so that the control can find
// the bindings of a property it deletes.
class AbstractPropertyBinding : public IAbstractPropertyDataBinding
{
public:
    explicit AbstractPropertyBinding(PropertyGrid::Property* property) : m_property(property) {}
    PropertyGrid::Property* boundProperty() const { return m_property; }

protected:
    PropertyGrid::Property* const m_property;
};

template <typename T>
class AbstractPropertyDataBinding : public AbstractPropertyBinding
{
public:
    AbstractPropertyDataBinding(T* data, PropertyGrid::Property* property)
        : AbstractPropertyBinding(property), m_data(data)
    {
    }

    T* data() const { return m_data; }

protected:
    T* const m_data;
};

// A UTF-8 byte string.
class StringPropertyDataBinding : public AbstractPropertyDataBinding<std::string>
{
public:
    using AbstractPropertyDataBinding::AbstractPropertyDataBinding;
    void updateDataFromProperty() override { *m_data = m_property->value().toString().toUtf8().toStdString(); }
    void updatePropertyFromData() override
    {
        m_property->setValue(QString::fromUtf8(m_data->data(), static_cast<int>(m_data->size())));
    }
};

class IntPropertyDataBinding : public AbstractPropertyDataBinding<int>
{
public:
    using AbstractPropertyDataBinding::AbstractPropertyDataBinding;
    void updateDataFromProperty() override { *m_data = m_property->value().toInt(); }
    void updatePropertyFromData() override { m_property->setValue(*m_data); }
};

class BoolPropertyDataBinding : public AbstractPropertyDataBinding<bool>
{
public:
    using AbstractPropertyDataBinding::AbstractPropertyDataBinding;
    void updateDataFromProperty() override { *m_data = m_property->value().toBool(); }
    void updatePropertyFromData() override { m_property->setValue(*m_data); }
};

class DoublePropertyDataBinding : public AbstractPropertyDataBinding<double>
{
public:
    using AbstractPropertyDataBinding::AbstractPropertyDataBinding;
    void updateDataFromProperty() override { *m_data = m_property->value().toDouble(); }
    void updatePropertyFromData() override { m_property->setValue(*m_data); }
};

// An RGB word: red in bits 0-7, green 8-15, blue 16-23; alpha is dropped.
class ColorPropertyDataBinding : public AbstractPropertyDataBinding<int>
{
public:
    using AbstractPropertyDataBinding::AbstractPropertyDataBinding;
    static int wordOf(const QVariant& value)
    {
        const QColor color = value.canConvert<QColor>() ? value.value<QColor>() : QColor(Qt::black);
        if (!color.isValid())
            return 0;
        return color.red() | (color.green() << 8) | (color.blue() << 16);
    }
    static QColor colorOf(int word) { return QColor(word & 0xff, (word >> 8) & 0xff, (word >> 16) & 0xff); }
    void updateDataFromProperty() override { *m_data = wordOf(m_property->value()); }
    void updatePropertyFromData() override { m_property->setValue(colorOf(*m_data)); }
};

class KeySequencePropertyDataBinding : public AbstractPropertyDataBinding<QKeySequence>
{
public:
    using AbstractPropertyDataBinding::AbstractPropertyDataBinding;
    void updateDataFromProperty() override
    {
        const QVariant value = m_property->value();
        *m_data = value.canConvert<QKeySequence>() ? value.value<QKeySequence>() : QKeySequence();
    }
    void updatePropertyFromData() override { m_property->setValue(*m_data); }
};
