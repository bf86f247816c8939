/*
 * Edits property values in place, with an editor widget chosen by the property's type.
 * createEditor builds the widget and connects its change signal to commit, setEditorData fills it
 * from the property, and setModelData reads it back. The result goes to the property and not to
 * the tree's model; the row gets its new text when the manager's signal makes the browser refresh
 * it. A new kind of editor therefore needs a branch in all three methods.
 */
#include "propertygrid/ValueDelegate.h"

#include "propertygrid/ChooserEditors.h"
#include "propertygrid/Property.h"
#include "propertygrid/TreeBrowser.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QKeySequenceEdit>
#include <QLineEdit>
#include <QSpinBox>
#include <QTreeWidget>

#include <cfloat>
#include <climits>

namespace PropertyGrid
{

namespace
{
// The key editor of a shortcut row: Enter or Return alone confirms the chord
// typed so far (the view then commits and closes the editor) and is never
// recorded as a key of it; with a modifier it is a key like any other.
class ShortcutEdit : public QKeySequenceEdit
{
public:
    using QKeySequenceEdit::QKeySequenceEdit;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const int key = event->key();
        // Enter on the number pad carries the keypad flag; without this mask it would not count as
        // Enter alone.
        const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && modifiers == Qt::NoModifier) {
            event->accept();
            emit editingFinished();
            return;
        }
        QKeySequenceEdit::keyPressEvent(event);
    }
};

Property* propertyAt(const TreeBrowser* browser, const QModelIndex& index)
{
    // Only the value column leads to a property, so the name column never gets an editor.
    if (!index.isValid() || index.column() != 1)
        return nullptr;
    QTreeWidget* tree = browser->treeWidget();
    // The index belongs to the tree's own model; its item is found by walking
    // up the parent indices.
    QTreeWidgetItem* item = nullptr;
    // Row numbers from the top level down. For the first child of the third top-level row this is
    // 2, 0, followed as topLevelItem(2) and then child(0). The walk starts in column 0, where the
    // tree keeps its children.
    QList<int> rows;
    for (QModelIndex at = index.sibling(index.row(), 0); at.isValid(); at = at.parent())
        rows.prepend(at.row());
    for (int row : rows) {
        item = item ? item->child(row) : tree->topLevelItem(row);
        if (!item)
            return nullptr;
    }
    return browser->propertyOf(item);
}

QVariant attributeOr(const Property* property, const char* name, const QVariant& fallback)
{
    // Only an unset attribute is replaced; one set to 0 is valid and is kept.
    const QVariant value = property->attribute(QLatin1String(name));
    return value.isValid() ? value : fallback;
}
} // namespace

ValueDelegate::ValueDelegate(TreeBrowser* browser, QObject* parent) : QStyledItemDelegate(parent), m_browser(browser)
{
}

void ValueDelegate::commit(QWidget* editor) const
{
    // The editor methods are const but the signal is not, hence the cast. The view answers the
    // signal by calling setModelData while the editor stays open.
    emit const_cast<ValueDelegate*>(this)->commitData(editor);
}

