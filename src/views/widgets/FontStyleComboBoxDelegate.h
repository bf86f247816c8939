#pragma once
// Draws the items of a FontStyleComboBox popup: bold group headings that are
// never shown selected, up to three text columns, and the combo box's own
// extra drawing. The second column starts at the widest first column's
// right edge, measured by the combo box before each popup. GUI thread only;
// owned by its combo box.
#include <QItemDelegate>

class FontStyleComboBox;

class FontStyleComboBoxDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    FontStyleComboBoxDelegate(FontStyleComboBox* comboBox);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    int getFirstColumnWidth() const { return firstColumnWidth; }
    void setFirstColumnWidth(int width) { firstColumnWidth = width; }

private:
    int firstColumnWidth = 0;
    FontStyleComboBox* owner;
};
