/*
 * Shows and edits one colour-table entry, chosen by colorIndex. A mouse release runs pickColor and
 * hands a valid result to applyColor, which writes the live table first, then the current scheme,
 * and finally notifies either the change listener or the global listeners and the engine. The
 * scheme collection comes from the listener when one is set.
 */
#include "widgets/ColorPanelButton2.h"

#include "audio/FileMarker.h"
#include "display/CDPI.h"
#include "engine/CustomUIListenerRegistry.h"
#include "foundation/StringTable.h"
#include "input/CursorManager.h"
#include "settings/ColorTable.h"
#include "widgets/WidgetEngineLink.h"

#include <QColorDialog>
#include <QMouseEvent>
#include <QPainter>

ColorPanelButton2::ColorPanelButton2(QWidget* parent)
    : QLabel(parent)
    , swatchSize(static_cast<int>(16 * CDPI::getInstance().getFactorX()))
{
}

QString ColorPanelButton2::entryName(int index)
{
    // The range check must come before the casts to unsigned below; an index outside the table
    // gives an empty name.
    if (index < 0 || index >= ColorTable::entryCount)
        return QString();
    // The translated text wins; without a string table, or with an empty text, the table's
    // built-in entry name is used.
    if (StringTable* table = StringTable::getInstance()) {
        QString text;
        table->getText(static_cast<StringTable::StringID>(ColorTable::getNameId(static_cast<unsigned int>(index))),
                       text);
        if (!text.isEmpty())
            return text;
    }
    return QString::fromLatin1(ColorTable::getEntryName(static_cast<unsigned int>(index)));
}

void ColorPanelButton2::setColorIndex(int index)
{
    // Stored unchecked: painting, clicking and applyColor each test the range themselves and do
    // nothing for an index outside the table.
    colorIndex = index;
    setToolTip(tr("Set color for %1").arg(entryName(index)));
}

void ColorPanelButton2::paintEvent(QPaintEvent*)
{
    if (colorIndex < 0 || colorIndex >= ColorTable::entryCount)
        return;
    QPainter painter(this);
    FileMarker::drawMarkerIcon(ColorTable::getColor(static_cast<unsigned int>(colorIndex)), 0, false, painter,
                               (width() - swatchSize) / 2, (height() - swatchSize) / 2);
}

void ColorPanelButton2::enterEvent(QEvent*)
{
    CursorManager::setCursor(CursorManager::PointingHand);
}

void ColorPanelButton2::leaveEvent(QEvent*)
{
    CursorManager::setCursor(CursorManager::None);
}

QColor ColorPanelButton2::pickColor(const QColor& current, const QString& title)
{
    return QColorDialog::getColor(current, this, title);
}

bool ColorPanelButton2::applyColor(const QColor& colour)
{
    if (colorIndex < 0 || colorIndex >= ColorTable::entryCount || !colour.isValid())
        return false;
    const unsigned int index = static_cast<unsigned int>(colorIndex);
    // Red sits in the lowest byte, the reverse of QRgb: red 255, green 128, blue 0 gives 0x0080FF.
    const int newValue = colour.red() | colour.green() << 8 | colour.blue() << 16;
    // The top byte of the stored value is masked out, so only the colour components decide whether
    // anything changed.
    if ((ColorTable::getColor(index) & 0xFFFFFF) == newValue)
        return false;

    FontAndColorSchemaManager& schemes = changeListener ? changeListener->colorSchemeManager() : fontAndColorSchemes;
    ColorTable::instance().setColor(index, newValue);
    if (schemes.current) {
        // The edit is made on a copy, so the current scheme is not altered directly; commitCurrent
        // decides where the change goes, and its result tells whether the list must be refreshed.
        FontAndColorSchema copy = *schemes.current;
        copy.colorTable.setColor(index, newValue);
        const bool added = schemes.commitCurrent(copy);
        if (changeListener && added)
            changeListener->schemeListChanged(true);
    }
    if (changeListener) {
        changeListener->colorsChanged();
    } else {
        if (CustomUIListenerRegistry* registry = CustomUIListenerRegistry::instance())
            registry->notifyAll();
        if (WidgetEngineLink* link = WidgetEngineLink::get())
            link->requestUpdate(3);
    }
    update();
    return true;
}

void ColorPanelButton2::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (colorIndex < 0 || colorIndex >= ColorTable::entryCount)
        return;
    const QString name = entryName(colorIndex);
    const QColor current = ColorTable::getQColor(static_cast<unsigned int>(colorIndex));
    const QColor chosen = pickColor(current, tr("Pick color for %1").arg(name));
    if (chosen.isValid())
        applyColor(chosen);
}
