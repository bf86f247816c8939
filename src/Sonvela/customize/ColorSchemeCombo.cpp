/*
 * Paints strips of map colours into the rows and closed face of a combo box, and keeps private
 * copies of the global map table in step with it. Both paint paths read an item's key and end in
 * drawPreview, which renders the map into one reused lookup table. Each model enters itself in a
 * list when built and leaves it when destroyed; refreshAllFromGlobal walks that list, so it must
 * run after colorMapSchemes has its new content.
 */
#include "customize/ColorSchemeCombo.h"

#include "display/CDPI.h"
#include "drawing/DeviceContextHelpers.h"
#include "settings/ColorTable.h"

#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include <QColor>

#include <algorithm>
#include <vector>

ColorSchemeCombo::ColorSchemeCombo(QWidget* parent)
    : FontStyleComboBox(parent), previewWidth(CDPI::getInstance().scaleX(150)), previewTable(previewWidth, 0)
{
}

bool ColorSchemeCombo::drawPreview(QPainter& painter, const std::string& key, const QRectF& area)
{
    if (!schemeTable || key.empty())
        return false;
    const auto found = schemeTable->schemes.find(key);
    if (found == schemeTable->schemes.end())
        return false;
    previewModel = found->second;
    // Set before each render, as the table is reused from one strip to the next.
    previewTable.setSize(previewWidth, 0);
    previewModel.fillColorLookupTable(previewTable, ColorTable::getColor(7), 0.0f);
    ++renders;
    // The smaller bound keeps the loop inside both the strip and the filled table.
    const int count = std::min(previewWidth, static_cast<int>(previewTable.entries.size()));
    for (int i = 0; i < count; ++i)
        painter.fillRect(QRectF(area.left() + i, area.top(), 1.0, area.height()),
                         deviceContextColor(static_cast<int>(previewTable.entries[static_cast<std::size_t>(i)])));
    return true;
}

void ColorSchemeCombo::drawItemExtras(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    const std::string key = index.data(SchemeRowRoles::SchemeName).toString().toUtf8().toStdString();
    const QRect r = option.rect;
    painter->save();
    // QRect::right() is left + width - 1: a row 200 wide at x 0 gives 199, so a strip of 150
    // covers columns 49 to 198.
    drawPreview(*painter, key, QRectF(r.right() - previewWidth, r.top() + 1, previewWidth, r.height() - 2));
    painter->restore();
}

void ColorSchemeCombo::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const std::string key = currentData(SchemeRowRoles::SchemeName).toString().toUtf8().toStdString();
    const QRect r = option.rect;
    // Room for the arrow at the right.
    drawPreview(painter, key, QRectF(r.right() - previewWidth - 22, r.top() + 5.5, previewWidth, r.height() - 13));
    // Drawn after the strip, so a long name lies over the colours and stays readable.
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

namespace
{
std::vector<ColorSchemeComboModel*>& liveModels()
{
    static std::vector<ColorSchemeComboModel*> models;
    return models;
}
} // namespace

ColorSchemeComboModel::ColorSchemeComboModel()
    : SchemaEditorBase(colorMapSchemes, nullptr)
{
    liveModels().push_back(this);
}

ColorSchemeComboModel::~ColorSchemeComboModel()
{
    auto& models = liveModels();
    models.erase(std::remove(models.begin(), models.end(), this), models.end());
}

void ColorSchemeComboModel::refreshAllFromGlobal(const std::map<std::string, std::string>& renamed)
{
    // A refresh may make a host build or drop models: walk a copy.
    const std::vector<ColorSchemeComboModel*> models = liveModels();
    for (ColorSchemeComboModel* model : models) {
        // An earlier refresh may have destroyed this model, so the copied pointer is only compared
        // until the live list confirms it.
        const auto& now = liveModels();
        if (std::find(now.begin(), now.end(), model) != now.end())
            model->refreshFromGlobal(renamed);
    }
}

void ColorSchemeComboModel::attachCombo(ColorSchemeCombo* comboBox, const std::string& currentName)
{
    if (attachedCombo)
        disconnect(attachedCombo, nullptr, this, nullptr);
    attachedCombo = comboBox;
    combo = comboBox;
    if (!comboBox)
        return;
    manager.setCurrent(currentName);
    comboBox->schemeTable = &manager;
    // Filled before the connect below, so index changes during the fill do not come back through
    // the slot.
    fillSchemeList(true);
    connect(comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ColorSchemeComboModel::OnCbnSelchangeColorScheme);
}

void ColorSchemeComboModel::refreshFromGlobal(const std::map<std::string, std::string>& renamed)
{
    const std::string before = manager.currentName;
    std::string chosen = before;
    const auto rename = renamed.find(chosen);
    // The rename counts only when the old name is gone and the new one exists; if another map has
    // taken the old name, the choice stays with that name.
    if (rename != renamed.end() && !colorMapSchemes.find(chosen) && colorMapSchemes.find(rename->second))
        chosen = rename->second;
    manager = colorMapSchemes; // takes the global current map
    // Must follow the assignment, which replaced the current map along with the table.
    manager.setCurrent(chosen);
    if (!combo)
        return;
    // A renamed choice is reported too: the host stores the new name.
    const bool kept = manager.currentName == before;
    modified = false;
    fillSchemeList(false);
    if (!kept)
        OnCbnSelchangeScheme(true);
    combo->update();
}

void ColorSchemeComboModel::OnCbnSelchangeColorScheme()
{
    OnCbnSelchangeScheme(false);
}