QWidget* ValueDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    const Property* property = propertyAt(m_browser, index);
    if (!property)
        return nullptr;
    switch (property->type()) {
    // A group has no value, and a Bool is toggled by the check box in its row.
    case PropertyType::Group:
    case PropertyType::Bool:
        return nullptr;
    case PropertyType::Int: {
        auto* spin = new QSpinBox(parent);
        // The range must be set even without attributes, because a spin box by itself stops at 0
        // and 99.
        spin->setRange(attributeOr(property, "minimum", -INT_MAX).toInt(),
                       attributeOr(property, "maximum", INT_MAX).toInt());
        spin->setSingleStep(attributeOr(property, "singleStep", 1).toInt());
        // Typing 125 commits once, when the entry is finished, and not also 1 and 12. Steps by
        // arrow or wheel still commit at once.
        spin->setKeyboardTracking(false);
        connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), this, [this, spin] { commit(spin); });
        return spin;
    }
    case PropertyType::Double: {
        auto* spin = new QDoubleSpinBox(parent);
        spin->setDecimals(attributeOr(property, "decimals", 2).toInt());
        spin->setRange(attributeOr(property, "minimum", -DBL_MAX).toDouble(),
                       attributeOr(property, "maximum", DBL_MAX).toDouble());
        spin->setSingleStep(attributeOr(property, "singleStep", 1.0).toDouble());
        spin->setKeyboardTracking(false);
        connect(spin, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, [this, spin] { commit(spin); });
        return spin;
    }
    case PropertyType::String: {
        auto* edit = new QLineEdit(parent);
        // Enter and loss of focus both end the edit, so the same text may be committed twice; the
        // manager ignores the repeat.
        connect(edit, &QLineEdit::editingFinished, this, [this, edit] { commit(edit); });
        return edit;
    }
    case PropertyType::Enum: {
        auto* combo = new QComboBox(parent);
        // The items keep the order of "enumNames", so the combo index is the property's value
        // without any mapping.
        combo->addItems(property->attribute(QStringLiteral("enumNames")).toStringList());
        // activated comes only from a choice by the user, not from setCurrentIndex.
        connect(combo, QOverload<int>::of(&QComboBox::activated), this, [this, combo] { commit(combo); });
        return combo;
    }
    case PropertyType::Color: {
        // The prompter is fetched when the editor is made, so setPrompter counts for editors
        // opened after it.
        auto* editor = new ColorEditor(m_browser->prompter(), parent);
        connect(editor, &ColorEditor::valueChosen, this, [this, editor] { commit(editor); });
        return editor;
    }
    case PropertyType::Font: {
        auto* editor = new FontEditor(m_browser->prompter(), parent);
        connect(editor, &FontEditor::valueChosen, this, [this, editor] { commit(editor); });
        return editor;
    }
    case PropertyType::KeySequence: {
        auto* edit = new ShortcutEdit(parent);
        connect(edit, &QKeySequenceEdit::editingFinished, this, [this, edit] { commit(edit); });
        return edit;
    }
    }
    return nullptr;
}

// Also called by the view when the row's data changes under an open editor, which is how a clamped
// value gets back into the widget. Signals must be off meanwhile: with two decimals a spin box
// turns 1.234 into 1.23, and its valueChanged would commit that rounded value though nobody edited
// it.
void ValueDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const Property* property = propertyAt(m_browser, index);
    if (!property)
        return;
    // Filling the editor is no edit.
    const bool wasBlocked = editor->blockSignals(true);
    const QVariant value = property->value();
    if (auto* spin = qobject_cast<QSpinBox*>(editor))
        spin->setValue(value.toInt());
    else if (auto* spin = qobject_cast<QDoubleSpinBox*>(editor))
        spin->setValue(value.toDouble());
    else if (auto* edit = qobject_cast<QLineEdit*>(editor))
        edit->setText(value.toString());
    else if (auto* combo = qobject_cast<QComboBox*>(editor))
        combo->setCurrentIndex(value.toInt());
    else if (auto* colors = qobject_cast<ColorEditor*>(editor))
        colors->setColor(value.value<QColor>());
    else if (auto* fonts = qobject_cast<FontEditor*>(editor))
        fonts->setChosenFont(value.value<QFont>());
    else if (auto* keys = qobject_cast<QKeySequenceEdit*>(editor))
        keys->setKeySequence(value.value<QKeySequence>());
    editor->blockSignals(wasBlocked);
}

// Tells the editors apart by class, as setEditorData does; ShortcutEdit is found through its base
// QKeySequenceEdit. An editor of any other class writes nothing.
void ValueDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const
{
    Property* property = propertyAt(m_browser, index);
    if (!property)
        return;
    QVariant value;
    if (auto* spin = qobject_cast<QSpinBox*>(editor))
        value = spin->value();
    else if (auto* spin = qobject_cast<QDoubleSpinBox*>(editor))
        value = spin->value();
    else if (auto* edit = qobject_cast<QLineEdit*>(editor))
        value = edit->text();
    else if (auto* combo = qobject_cast<QComboBox*>(editor))
        value = combo->currentIndex();
    else if (auto* colors = qobject_cast<ColorEditor*>(editor))
        value = colors->color();
    else if (auto* fonts = qobject_cast<FontEditor*>(editor))
        value = fonts->chosenFont();
    else if (auto* keys = qobject_cast<QKeySequenceEdit*>(editor))
        value = keys->keySequence();
    else
        return;
    // The raw widget value is enough here, since conversion and clamping happen in the manager.
    property->setValue(value);
}

void ValueDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    // Fills the whole cell, so the editor also covers the colour swatch; the base class would use
    // only the text area beside the icon.
    editor->setGeometry(option.rect);
}

} // namespace PropertyGrid
