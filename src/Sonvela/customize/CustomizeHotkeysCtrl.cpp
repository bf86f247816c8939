/*
 * Shows a hot-key scheme as rows of keys and keeps m_schema, the control's own copy, in step with
 * them. loadSchema copies a scheme and rebuilds the tree; a row is tied to its key slot by a data
 * binding, by its user data and by m_slotRows. A typed key arrives in OnPropertyChanged, which
 * settles conflicts with other slots before it writes the key and passes the change to the base
 * class. storeSchema pulls the row values into the copy and hands it out without the profile slots
 * that hold no key.
 */
#include "customize/CustomizeHotkeysCtrl.h"

#include "foundation/StringTable.h"
#include "settings/SettingsSchemaSchemes.h"
#include "widgets/UserPrompter.h"

#include <QByteArray>

#include <string>
#include <vector>

namespace
{
using Table = HotkeyTable::HotkeyTableInstance;

// Rows below this number are headings and commands, named through nameIds; rows from it up to
// rowCount are profile slots, named by the profile bound to them.
constexpr int commandRowCount = Table::firstProfileSlotRow;

QString customizeHotkeysCtrlFromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}
} // namespace

CustomizeHotkeysCtrl::CustomizeHotkeysCtrl(QWidget* parent) : CustomizeUIPropertyCtrl(parent) {}

CustomizeHotkeysCtrl::~CustomizeHotkeysCtrl() = default;

// The numbers are positions in the hot-key table, so reordering its rows means changing them too.
// Both ends of the range count: 161 and 175 are hidden, 176 is not.
bool CustomizeHotkeysCtrl::isHiddenRow(int row)
{
    switch (row) {
    case 7: case 10: case 12: case 24: case 25: case 47: case 48: case 59: case 66: case 67:
    case 106: case 111: case 118: case 119: case 120: case 121: case 122: case 181: case 182: case 183:
        return true;
    default:
        return row >= 161 && row <= 175;
    }
}

// The conflict check and the search for an empty row both use this form, so a value that is not a
// key sequence counts as no key.
QKeySequence CustomizeHotkeysCtrl::normalisedKey(const QVariant& value)
{
    const QKeySequence key = value.canConvert<QKeySequence>() ? value.value<QKeySequence>() : QKeySequence();
    return QKeySequence::fromString(key.toString(QKeySequence::PortableText), QKeySequence::NativeText);
}

void CustomizeHotkeysCtrl::loadSchema(const HotkeySchema& schema)
{
    // Giving the new rows their values would otherwise look like user edits. The earlier state is
    // put back at the end instead of plain false, so a caller that had already suppressed
    // notifications keeps them off.
    const bool wasSuppressed = setSuppressNotifications(true);
    // The bindings refer to the rows that clearAll removes, so they go first. m_slotRows is
    // emptied as well, or keyProperty would return rows of the old tree.
    deleteBindings();
    clearAll();
    clearUserData();
    m_slotRows.clear();
    clearPropertyOrder();
    // Copied before any row is made, because the row values and the binding addresses are taken
    // from m_schema.
    m_schema = schema;

    Property* group = nullptr;
    bool skip = false;
    for (int row = 0; row < commandRowCount; ++row) {
        if (m_schema.table.isGroup[row]) {
            if (isHiddenRow(row)) {
                // Stays set until the next shown heading, so the commands under a hidden heading
                // are left out even when their own rows are not listed as hidden.
                skip = true;
            } else {
                StringTable* strings = StringTable::getInstance();
                group = addGroupProperty(nullptr, strings ? strings->getString(static_cast<StringTable::StringID>(
                                                                m_schema.table.nameIds[row]))
                                                          : QString());
                skip = false;
            }
            continue;
        }
        if (skip || isHiddenRow(row) || !group)
            continue;
        for (int index = 0; index < Table::keysPerRow; ++index) {
            // Place 0 gets a row even when empty, so a command without keys still has somewhere to
            // type one. With keys in places 0 and 2 the command shows two rows, and place 1 is
            // left out.
            if (index == 0 || !m_schema.table.keyAt(row, index).isEmpty())
                addKeyProperty(group, row, index);
        }
    }
    // The last heading is "Profiles".
    if (group)
        addProfileProperties(group);
    setSuppressNotifications(wasSuppressed);
}

