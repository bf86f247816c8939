#pragma once
// The combo box of the scheme selectors, the MIDI instrument selector and
// several option pages: its popup shows bold, unselectable group headings
// (item role HeadingRole), up to three text columns per item
// (SecondColumnRole, ThirdColumnRole) and optional extra drawing by
// subclasses. The popup is sized before every showing: wide enough for the
// longest text, as high as the items or the larger free space above or
// below the box. At most 25 visible items. GUI thread only.
#include <QComboBox>

class FontStyleComboBoxDelegate;

class FontStyleComboBox : public QComboBox
{
    Q_OBJECT
public:
    static constexpr int HeadingRole = Qt::UserRole + 100;
    static constexpr int ThirdColumnRole = Qt::UserRole + 101;
    static constexpr int SecondColumnRole = Qt::UserRole + 104;

    explicit FontStyleComboBox(QWidget* parent = nullptr);

    // Extra drawing inside an item after its background; empty here.
    virtual void drawItemExtras(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index);
    // Called while the highlighted row of the popup is painted; empty here.
    virtual void rowHighlighted(int row);

    void showPopup() override;

    // Measures the items and sets the popup view's minimum size (done by
    // showPopup before each showing).
    void sizePopup();
    FontStyleComboBoxDelegate* itemDelegateOfPopup() const { return delegate; }

private:
    FontStyleComboBoxDelegate* delegate;
};
