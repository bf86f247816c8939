#pragma once
// The "Linked UI Colors" tab of the colour-map editor: every entry of the
// interface colour table with the colour it shows while the edited map is
// the spectrogram's (the map's linked colour where one is set, else the
// fonts-and-colours scheme's).
//
// The map's linked set is sparse on purpose: an edit sets only the edited
// entry; every other entry stays not set and keeps following the scheme.
// A set entry is shown with a bold name, and its context menu's "Use scheme
// colour" returns it to not set (the row then shows the scheme's colour
// again). Both changes reach the client like any edit. Headings are never
// set; thickness is never linked; the switch entry shows as a colour.
// GUI thread only.
#include "customize/CustomizeUIPropertyCtrl.h"

#include "settings/ColorTable.h"

#include <QWidget>

class QMenu;

class CustomizeLinkedColorsCtrl : public CustomizeUIPropertyCtrl
{
    Q_OBJECT
public:
    explicit CustomizeLinkedColorsCtrl(QWidget* parent = nullptr);
    ~CustomizeLinkedColorsCtrl() override;

    // Rebuilds the tree (ordinals from 0) from the base table and the set.
    void setColorTables(const ColorTable::ColorTableInstance& base, const ColorTable::ColorTableInstance& linked);
    // New values in the existing rows; expansion and order stay.
    void updateColorTables(const ColorTable::ColorTableInstance& base, const ColorTable::ColorTableInstance& linked);
    // Writes the shown set: the entries set here keep their colours, every
    // other entry (headings included) becomes not set.
    void getLinkedColors(ColorTable::ColorTableInstance& linked) const;

    bool isLinked(int entry) const;
    // The row of an entry (null for headings and before the first fill).
    Property* entryProperty(int entry) const;
    // Entry of a row, -1 for a group row.
    int entryOf(Property* property) const;
    // The entry follows the scheme again; the client hears of it when the
    // entry was set.
    void useSchemeColor(int entry);
    // The context menu of a row (owned by the caller); null for group rows.
    QMenu* contextMenuFor(Property* property, QWidget* parent);

public slots:
    void OnPropertyChanged(PropertyGrid::Property* property, const QVariant& value) override;

private:
    void onContextMenu(const QPoint& position);
    void addColorProperty(Property* group, int entry);
    QColor effectiveColor(int entry) const;
    void markLinked(int entry);

    Property* properties[ColorTable::entryCount] = {};
    ColorTable::ColorTableInstance baseTable;
    ColorTable::ColorTableInstance linkedTable;
};

class ColorSchemeLinkedColors : public QWidget
{
    Q_OBJECT
public:
    explicit ColorSchemeLinkedColors(QWidget* parent = nullptr);
    ~ColorSchemeLinkedColors() override;

    virtual bool OnInitDialog();
    void retranslateUi();

    CustomizeLinkedColorsCtrl* control;
};
