/*
 * Draws and sizes a dark list with an icon and a title in each row. The list hands its entries to
 * the delegate and adds one item for each; the delegate then paints from its own copy by row
 * number, so items and entries must keep the same order. The list also takes its width and row
 * height from the delegate, which must therefore have the entries first. Scaled icons are kept in
 * one cache shared by all delegates.
 */
#include "options/OptionsSelectorWnd.h"

#include "display/CDPI.h"
#include "options/OptionsResources.h"

#include <QHash>
#include <QPainter>

#include <cmath>

const QColor OptionsSelectorDelegate::backgroundColor(40, 46, 59);
const QColor OptionsSelectorDelegate::selectedColor(63, 68, 80);
const QColor OptionsSelectorDelegate::hoverColor(50, 56, 69);
const QColor OptionsSelectorDelegate::topLineColor(50, 55, 67);
const QColor OptionsSelectorDelegate::bottomLineColor(31, 37, 48);
const QColor OptionsSelectorDelegate::selectedTextColor(255, 255, 255);
const QColor OptionsSelectorDelegate::textColor(203, 208, 217);

namespace
{
// Used for measuring as well as painting; with different weights the measured width would no
// longer fit the drawn titles.
constexpr int demiBold = 63;

int sx(int v)
{
    return CDPI::getInstance().scaleX(v);
}

int sy(int v)
{
    return CDPI::getInstance().scaleY(v);
}
} // namespace

OptionsSelectorDelegate::OptionsSelectorDelegate(QObject* parent)
    : QItemDelegate(parent)
{
}

void OptionsSelectorDelegate::setEntries(const QList<OptionsPageEntry>& newEntries)
{
    if (newEntries != entries)
        entries = newEntries;
}

int OptionsSelectorDelegate::rowHeight() const
{
    return sy(37);
}

// The extra 60 cover the icon column and a right margin. At scale 1 a widest title of 100 pixels
// gives 160: the text starts at 45 and ends near 145. Without entries the result is the extra
// alone.
int OptionsSelectorDelegate::neededWidth(const QWidget* list) const
{
    QFont font = list->font();
    font.setWeight(demiBold);
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const OptionsPageEntry& entry : entries)
        widest = std::max(widest, metrics.horizontalAdvance(entry.title));
    return widest + sx(60);
}

QSize OptionsSelectorDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    // The width leaves out the title, which neededWidth accounts for; the height is the same for
    // every row.
    return QSize(option.decorationSize.width(), rowHeight());
}

QPixmap OptionsSelectorDelegate::cachedPixmap(const QString& path, int width, int height)
{
    static QHash<QString, QPixmap> cache;
    // The size is part of the key, so one image at two display scales has two entries.
    const QString key = QStringLiteral("%1@%2@%3").arg(path).arg(width).arg(height);
    auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return *found;
    registerOptionsResources();
    QPixmap pixmap(path);
    const double ratio = pixmap.devicePixelRatio();
    // Adding 0.5 before floor rounds to the nearest pixel: a width of 22 at ratio 2 gives 44, at
    // ratio 1.25 it gives 28 from 27.5.
    const int w = static_cast<int>(std::floor(width * ratio + 0.5));
    const int h = static_cast<int>(std::floor(height * ratio + 0.5));
    if (!pixmap.isNull())
        pixmap = pixmap.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // An image that failed to load is cached as a null pixmap too, so it is not tried again on
    // each repaint.
    cache.insert(key, pixmap);
    return pixmap;
}

void OptionsSelectorDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    QFont font = option.font;
    font.setWeight(demiBold);
    painter->setFont(font);
    const QRect rect = option.rect;
    painter->fillRect(rect, backgroundColor);
    const bool selected = option.state & QStyle::State_Selected;
    QColor rowColor = backgroundColor;
    // Selection wins over hover when a row has both states.
    if (selected)
        rowColor = selectedColor;
    else if (option.state & QStyle::State_MouseOver)
        rowColor = hoverColor;
    painter->fillRect(rect, rowColor);

    const QPen previousPen = painter->pen();
    painter->setPen(topLineColor);
    painter->drawLine(0, rect.top(), rect.width(), rect.top());
    painter->setPen(bottomLineColor);
    // QRect::bottom() is top + height - 1: in a first row 37 pixels high at scale 1 it is 36, and
    // the line lies at 35.
    painter->drawLine(0, rect.bottom() - sy(1), rect.width(), rect.bottom() - sy(1));
    painter->setPen(previousPen);

    QString title;
    const int row = index.row();
    // A row without an entry still gets its background and lines, but no icon and an empty title.
    if (row >= 0 && row < entries.size())
    {
        const OptionsPageEntry& entry = entries[row];
        const QPixmap pixmap = cachedPixmap(selected ? entry.highlightedIcon : entry.icon, sx(22), sy(22));
        painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
        const QRect target(static_cast<int>(CDPI::getInstance().scaleX(12.0)), rect.top() + sy(9), sx(22), sy(22));
        painter->drawPixmap(target, pixmap);
        title = entry.title;
    }
    painter->setPen(selected ? selectedTextColor : textColor);
    // At scale 1 the icon covers 12 to 33, which leaves a gap before the text at 45.
    const QRect textRect(QPoint(sx(45), rect.top() + sy(1)), QPoint(rect.right(), rect.bottom() - sy(1)));
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, title);
}

OptionsSelectorWnd::OptionsSelectorWnd(QWidget* parent)
    : QListWidget(parent)
    , selectorDelegate(new OptionsSelectorDelegate(this))
{
    // The view does not take ownership of a delegate; this one is freed as a child of the list.
    setItemDelegate(selectorDelegate);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette colours = palette();
    // The delegate paints only rows, so this colour fills the space below the last one when the
    // list is taller than its rows.
    colours.setColor(QPalette::All, QPalette::Base, OptionsSelectorDelegate::backgroundColor);
    setPalette(colours);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    // The hover colour needs the mouse-over state on the rows.
    setMouseTracking(true);
}

void OptionsSelectorWnd::setEntries(const QList<OptionsPageEntry>& newEntries)
{
    if (newEntries != entries)
        entries = newEntries;
    selectorDelegate->setEntries(entries);
    // Items are appended without clearing the list, so row numbers match the entries only if the
    // list was empty before.
    for (const OptionsPageEntry& entry : entries)
        addItem(new QListWidgetItem(QIcon(), entry.title));
    const QMargins margins = contentsMargins();
    // Ten rows at scale 1 need 370 pixels, plus the margins and 2.
    setMinimumHeight(selectorDelegate->rowHeight() * count() + margins.top() + margins.bottom() + 2);
    setFixedWidth(selectorDelegate->neededWidth(this));
}
