#pragma once
// The in-place editors of a TreeBrowser's value column. Each editor hands its
// value to the property as soon as the user changes it (a text when the
// edit is finished); the browser then shows the property's value as the
// manager keeps it. Bool rows use the row's own check box and get no
// editor; group rows and the name column get none either. GUI thread only.
#include <QStyledItemDelegate>

namespace PropertyGrid
{

class TreeBrowser;

class ValueDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    ValueDelegate(TreeBrowser* browser, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

private:
    void commit(QWidget* editor) const;

    TreeBrowser* m_browser;
};

} // namespace PropertyGrid
