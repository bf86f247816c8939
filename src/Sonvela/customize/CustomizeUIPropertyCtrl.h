#pragma once
// The property tree under every customisation page: a PropertyGrid browser
// with one manager, makers that hand each new property a creation ordinal,
// value and selection changes forwarded to the page (its Client) unless the
// control silences them while it fills the tree, a small tag per property
// (UserData), the expansion state and scroll position kept in a named node
// of the options' expansion state, and the data bindings of the page.
//
// Subclasses rebuild the whole tree in a fixed order with notifications
// suppressed, so that the same property gets the same ordinal in every run
// and a saved expansion applies to the rebuilt tree. The client is not
// owned and must outlive the control or be reset to null; the bindings are
// owned. GUI thread only.
#include "customize/PropertyDataBindings.h"
#include "foundation/StringTable.h"
#include "propertygrid/Manager.h"
#include "propertygrid/TreeBrowser.h"
#include "settings/ExpansionState.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <QVariant>

#include <cstdint>

class CustomizeUIPropertyCtrl : public PropertyGrid::TreeBrowser
{
    Q_OBJECT

public:
    using Property = PropertyGrid::Property;

    // What a page hears of its tree.
    class Client
    {
    public:
        virtual void OnPropertyChanged(Property* property, QVariant value) = 0;
        virtual void OnRebuildPropertyControl() {}
        // Null when no property is current.
        virtual void OnSelectionChanged(Property* property) { (void)property; }

    protected:
        ~Client() = default;
    };

    // A subclass's tag: kind in the low 16 bits, index in the high 16 bits.
    struct UserData
    {
        int16_t kind = 0;
        int16_t index = 0;

        UserData() = default;
        UserData(int kindValue, int indexValue)
            : kind(static_cast<int16_t>(kindValue)), index(static_cast<int16_t>(indexValue))
        {
        }
        uint32_t toWord() const
        {
            return static_cast<uint16_t>(kind) | (static_cast<uint32_t>(static_cast<uint16_t>(index)) << 16);
        }
        static UserData fromWord(uint32_t word)
        {
            UserData data;
            data.kind = static_cast<int16_t>(word & 0xffff);
            data.index = static_cast<int16_t>(word >> 16);
            return data;
        }
        bool operator==(const UserData& other) const { return kind == other.kind && index == other.index; }
    };

    explicit CustomizeUIPropertyCtrl(QWidget* parent = nullptr);
    ~CustomizeUIPropertyCtrl() override;

    void setClient(Client* client) { m_client = client; }
    Client* client() const { return m_client; }
    PropertyGrid::Manager* manager() const { return m_manager; }

    // Makers: a null parent makes a top-level property, else the last
    // sub-property of the parent; the property is attached before its value
    // is set, and gets the next ordinal.
    Property* addGroupProperty(Property* parent, StringTable::StringID textId);
    Property* addGroupProperty(Property* parent, const QString& name);
    Property* addValueProperty(Property* parent, StringTable::StringID textId, const QVariant& value);
    Property* addValueProperty(Property* parent, const QString& name, const QVariant& value);
    Property* addEnumProperty(Property* parent, StringTable::StringID textId, const QStringList& names, int index);
    Property* addEnumProperty(Property* parent, const QString& name, const QStringList& names, int index);

    // A colour property's value as 0x00BBGGRR, opaque; black when the value
    // is no colour.
    static int colorRefOf(const QVariant& value);

    void registerProperty(Property* property);
    // -1 when the property has no ordinal.
    int propertyOrdinal(Property* property) const;
    void clearPropertyOrder();
    // The property whose sub-properties hold this one; null for a top-level
    // property.
    Property* parentOf(Property* property) const;

    void setUserData(Property* property, UserData data);
    // Kind 0, index 0 for an untagged property.
    UserData userData(Property* property) const;
    bool hasUserData(Property* property) const;
    void clearUserData();

    // Groups without a stored flag open, values closed; then the stored
    // scroll position, applied again once the tree has been laid out.
    void restoreExpansionState(const Options::ExpansionState::Node& node);
    void saveExpansionState(Options::ExpansionState::Node& node) const;

    // Bindings, owned, kept in creation order.
    template <typename Binding, typename T>
    Binding* addBinding(T* data, Property* property)
    {
        auto* binding = new Binding(data, property);
        m_bindings.append(binding);
        return binding;
    }
    void deleteBindings();
    // Variable → property for every binding, with notifications silenced.
    void updatePropertiesFromData();
    // Property → variable for every binding.
    void updateDataFromProperties();
    const QList<IAbstractPropertyDataBinding*>& bindings() const { return m_bindings; }

    bool suppressNotifications() const { return m_suppressNotifications; }
    // Answers the previous setting.
    bool setSuppressNotifications(bool suppress);
    bool isInitialised() const { return m_initialised; }
    void setInitialised(bool initialised) { m_initialised = initialised; }
    // Empties the browser and deletes every property of the manager. A
    // deleted property takes its tag, its ordinal and its bindings with it
    // (so that a new property at the same address inherits nothing); the
    // ordinal counter runs on until clearPropertyOrder.
    void clearAll();

public slots:
    virtual void OnPropertyChanged(PropertyGrid::Property* property, const QVariant& value);
    virtual void OnSelectionChanged(PropertyGrid::BrowserItem* item);
    void OnUpdateScrollPos();

protected:
    PropertyGrid::Manager* m_manager;
    QList<IAbstractPropertyDataBinding*> m_bindings;
    Client* m_client = nullptr;
    QHash<Property*, UserData> m_userData;
    QHash<Property*, int> m_propertyOrder;
    bool m_suppressNotifications = false;
    int m_nextOrdinal = 0;
    int m_scrollPos = 0;
    bool m_initialised = false;

private:
    void forget(Property* property);
    Property* attach(Property* parent, Property* property);
    QString textOf(StringTable::StringID textId) const;
};
