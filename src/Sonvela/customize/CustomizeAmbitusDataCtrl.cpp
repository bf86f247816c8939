/*
 * Edits a set of ranges through a property tree whose rows are bound to the fields of m_scheme,
 * the control's own copy. rebuild creates the rows and bindings to suit the display mode and the
 * colour types; loadData pushes new values into existing rows, and storeData pulls the rows back
 * into m_scheme and copies it out. The bindings hold plain addresses, also of elements inside the
 * ranges vector, so that vector must not move its elements while they are in use. Filling the tree
 * runs with notifications suppressed, so that it does not count as editing.
 */
#include "customize/CustomizeAmbitusDataCtrl.h"

#include "foundation/StringTable.h"

#include <utility>

namespace
{
StringTable::StringID text(int id)
{
    return static_cast<StringTable::StringID>(id);
}

// Gives an empty string when there is no string table, so the tree can still be built, only
// without these texts.
QString string(int id)
{
    StringTable* strings = StringTable::getInstance();
    return strings ? strings->getString(text(id)) : QString();
}

QString fromUtf8(const std::string& value)
{
    return QString::fromUtf8(value.data(), static_cast<int>(value.size()));
}
} // namespace

CustomizeAmbitusDataCtrl::CustomizeAmbitusDataCtrl(QWidget* parent) : CustomizeUIPropertyCtrl(parent) {}

CustomizeAmbitusDataCtrl::~CustomizeAmbitusDataCtrl() = default;

// The row starts with the field's value and the binding keeps the field's address, so data has to
// outlive the binding. rebuild passes only fields of m_scheme; a local variable would leave the
// binding dangling.
CustomizeUIPropertyCtrl::Property* CustomizeAmbitusDataCtrl::addString(Property* parent, StringTable::StringID textId,
                                                                       std::string& data)
{
    Property* property = addValueProperty(parent, textId, fromUtf8(data));
    addBinding<StringPropertyDataBinding>(&data, property);
    return property;
}

CustomizeUIPropertyCtrl::Property* CustomizeAmbitusDataCtrl::addBool(Property* parent, StringTable::StringID textId,
                                                                     bool& data)
{
    Property* property = addValueProperty(parent, textId, data);
    addBinding<BoolPropertyDataBinding>(&data, property);
    return property;
}

CustomizeUIPropertyCtrl::Property* CustomizeAmbitusDataCtrl::addInt(Property* parent, const QString& name, int& data)
{
    Property* property = addValueProperty(parent, name, data);
    addBinding<IntPropertyDataBinding>(&data, property);
    return property;
}

CustomizeUIPropertyCtrl::Property* CustomizeAmbitusDataCtrl::addDouble(Property* parent, StringTable::StringID textId,
                                                                       double& data)
{
    Property* property = addValueProperty(parent, textId, data);
    addBinding<DoublePropertyDataBinding>(&data, property);
    return property;
}

