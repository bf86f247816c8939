#pragma once
// The shortcut tree of the "Keyboard Shortcuts" page: the key bindings of one
// hot-key scheme as a property tree, one group per menu with one row per key
// of each shown command, and a last group "Profiles" with the keys that
// select stored settings profiles (at most 43, in list order).
//
// The control edits a private copy of the scheme; the page gives it a scheme
// with loadSchema and takes the copy back with storeSchema after every edit
// it hears of. A typed key is first looked for in the whole copy (hidden rows
// and profile slots too): when another row holds it the user is asked
// through the browser's prompter; Yes empties every other holder, any other
// answer gives the edited row its previous key back. So no key ever selects
// two things, and nothing is lost by a No.
//
// Profile rows: a profile shown without a slot gets one in the copy only, so
// that its row can hold a key, and that slot starts without keys; storeSchema
// keeps a profile's slot only while the slot holds a key, so merely showing
// the group changes nothing that is stored.
//
// The control never writes to a scheme collection or to the live table. A
// page that rebuilds the tree from inside a change notification must do so
// once that notification has returned (the edited property and its editor
// would be deleted under the handler); the control stops handling a change
// whose property went away meanwhile. GUI thread only.
#include "customize/CustomizeUIPropertyCtrl.h"
#include "settings/HotkeySchema.h"

#include <QHash>
#include <QKeySequence>

class CustomizeHotkeysCtrl : public CustomizeUIPropertyCtrl
{
    Q_OBJECT

public:
    // User-data kind of a key row; its index is row * 10 + key place.
    static constexpr int keyRowKind = 4;
    static constexpr int maxProfileRows = 43;

    explicit CustomizeHotkeysCtrl(QWidget* parent = nullptr);
    ~CustomizeHotkeysCtrl() override;

    // True for the command rows the tree never shows (a hidden heading hides
    // its whole group).
    static bool isHiddenRow(int row);
    // A key as the tree keeps it: converted to a key sequence (anything else
    // is the empty one), through its portable text and back.
    static QKeySequence normalisedKey(const QVariant& value);

    // Copies the scheme and rebuilds the whole tree.
    void loadSchema(const HotkeySchema& schema);
    // The edited scheme, every row's value in its slot; profile slots that
    // hold no key are not kept.
    void storeSchema(HotkeySchema& out);
    const HotkeySchema& editedSchema() const { return m_schema; }

    // The page's "Clear Key" and "Add Key" on the current row; nothing for a
    // group row or without a current row.
    void clearCurrentKey();
    void addKeyForCurrent();

    // The key row of slot row * 10 + index, or null when it is not shown.
    Property* keyProperty(int row, int index) const { return m_slotRows.value(row * 10 + index); }

public slots:
    void OnPropertyChanged(PropertyGrid::Property* property, const QVariant& value) override;

private:
    Property* addKeyProperty(Property* group, int row, int keyIndex, Property* after = nullptr,
                             const QString& label = QString());
    void addProfileProperties(Property* group);
    bool isKeyRow(Property* property) const;
    QList<Property*> siblingsOf(Property* property) const;
    // The name a slot's row shows (command label or profile name).
    QString slotName(int slot) const;
    // Every other slot that holds the key and selects something: a command
    // row (shown or not) or a slot bound to a profile.
    QList<int> holdersOf(const QKeySequence& key, int exceptSlot) const;

    HotkeySchema m_schema;
    QHash<int, Property*> m_slotRows;
};
