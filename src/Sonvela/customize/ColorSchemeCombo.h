#pragma once
// The colour-map chooser: a FontStyleComboBox whose popup entries and closed
// face show, at their right end, a strip of the map's colours beside its
// name. The maps come from schemeTable (not owned; set by the user of the
// combo; no strips while it is null or an entry's key is not in it). Entry
// keys are item role SchemeRowRoles::SchemeName, as the scheme editor
// mix-in fills them. GUI thread only.
//
// ColorSchemeComboModel carries the scheme editor mix-in for pages that only
// choose a map: it keeps a private copy of colorMapSchemes, made when it is
// built (refreshed by refreshFromGlobal), and tells its host about a new
// choice through currentSchemeChanged(). The chosen map is
// manager.currentName.
#include "widgets/SchemaEditorBase.h"
#include "widgets/FontStyleComboBox.h"

#include "settings/ColorGradientModelSchemes.h"
#include "settings/ColorLookupTable.h"

#include <QObject>
#include <QPointer>

class ColorSchemeCombo : public FontStyleComboBox
{
    Q_OBJECT
public:
    explicit ColorSchemeCombo(QWidget* parent = nullptr);

    void drawItemExtras(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) override;

    // Draws the strip of map key into the rectangle's width (one entry per
    // pixel column, low end of the map at the left); nothing for an unknown
    // key or without a table. Answers whether it drew.
    bool drawPreview(QPainter& painter, const std::string& key, const QRectF& area);

    // How many times a preview rendered a map (for tests of the paint cost).
    int previewRenderCount() const { return renders; }

    const ColorGradientModelSchemaManager* schemeTable = nullptr;
    const int previewWidth;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ColorGradientModel previewModel;
    ColorLookupTable previewTable;
    int renders = 0;
};

class ColorSchemeComboModel : public QObject,
                              public SchemaEditorBase<ColorGradientModel, ColorSchemeCombo, ColorGradientModelSchemaManager>
{
    Q_OBJECT
public:
    ColorSchemeComboModel();
    ~ColorSchemeComboModel() override;

    // Selects currentName in the private copy (an unknown name keeps the
    // copy's current map), fills the combo, reports the choice once and
    // follows the combo's later selections. Called once per model.
    void attachCombo(ColorSchemeCombo* combo, const std::string& currentName);

    // Takes a fresh copy of colorMapSchemes (after the colour-map page
    // published), keeping the chosen map when it still exists; reports the
    // choice only when it had to change.
    // A chosen map that was renamed (old name -> new name in `renamed`)
    // stays chosen under its new name.
    void refreshFromGlobal(const std::map<std::string, std::string>& renamed = {});
    // refreshFromGlobal on every model that exists (the colour-map page
    // calls it when it has published, with the maps it renamed).
    static void refreshAllFromGlobal(const std::map<std::string, std::string>& renamed = {});

    void schemeListChanged() override {}
    void loadScheme(ColorGradientModel*) override { emit currentSchemeChanged(); }

    std::string currentSchemeName() const { return manager.currentName; }

signals:
    void currentSchemeChanged();

public slots:
    void OnCbnSelchangeColorScheme();

private:
    QPointer<ColorSchemeCombo> attachedCombo;
};