void CustomizeHotkeysCtrl::addProfileProperties(Property* group)
{
    int shown = 0;
    for (const auto& entry : settingsProfiles.schemes) {
        if (shown == maxProfileRows)
            break;
        // Counted before a slot is looked up, so a profile that gets no slot still uses up one of
        // the maxProfileRows places.
        ++shown;
        const std::string& name = entry.first;
        int slot = m_schema.table.profileSlotOf(name);
        if (slot == Table::noProfileSlot) {
            // Bound in the copy only (storeSchema drops it while it holds no
            // key); keys a released profile left in the slot are not inherited.
            m_schema.table.assignProfileSlot(name);
            // Looked up again because the assignment may find no free slot; the profile is then
            // left out of the tree.
            slot = m_schema.table.profileSlotOf(name);
            if (slot == Table::noProfileSlot)
                continue;
            for (int index = 0; index < Table::keysPerRow; ++index)
                m_schema.table.setKey(slot, index, QKeySequence());
        }
        for (int index = 0; index < Table::keysPerRow; ++index) {
            if (index == 0 || !m_schema.table.keyAt(slot, index).isEmpty())
                addKeyProperty(group, slot, index, nullptr, customizeHotkeysCtrlFromUtf8(name));
        }
    }
}

CustomizeUIPropertyCtrl::Property* CustomizeHotkeysCtrl::addKeyProperty(Property* group, int row, int keyIndex,
                                                                        Property* after, const QString& label)
{
    // The unsigned cast covers both ends of the range in one test: a key index of -1 becomes a
    // very large number and is rejected.
    if (static_cast<unsigned>(keyIndex) >= static_cast<unsigned>(Table::keysPerRow) || row < 0
        || row >= Table::rowCount || !group)
        return nullptr;
    QString name;
    if (row < commandRowCount) {
        StringTable* strings = StringTable::getInstance();
        if (strings)
            name = strings->getString(static_cast<StringTable::StringID>(m_schema.table.nameIds[row]));
    } else {
        name = label.isEmpty() ? customizeHotkeysCtrlFromUtf8(m_schema.table.getProfileNameForSlot(row)) : label;
        // A profile slot with no label and no bound profile has no name to show, so it gets no
        // row.
        if (name.isEmpty())
            return nullptr;
    }
    // keyProperty in the header computes the same number with a literal 10, so the two must agree.
    // Row 20, place 3 is slot 203.
    const int slot = row * Table::keysPerRow + keyIndex;
    Property* property = m_manager->addProperty(PropertyGrid::PropertyType::KeySequence, name);
    // A neighbour from another group is ignored and the row goes to the end of its own group.
    if (after && after->parent() == group)
        group->insertSubProperty(property, after);
    else
        group->addSubProperty(property);
    property->setValue(m_schema.table.keys[slot]);
    // The binding holds the address of the key inside m_schema, which is how
    // updateDataFromProperties can write the row's value back.
    addBinding<KeySequencePropertyDataBinding>(&m_schema.table.keys[slot], property);
    setUserData(property, UserData(keyRowKind, slot));
    registerProperty(property);
    // The user data leads from row to slot and this map from slot to row; code that removes a row
    // must drop its entry here too.
    m_slotRows.insert(slot, property);
    return property;
}

void CustomizeHotkeysCtrl::storeSchema(HotkeySchema& out)
{
    // Brings the copy up to date with the rows first, so that the emptiness test below sees the
    // shown keys.
    updateDataFromProperties();
    out = m_schema;
    // The names are collected first, because releasing a slot inside the loop would change the map
    // being walked. Only the output loses the slots; m_schema keeps them for the rows still on
    // show.
    std::vector<std::string> unused;
    for (const auto& binding : out.table.profileSlots) {
        if (out.table.rowIsEmpty(binding.second))
            unused.push_back(binding.first);
    }
    for (const std::string& name : unused)
        out.table.releaseProfileSlot(name);
}

bool CustomizeHotkeysCtrl::isKeyRow(Property* property) const
{
    return property && hasUserData(property) && userData(property).kind == keyRowKind;
}

// The result includes the property itself, and it holds the rows of the whole group, so callers
// compare row numbers to stay within one command.
QList<CustomizeUIPropertyCtrl::Property*> CustomizeHotkeysCtrl::siblingsOf(Property* property) const
{
    Property* parent = parentOf(property);
    return parent ? parent->subProperties() : QList<Property*>();
}

QString CustomizeHotkeysCtrl::slotName(int slot) const
{
    // The division drops the key place: slot 203 gives row 20.
    const int row = slot / Table::keysPerRow;
    if (row >= commandRowCount)
        return customizeHotkeysCtrlFromUtf8(m_schema.table.getProfileNameForSlot(row));
    StringTable* strings = StringTable::getInstance();
    return strings ? strings->getString(static_cast<StringTable::StringID>(m_schema.table.nameIds[row])) : QString();
}

// Walks the table and not the tree, so keys of hidden rows and of places without a row are found
// too. The result is in ascending slot order.
QList<int> CustomizeHotkeysCtrl::holdersOf(const QKeySequence& key, int exceptSlot) const
{
    QList<int> holders;
    for (int slot = 0; slot < Table::keyCount; ++slot) {
        if (slot == exceptSlot || m_schema.table.keys[slot] != key)
            continue;
        const int row = slot / Table::keysPerRow;
        // A key left on a heading or in a slot with no profile selects nothing, so it must not
        // raise a question.
        const bool selectsSomething = row < commandRowCount
                                          ? !m_schema.table.isGroup[row]
                                          : m_schema.table.slotProfiles.count(row) != 0;
        if (selectsSomething)
            holders.append(slot);
    }
    return holders;
}

