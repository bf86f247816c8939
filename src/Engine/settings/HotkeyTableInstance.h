#pragma once
// One keyboard-shortcut table: 230 rows of up to ten key sequences each.
//
// Rows 0..186 are the commands of the menus and tools under 15 group-heading
// rows; rows 187..229 are 43 profile slots, each of which can be bound to one
// stored settings profile so that its keys select that profile. A new table
// has every key empty: the standard bindings come with the standard hot-key
// scheme of the defaults file. Each hot-key scheme holds one table; the live
// table (HotkeyTable.h) is a copy of the current scheme's.
//
// XML: one child "Hotkey" per command row with keys (attribute "name" = the
// row name) and one child "Profile" per bound slot with keys ("name" = the
// profile's name); the keys are "value", "value1", "value2", ... in the
// portable text form of QKeySequence. Group headings are never written.
// Reading never fails: unknown names, unnamed elements, unparsable key texts
// and keys beyond the tenth are dropped.
//
// A plain value (copying copies every field); GUI thread only, no locking.
#include "settings/LoadableFromXML.h"

#include <QKeySequence>

#include <map>
#include <string>

class SettingsSchema;

namespace HotkeyTable
{

class HotkeyTableInstance : public LoadableFromXML
{
public:
    static constexpr int rowCount = 230;
    static constexpr int keysPerRow = 10;
    static constexpr int keyCount = rowCount * keysPerRow;
    static constexpr int firstProfileSlotRow = 187;
    static constexpr int profileSlotCount = rowCount - firstProfileSlotRow;
    // What profileSlotOf answers for a profile without a slot.
    static constexpr int noProfileSlot = 231;
    // String-table id of row 0's display name; row r has firstNameId + r.
    static constexpr int firstNameId = 299;

    HotkeyTableInstance();
    ~HotkeyTableInstance() override;

    // The row's name as files and the interface use it ("Open",
    // "SelectProfile07"); null for a row outside 0..229.
    static const char* rowName(int row);
    // The row of that name (exact, case-sensitive) or -1.
    static int rowOfName(const std::string& name);
    static bool isProfileSlotRow(int row) { return row >= firstProfileSlotRow && row < rowCount; }

    // Every key empty, no profile bound.
    void clear();

    // Binds the profile to the lowest free slot; nothing when the name holds
    // a slot already or all 43 slots are taken.
    void assignProfileSlot(const std::string& profileName);
    // The profile's slot row, or noProfileSlot.
    int profileSlotOf(const std::string& profileName) const;
    // Frees the profile's slot; the row keeps its keys, so the next profile
    // bound there inherits them.
    void releaseProfileSlot(const std::string& profileName);
    // The profile bound to the row, or an empty text.
    std::string getProfileNameForSlot(int row) const;
    // The stored profile bound to the row; null while the profile list is not
    // available (HotkeyProfileLookup), for an unbound row or a profile that no
    // longer exists.
    SettingsSchema* getProfileForSlot(int row) const;

    // Index 0..9 of the row's first empty place, or -1 when all are set (also
    // for a row outside 0..229).
    int firstFreeKeyIndex(int row) const;
    // True when none of the row's ten places holds a key.
    bool rowIsEmpty(int row) const;
    // Empties every place that holds this key, so that one key selects one
    // thing. An empty sequence is ignored.
    void removeKeyEverywhere(const QKeySequence& key);

    // The place `index` (0..9) of the row; an empty sequence outside the table.
    QKeySequence keyAt(int row, int index) const;
    // Sets a place; ignored outside the table.
    void setKey(int row, int index, const QKeySequence& key);

    void readFromXML(const AdvXMLParser::Element& element) override;
    void writeToXML(AdvXMLParser::Element& element) const override;
    std::string getRootElementName() const override;

    QKeySequence keys[keyCount];
    int nameIds[rowCount];
    int commandIds[rowCount];
    bool isGroup[rowCount];
    std::map<std::string, int> profileSlots;
    std::map<int, std::string> slotProfiles;
    bool slotUsed[rowCount];
};

} // namespace HotkeyTable
