#pragma once
// The tree of the "Fundamental Ranges" page: one vocal-range scheme (an
// Options::AmbitusData) as a top group named after the scheme, with the
// scheme's category, description, range type, display switches and number
// of tracks, and one group per range (name, track, colour type or colours,
// frequency borders). Which rows exist depends on the range type and on each
// range's colour type; the page rebuilds the tree whenever that shape may
// have changed and otherwise only reloads the values.
//
// The control edits its own copy of the scheme through data bindings and
// never writes to a collection. User data the page reads: "Range type" and
// each "Color Type" carry kind 8 (a change changes the shape); a range group
// carries its position as its whole tag; colour rows kind 1 with the range's
// position. storeData answers whether recomputing the ranges re-sorted them
// (range type 2 orders periodic ranges), which also changes the shape.
// GUI thread only.
#include "customize/CustomizeUIPropertyCtrl.h"
#include "settings/AmbitusData.h"

#include <string>
#include <vector>

class CustomizeAmbitusDataCtrl : public CustomizeUIPropertyCtrl
{
    Q_OBJECT

public:
    static constexpr int shapeKind = 8;
    static constexpr int colorKind = 1;

    explicit CustomizeAmbitusDataCtrl(QWidget* parent = nullptr);
    ~CustomizeAmbitusDataCtrl() override;

    // Copies the scheme and builds the whole tree; the tree has no current
    // row afterwards. Ends with the client's OnRebuildPropertyControl.
    void rebuild(const Options::AmbitusData& scheme, const std::string& name);
    // Copies the scheme and refreshes the values; the shape must match.
    void loadData(const Options::AmbitusData& scheme);
    // The edited values, recomputed (borders, centres, order) and with each
    // range's name taken from its "Name" row; range groups take their
    // range's name. True when the ranges were re-sorted.
    bool storeData(Options::AmbitusData& out);

    // The copy the rows are bound to; the page appends, erases or swaps
    // ranges in it and rebuilds at once.
    Options::AmbitusData& scheme() { return m_scheme; }
    const std::vector<Property*>& rangeGroups() const { return m_rangeGroups; }
    const std::vector<Property*>& rangeNameProperties() const { return m_rangeNameProperties; }

private:
    Property* addString(Property* parent, StringTable::StringID textId, std::string& data);
    Property* addBool(Property* parent, StringTable::StringID textId, bool& data);
    Property* addInt(Property* parent, const QString& name, int& data);
    Property* addDouble(Property* parent, StringTable::StringID textId, double& data);

    Options::AmbitusData m_scheme;
    std::vector<Property*> m_rangeGroups;
    std::vector<Property*> m_rangeNameProperties;
};
