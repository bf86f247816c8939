#pragma once
// The options sheet's dark page list: one row per page with its icon and
// title, drawn entirely by OptionsSelectorDelegate (background by state, a
// light top and a dark bottom line, the 22 x 22 icon, the demi-bold title).
// Setting the entries sizes the list: as high as all rows (no scroll bars,
// ever) and exactly as wide as the widest title plus 60 pixels (scaled by the
// display factor).
//
// The delegate scales each icon image once per path and size into a
// process-wide cache that lives until the process ends, so a second sheet
// draws from the pixmaps scaled for the first. GUI thread only.
#include "options/OptionsSheet.h"

#include <QItemDelegate>
#include <QList>
#include <QListWidget>
#include <QPixmap>

class OptionsSelectorDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    explicit OptionsSelectorDelegate(QObject* parent = nullptr);

    void setEntries(const QList<OptionsPageEntry>& entries);
    int rowHeight() const;
    // The widest title in the widget's font at demi-bold weight, plus 60.
    int neededWidth(const QWidget* list) const;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The image at path scaled to width x height (device pixels: times the
    // image's device pixel ratio), from the cache or loaded into it.
    static QPixmap cachedPixmap(const QString& path, int width, int height);

    static const QColor backgroundColor;
    static const QColor selectedColor;
    static const QColor hoverColor;
    static const QColor topLineColor;
    static const QColor bottomLineColor;
    static const QColor selectedTextColor;
    static const QColor textColor;

private:
    QList<OptionsPageEntry> entries;
};

class OptionsSelectorWnd : public QListWidget
{
    Q_OBJECT
public:
    explicit OptionsSelectorWnd(QWidget* parent = nullptr);

    void setEntries(const QList<OptionsPageEntry>& entries);
    const QList<OptionsPageEntry>& getEntries() const { return entries; }
    OptionsSelectorDelegate* delegate() const { return selectorDelegate; }

private:
    QList<OptionsPageEntry> entries;
    OptionsSelectorDelegate* selectorDelegate;
};
