/*
 * Measures the popup's items before each showing and hands the column position to the delegate,
 * which paints and sizes the rows. showPopup runs sizePopup before the base class opens the popup,
 * so the view's minimum size and the delegate's second column are current by then. The two item
 * hooks do nothing here; the delegate calls them while it paints.
 */
#include "widgets/FontStyleComboBox.h"

#include "widgets/FontStyleComboBoxDelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QScreen>

#include <algorithm>

FontStyleComboBox::FontStyleComboBox(QWidget* parent)
    : QComboBox(parent)
    , delegate(new FontStyleComboBoxDelegate(this))
{
    setItemDelegate(delegate);
    setMaxVisibleItems(25);
}

void FontStyleComboBox::drawItemExtras(QPainter*, const QStyleOptionViewItem&, const QModelIndex&)
{
}

void FontStyleComboBox::rowHighlighted(int)
{
}

void FontStyleComboBox::sizePopup()
{
    const QFont normalFont = font();
    QFont boldFont = normalFont;
    boldFont.setWeight(75);
    const QFontMetrics normalMetrics(normalFont);
    const QFontMetrics boldMetrics(boldFont);

    int firstWidth = 0;
    int secondWidth = 0;
    for (int i = 0; i < count(); ++i) {
        // Headings do not widen the first column.
        if (itemData(i, HeadingRole).toBool())
            continue;
        const QVariant fontValue = itemData(i, Qt::FontRole);
        const bool bold = fontValue.isValid() && fontValue.value<QFont>().weight() >= 58;
        // The blanks match the ones the delegate paints around the text.
        const QString text = QStringLiteral(" %1 ").arg(itemText(i));
        firstWidth = std::max(firstWidth, (bold ? boldMetrics : normalMetrics).boundingRect(text).width());
        const QString second = itemData(i, SecondColumnRole).toString();
        if (!second.isEmpty())
            secondWidth = std::max(secondWidth, normalMetrics.boundingRect(second + QStringLiteral("-")).width());
    }
    delegate->setFirstColumnWidth(firstWidth);

    int available = 0;
    // On a screen with rows 0 to 1079 and the box at rows 300 to 323, this gives max(300, 1079 -
    // 323) = 756. Without a screen it stays 0.
    if (QScreen* shown = screen()) {
        const QRect screenRect = shown->geometry();
        const QPoint top = mapToGlobal(QPoint(0, 0));
        const int bottom = mapToGlobal(QPoint(0, height() - 1)).y();
        available = std::max(top.y() - screenRect.top(), screenRect.bottom() - bottom);
    }
    const int itemsHeight = normalMetrics.height() * count();
    view()->setMinimumSize(firstWidth + secondWidth + 2 * normalMetrics.horizontalAdvance(QLatin1Char('0')),
                           std::min(itemsHeight, available));
}

void FontStyleComboBox::showPopup()
{
    const bool animated = QApplication::isEffectEnabled(Qt::UI_AnimateCombo);
    // The effect setting is application-wide, so the former value is put back once the popup is
    // open.
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, false);
    sizePopup();
    QComboBox::showPopup();
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, animated);
}