void CustomizeHotkeysCtrl::OnPropertyChanged(PropertyGrid::Property* property, const QVariant& value)
{
    if (m_suppressNotifications)
        return;
    if (!isKeyRow(property)) {
        CustomizeUIPropertyCtrl::OnPropertyChanged(property, value);
        return;
    }
    const int slot = userData(property).index;
    const QKeySequence key = normalisedKey(value);
    // Empty slots are equal to one another, so an empty key skips the search; otherwise clearing a
    // row would count them as conflicts.
    if (!key.isEmpty()) {
        const QList<int> holders = holdersOf(key, slot);
        if (!holders.isEmpty()) {
            std::string question;
            // The byte arrays are kept in locals because formatStdString gets raw pointers into
            // them. The question names just the first holder, though Yes empties each one found.
            const QByteArray keyText = key.toString(QKeySequence::PortableText).toUtf8();
            const QByteArray holderName = slotName(holders.first()).toUtf8();
            const QByteArray editedName = property->name().toUtf8();
            if (StringTable* strings = StringTable::getInstance())
                strings->formatStdString(static_cast<StringTable::StringID>(555), question, keyText.constData(),
                                         holderName.constData(), editedName.constData());
            if (!prompter().askYesNo(this, QString(), customizeHotkeysCtrlFromUtf8(question))) {
                // The row gets back what its slot still holds, and the page
                // hears of nothing: the scheme is as it was, so a read-only
                // scheme is not copied and the page stays unchanged.
                const QKeySequence previous = m_schema.table.keys[slot];
                // Without this, putting the old key back would come in here again as a new edit.
                const bool wasSuppressed = setSuppressNotifications(true);
                property->setValue(previous);
                setSuppressNotifications(wasSuppressed);
                return;
            }
            for (int holder : holders) {
                // A shown holder is emptied through its row, which brings this method in again
                // with an empty key for that slot. A holder without a row is cleared directly in
                // the table.
                if (Property* row = m_slotRows.value(holder))
                    row->setValue(QKeySequence());
                else
                    m_schema.table.keys[holder] = QKeySequence();
            }
            // A rebuild while the holders were emptied took the edited row.
            if (!m_manager->owns(property))
                return;
        }
    }
    // Written before the base class is told, so that code reacting to the change finds the new key
    // in editedSchema.
    m_schema.table.keys[slot] = key;
    CustomizeUIPropertyCtrl::OnPropertyChanged(property, value);
}

void CustomizeHotkeysCtrl::clearCurrentKey()
{
    PropertyGrid::BrowserItem* item = currentItem();
    Property* property = item ? item->property() : nullptr;
    if (!isKeyRow(property))
        return;
    // Takes the same path as typing an empty key. That may rebuild the tree, so the property is
    // used again only after the ownership check.
    property->setValue(QKeySequence());
    if (!m_manager->owns(property))
        return;
    const int row = userData(property).index / Table::keysPerRow;
    bool firstSeen = false;
    for (Property* sibling : siblingsOf(property)) {
        if (!isKeyRow(sibling))
            continue;
        const int slot = userData(sibling).index;
        if (slot / Table::keysPerRow != row || !m_schema.table.keys[slot].isEmpty())
            continue;
        // One empty row per command is kept to type in, and a second one is removed. With keys in
        // places 0 and 1, clearing place 0 deletes nothing; clearing place 1 afterwards deletes
        // the row of place 1.
        if (!firstSeen) {
            firstSeen = true;
            continue;
        }
        // Removed from the map before the row is deleted, so keyProperty cannot return a dead
        // pointer.
        m_slotRows.remove(slot);
        m_manager->deleteProperty(sibling);
        break;
    }
}

void CustomizeHotkeysCtrl::addKeyForCurrent()
{
    PropertyGrid::BrowserItem* item = currentItem();
    Property* property = item ? item->property() : nullptr;
    if (!isKeyRow(property))
        return;
    const int row = userData(property).index / Table::keysPerRow;
    for (Property* sibling : siblingsOf(property)) {
        // An empty row of this command is already there to type in, so no second one is added.
        if (isKeyRow(sibling) && userData(sibling).index / Table::keysPerRow == row
            && normalisedKey(sibling->value()).isEmpty())
            return;
    }
    const int index = m_schema.table.firstFreeKeyIndex(row);
    // A negative index means that no key place is free. The new row goes directly below the
    // current one, so until the next loadSchema the rows may not follow the order of their places.
    if (index >= 0)
        addKeyProperty(parentOf(property), row, index, property);
}