void CustomizeAmbitusDataCtrl::rebuild(const Options::AmbitusData& scheme, const std::string& name)
{
    const bool wasSuppressed = setSuppressNotifications(true);
    // The bindings go first: they refer both to rows that are about to be cleared and to fields
    // that the assignment of m_scheme may move.
    deleteBindings();
    clearAll();
    clearUserData();
    m_rangeGroups.clear();
    m_rangeNameProperties.clear();
    // The control's own m_scheme may be passed in to rebuild the rows after a change of shape; it
    // then needs no copy.
    if (&scheme != &m_scheme)
        m_scheme = scheme;
    clearPropertyOrder();

    Property* top = addGroupProperty(nullptr, fromUtf8(name));
    addString(top, text(545), m_scheme.category);
    addString(top, text(554), m_scheme.description);
    // The chosen position is bound straight to displayMode, so the three texts must stay in the
    // order of the mode's values.
    Property* rangeType = addEnumProperty(top, text(540), {string(541), string(542), string(544)}, m_scheme.displayMode);
    // shapeKind marks the rows whose value decides which other rows exist: the display mode, with
    // -1 for no range, and each range's colour type, with the range's position.
    setUserData(rangeType, UserData(shapeKind, -1));
    addBinding<IntPropertyDataBinding>(&m_scheme.displayMode, rangeType);
    addBool(top, text(546), m_scheme.displayVoiceRanges);
    addBool(top, text(547), m_scheme.displayNoteLines);
    addInt(top, tr("Number of Tracks"), m_scheme.numTracks);
    const int mode = m_scheme.displayMode;
    if (mode != Options::AmbitusData::InnerAndOuterEnd) {
        addDouble(top, text(548), m_scheme.centRadius);
        addBool(top, text(549), m_scheme.repeatAllOctaves);
        addBool(top, text(550), m_scheme.showCentDistOnLabels);
    }

    for (std::size_t i = 0; i < m_scheme.ranges.size(); ++i) {
        // A reference, not a copy: the rows below bind to the addresses of this element's fields.
        Options::AmbitusData::Range& range = m_scheme.ranges[i];
        const int position = static_cast<int>(i);
        Property* group = addGroupProperty(top, fromUtf8(range.translatedName));
        setUserData(group, UserData(position, 0));
        m_rangeGroups.push_back(group);
        m_rangeNameProperties.push_back(addString(group, text(531), range.translatedName));
        addInt(group, tr("Track"), range.track);
        // The list below has five choices, 0 to 4. A larger stored value, 7 for instance, is
        // replaced in the data itself before the row is bound to it.
        if (range.color >= 5)
            range.color = Options::AmbitusData::Range::RovareziColor;
        // Outside the InnerAndOuterEnd mode there is no colour type row and the colour is shown
        // regardless. Within it, only the custom and the start-to-end types have a colour to edit.
        bool withColors = true;
        if (mode == Options::AmbitusData::InnerAndOuterEnd) {
            Property* colorType = addEnumProperty(
                group, text(532),
                {string(538), string(537), string(539), tr("Start color to end color"), tr("Transparent")},
                range.color);
            setUserData(colorType, UserData(shapeKind, position));
            addBinding<IntPropertyDataBinding>(&range.color, colorType);
            withColors = range.color == Options::AmbitusData::Range::CustomColor
                         || range.color == Options::AmbitusData::Range::StartToEndColor;
        }
        if (withColors) {
            const bool twoColors = range.color == Options::AmbitusData::Range::StartToEndColor;
            Property* color = addValueProperty(group, twoColors ? tr("Start Color") : tr("Color"),
                                               ColorPropertyDataBinding::colorOf(range.customColor));
            addBinding<ColorPropertyDataBinding>(&range.customColor, color);
            setUserData(color, UserData(colorKind, position));
            if (twoColors) {
                Property* end = addValueProperty(group, tr("End Color"),
                                                 ColorPropertyDataBinding::colorOf(range.endColor));
                addBinding<ColorPropertyDataBinding>(&range.endColor, end);
                setUserData(end, UserData(colorKind, position));
            }
        }
        if (mode == Options::AmbitusData::InnerAndOuterEnd) {
            addDouble(group, text(536), range.outerEnd);
            addDouble(group, text(534), range.innerEnd);
            addDouble(group, text(533), range.innerStart);
            addDouble(group, text(535), range.outerStart);
        } else if (mode == Options::AmbitusData::SingleFrequency) {
            addDouble(group, text(147), range.center);
        } else {
            // The label depends on the octave: 4 gives text 552, while -1 gives text 147, the one
            // the single frequency mode uses.
            addDouble(group, text(range.octave >= 0 ? 552 : 147), range.period);
            addInt(group, string(553), range.octave);
        }
    }
    // Told while notifications are still suppressed, so changes the client makes to the rows in
    // this call are not taken for edits.
    if (m_client)
        m_client->OnRebuildPropertyControl();
    setSuppressNotifications(wasSuppressed);
}

void CustomizeAmbitusDataCtrl::loadData(const Options::AmbitusData& scheme)
{
    const bool wasSuppressed = setSuppressNotifications(true);
    if (&scheme != &m_scheme) {
        // Element by element while the shape matches, so that the bindings'
        // addresses stay valid.
        if (scheme.ranges.size() == m_scheme.ranges.size()) {
            // Moving the vector out keeps its buffer, and so the element addresses. The assignment
            // then fills a fresh vector in m_scheme, the values are copied into the old elements,
            // and the old buffer is moved back. With three ranges, the address of the second one's
            // period is the same before and after.
            std::vector<Options::AmbitusData::Range> ranges = std::move(m_scheme.ranges);
            m_scheme = scheme;
            for (std::size_t i = 0; i < ranges.size(); ++i)
                ranges[i] = scheme.ranges[i];
            m_scheme.ranges = std::move(ranges);
        } else {
            m_scheme = scheme;
        }
    }
    updatePropertiesFromData();
    setSuppressNotifications(wasSuppressed);
}

// Returns true when updateRanges changed the period or octave at some position, a sign that the
// rows no longer stand in the order of the data. If periods 440 and 220 come back swapped,
// position 0 already differs.
bool CustomizeAmbitusDataCtrl::storeData(Options::AmbitusData& out)
{
    updateDataFromProperties();
    // Taken after the rows have been read and before updateRanges, so the user's own edits do not
    // count as a change of order.
    std::vector<std::pair<double, int>> before;
    for (const Options::AmbitusData::Range& range : m_scheme.ranges)
        before.emplace_back(range.period, range.octave);
    m_scheme.updateRanges(true);
    bool resorted = false;
    for (std::size_t i = 0; i < before.size() && i < m_scheme.ranges.size(); ++i)
        resorted = resorted || before[i] != std::make_pair(m_scheme.ranges[i].period, m_scheme.ranges[i].octave);
    if (&out != &m_scheme)
        out = m_scheme;
    // The group titles are taken from the name rows, not from m_scheme: after a change of order,
    // element i of the data may belong to another group than row i.
    for (Property* name : m_rangeNameProperties) {
        if (Property* group = parentOf(name))
            group->setName(name->value().toString());
    }
    return resorted;
}
