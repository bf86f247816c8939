/*
 * Paints one popup row in layers: background, the combo box's extra drawing, then the text columns
 * on top. Fonts and colours come from the item's roles, and the position of the second column is
 * the width that the combo box has set beforehand. Painting also calls back into the combo box, so
 * its hooks can run again with each repaint.
 */
#include "widgets/FontStyleComboBoxDelegate.h"

#include "widgets/FontStyleComboBox.h"

#include <QPainter>
#include <QStandardItemModel>

FontStyleComboBoxDelegate::FontStyleComboBoxDelegate(FontStyleComboBox* comboBox)
    : QItemDelegate(comboBox)
    , owner(comboBox)
{
}

void FontStyleComboBoxDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    QStyleOptionViewItem o = option;
    const bool heading = index.data(FontStyleComboBox::HeadingRole).toBool();
    // The changed copy keeps a heading from looking selected; drawItemExtras below still gets the
    // unchanged option.
    if (heading)
        o.state &= ~QStyle::State_Selected;
    drawBackground(painter, o, index);
    owner->drawItemExtras(painter, option, index);

    const QFont savedFont = painter->font();
    const QPen savedPen = painter->pen();
    const QVariant fontValue = index.data(Qt::FontRole);
    if (fontValue.isValid())
        painter->setFont(fontValue.value<QFont>());
    const QVariant colourValue = index.data(Qt::ForegroundRole);
    if (colourValue.isValid())
        painter->setPen(colourValue.canConvert<QColor>() ? colourValue.value<QColor>() : QColor());
    // This comes after the item's own colour, so the highlight colour wins on a selected row.
    if (o.state & QStyle::State_Selected) {
        painter->setPen(o.palette.color(QPalette::HighlightedText));
        owner->rowHighlighted(index.row());
    }

    QString text;
    // With a standard item model the text is taken from column 0 of the row, whatever column the
    // index has.
    if (auto* model = qobject_cast<QStandardItemModel*>(owner->model()))
        text = model->data(model->index(index.row(), 0), Qt::DisplayRole).toString();
    else
        text = index.data(Qt::DisplayRole).toString();
    painter->drawText(o.rect, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral(" %1 ").arg(text));

    const QString second = index.data(FontStyleComboBox::SecondColumnRole).toString();
    if (!second.isEmpty()) {
        QFont normal = painter->font();
        normal.setWeight(50);
        painter->setFont(normal);
        QRect secondRect = o.rect;
        // The column edge is an absolute x in the view, not an offset from the item's left edge.
        secondRect.setLeft(firstColumnWidth);
        painter->drawText(secondRect, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral(" - ") + second);
    }
    // The third column is drawn with the painter's former font, not with the item's.
    painter->setFont(savedFont);
    painter->setPen(savedPen);

    const QString third = index.data(FontStyleComboBox::ThirdColumnRole).toString();
    if (!third.isEmpty()) {
        painter->setPen((option.state & QStyle::State_Selected) ? Qt::white : Qt::black);
        painter->drawText(QRect(150, o.rect.top(), 150, o.rect.height()), Qt::AlignLeft | Qt::AlignVCenter,
                          QStringLiteral("- %1").arg(third));
    }
}

// The height comes from the bold variant of the option's font, for bold and normal items alike, so
// mixed rows keep one height.
QSize FontStyleComboBoxDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QFont bold = option.font;
    bold.setWeight(75);
    return QSize(QItemDelegate::sizeHint(option, index).width(), QFontMetrics(bold).height());
}
