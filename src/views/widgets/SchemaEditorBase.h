#pragma once
// The scheme-editor mix-in shared by every page and dialog that lets the user
// pick, copy, rename, delete or protect schemes of one kind.
//
// It owns a private copy of the global collection (`manager`), fills a combo
// box with its schemes (flat, or under category headings for categorised
// collections), turns a selection in the combo into the copy's current
// scheme, keeps the owner's Save, Delete and read-only controls in step with
// the selected scheme, and carries out the Rename/Copy, Delete and Read-only
// commands on the copy. The owner shows the selected scheme through
// loadScheme and, when the user confirms, assigns `manager` back to the
// global collection; until then every change stays private.
//
// Owners set deleteButton, saveButton, readOnlyBox and the flags after
// construction and may point `combo` at their own combo box. Built-in schemes
// can never be made writable, renamed or deleted; read-only schemes can be
// copied only. Refused commands change nothing and show nothing. Names the
// user types are trimmed of white space at both ends before they are used.
//
// Template arguments: T the scheme type, Combo the combo class of the own
// combo, M the collection (a SchemaManager<T, C, N> or a class derived from
// one; categorised when C is IsCategorized). GUI thread only.
#include "widgets/FontStyleComboBox.h"
#include "widgets/UserPrompter.h"

#include "settings/SchemaManager.h"

#include <QAbstractButton>
#include <QFont>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Item-data roles of scheme combo rows (the combo's delegate draws role
// Description after the row's text, behind " - ").
namespace SchemeRowRoles
{
constexpr int Heading = 356;     // a row that selection skips
constexpr int Category = 359;    // a category heading
constexpr int Description = 360; // the first line of a profile's description
constexpr int SchemeName = 362;  // the scheme's name
} // namespace SchemeRowRoles

namespace SchemaEditorDetail
{
template <typename T, typename C, typename N>
constexpr bool isCategorized(const SchemaManager<T, C, N>*)
{
    return C::categorized;
}

inline QString toQString(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

inline std::string toStdString(const QString& text)
{
    return text.toUtf8().toStdString();
}
} // namespace SchemaEditorDetail

template <typename T, typename Combo = FontStyleComboBox,
          typename M = SchemaManager<T, IsNotCategorized, TranslateNames>>
class SchemaEditorBase
{
public:
    static constexpr bool categorized = SchemaEditorDetail::isCategorized(static_cast<const M*>(nullptr));

    // With a combo box of its own (no parent).
    explicit SchemaEditorBase(const M& collection)
        : ownCombo(new Combo), manager(collection), combo(ownCombo.get())
    {
    }
    // On the given combo box.
    SchemaEditorBase(const M& collection, QComboBox* comboBox)
        : manager(collection), combo(comboBox)
    {
    }
    virtual ~SchemaEditorBase() = default;

    SchemaEditorBase(const SchemaEditorBase&) = delete;
    SchemaEditorBase& operator=(const SchemaEditorBase&) = delete;

    // Rebuilds the combo from the copy; with select, ends in the selection
    // with force.
    virtual void fillSchemeList(bool select)
    {
        if (!combo)
            return;
        const bool wasBlocked = combo->blockSignals(true);
        combo->clear();
        rowNames.clear();
        int selectedRow = -1;
        std::string firstReadOnly;
        bool haveReadOnly = false;

        if (!headingText.isEmpty()) {
            combo->addItem(headingText);
            rowNames.push_back(SchemaEditorDetail::toStdString(headingText));
            combo->setItemData(0, true, SchemeRowRoles::Heading);
            combo->setCurrentIndex(0);
        }

        const auto appendSchemes = [&](std::vector<std::string> names) {
            // By display text, byte-wise; equal display texts keep name order.
            std::stable_sort(names.begin(), names.end(), [this](const std::string& a, const std::string& b) {
                return manager.getDisplayName(a) < manager.getDisplayName(b);
            });
            for (const std::string& name : names) {
                const T& scheme = manager.schemes.find(name)->second;
                const int row = combo->count();
                combo->addItem(itemLabel(SchemaEditorDetail::toQString(manager.getDisplayName(name)), scheme));
                rowNames.push_back(name);
                if (scheme.readOnly) {
                    QFont bold = combo->font();
                    bold.setWeight(QFont::Bold);
                    combo->setItemData(row, bold, Qt::FontRole);
                    if (!haveReadOnly) {
                        firstReadOnly = name;
                        haveReadOnly = true;
                    }
                }
                combo->setItemData(row, SchemaEditorDetail::toQString(name), SchemeRowRoles::SchemeName);
                if (name == manager.currentName)
                    selectedRow = row;
                decorateItem(row, name, scheme);
            }
        };

        if constexpr (categorized) {
            std::map<std::string, std::vector<std::string>> groups;
            for (const auto& entry : manager.schemes)
                groups[manager.getCategory(entry.second)].push_back(entry.first);
            std::vector<std::string> order;
            for (const std::string& category : manager.categoryOrder) {
                if (groups.count(category) && std::find(order.begin(), order.end(), category) == order.end())
                    order.push_back(category);
            }
            for (const auto& group : groups) {
                if (std::find(order.begin(), order.end(), group.first) == order.end())
                    order.push_back(group.first);
            }
            for (const std::string& category : order) {
                std::vector<std::string> names;
                for (const std::string& name : groups[category]) {
                    if (showHidden || manager.hiddenNames.count(name) == 0)
                        names.push_back(name);
                }
                if (!showHidden && (manager.hiddenNames.count(category) || names.empty()))
                    continue;
                const int row = combo->count();
                combo->addItem(SchemaEditorDetail::toQString(category));
                rowNames.push_back(category);
                QFont italic = combo->font();
                italic.setItalic(true);
                combo->setItemData(row, italic, Qt::FontRole);
                combo->setItemData(row, true, SchemeRowRoles::Category);
                if (!headingsSelectable)
                    combo->setItemData(row, true, SchemeRowRoles::Heading);
                appendSchemes(names);
            }
        } else {
            std::vector<std::string> names;
            for (const auto& entry : manager.schemes)
                names.push_back(entry.first);
            appendSchemes(names);
        }

        if (manager.currentName.empty() && haveReadOnly) {
            manager.setCurrent(firstReadOnly);
            selectedRow = rowOfScheme(firstReadOnly);
        }
        combo->setCurrentIndex(selectedRow >= 0 ? selectedRow : (combo->count() > 0 ? 0 : -1));
        combo->blockSignals(wasBlocked);
        if (select)
            OnCbnSelchangeScheme(true);
    }

    // Called after a scheme was loaded and after the read-only flag changed.
    virtual void schemeListChanged() = 0;
    // The owner shows the copy's current scheme.
    virtual void loadScheme(T* scheme) = 0;
    // The combo has no selection.
    virtual void noSchemeSelected() {}
    // The text of a scheme row.
    virtual QString itemLabel(const QString& displayText, const T&) const
    {
        return categorized ? QStringLiteral("  ") + displayText : displayText;
    }
    // Lets the owner add item data to a new scheme row.
    virtual void decorateItem(int, const std::string&, const T&) {}

    // The selection: owners call it from their selection slot with force
    // false; the fill calls it with force true.
    void OnCbnSelchangeScheme(bool force)
    {
        int row = combo ? combo->currentIndex() : -1;
        // Heading rows are skipped forward to the next scheme row; with
        // headingStepsOnce by one row only, and a heading there keeps the
        // current scheme (its name is none), which a forced call loads again.
        while (row >= 0 && row < combo->count() && combo->itemData(row, SchemeRowRoles::Heading).toBool()) {
            ++row;
            if (headingStepsOnce)
                break;
        }
        if (row < 0 || row >= combo->count()) {
            selectNothing();
            return;
        }
        if (row != combo->currentIndex()) {
            const bool wasBlocked = combo->blockSignals(true);
            combo->setCurrentIndex(row);
            combo->blockSignals(wasBlocked);
        }
        std::string name = SchemaEditorDetail::toStdString(
            combo->itemData(row, SchemeRowRoles::SchemeName).toString());
        if (name.empty() && row < static_cast<int>(rowNames.size()))
            name = rowNames[static_cast<std::size_t>(row)];
        const bool changed = manager.setCurrent(name);
        if (!manager.current) {
            selectNothing();
            return;
        }
        const bool ro = manager.current->readOnly;
        const bool def = manager.current->isDefault;
        enableButtons(true, !(ro || def), !def, ro || def);
        if (changed || modified || force) {
            modified = false;
            loadScheme(manager.current);
            schemeListChanged();
        }
    }

    void enableButtons(bool saveEnabled, bool deleteEnabled, bool readOnlyEnabled, bool readOnlyChecked)
    {
        if (saveButton)
            saveButton->setEnabled(saveEnabled);
        if (deleteButton)
            deleteButton->setEnabled(deleteEnabled);
        if (readOnlyBox) {
            const bool wasBlocked = readOnlyBox->blockSignals(true);
            readOnlyBox->setEnabled(readOnlyEnabled);
            readOnlyBox->setChecked(readOnlyChecked);
            readOnlyBox->blockSignals(wasBlocked);
        }
    }

    // Rename / Copy: asks for the name (and, for categorised collections, the
    // description and category) and renames or copies the current scheme.
    // Answers whether the copy changed.
    bool saveSchemeAs(UserPrompter& prompter, QWidget* parent)
    {
        const bool canRename = manager.current && !manager.current->readOnly && !manager.current->isDefault;
        SchemeNameRequest request;
        request.title = QObject::tr("Rename / Copy Profile");
        request.name = SchemaEditorDetail::toQString(manager.currentName);
        if constexpr (categorized) {
            if (manager.current) {
                request.description = SchemaEditorDetail::toQString(manager.current->description);
                request.category = SchemaEditorDetail::toQString(manager.current->getCategory());
            }
        }
        request.allowRename = canRename;
        request.showDescription = categorized;
        const SchemeNameAnswer answer = prompter.askSchemeName(parent, request);
        if (!answer.accepted)
            return false;
        std::string name = SchemaEditorDetail::toStdString(answer.name.trimmed());
        bool ok = false;
        if (answer.saveAction == SchemeNameAnswer::Copy) {
            if (!manager.current)
                return false;
            T copy = *manager.current;
            M::Traits::takeOwnIdentity(copy);
            ok = manager.saveAs(name, copy, false);
        } else if (answer.saveAction == SchemeNameAnswer::Rename && canRename) {
            ok = !name.empty() && manager.rename(name);
        } else {
            return false;
        }
        if (!ok)
            return false;
        if constexpr (categorized) {
            if (manager.current) {
                manager.current->description = SchemaEditorDetail::toStdString(answer.description);
                manager.current->category = SchemaEditorDetail::toStdString(answer.category.trimmed());
            }
        }
        modified = true;
        fillSchemeList(true);
        return true;
    }

    // Delete: removes the current user scheme (never the last one).
    bool deleteScheme()
    {
        if (!manager.removeCurrent(false))
            return false;
        fillSchemeList(true);
        return true;
    }

    // Read-only: the current scheme's flag follows the box (a built-in
    // scheme stays read-only).
    void readOnlyChanged()
    {
        if (!manager.current)
            return;
        const bool def = manager.current->isDefault;
        bool deleteEnabled = !def;
        if (readOnlyBox) {
            const bool checked = readOnlyBox->isChecked();
            manager.current->readOnly = checked || def;
            deleteEnabled = !checked && !def;
        } else {
            manager.current->readOnly = def;
        }
        if (deleteButton)
            deleteButton->setEnabled(deleteEnabled);
        fillSchemeList(true);
        schemeListChanged();
    }

    // The combo row that shows the scheme of that name, or -1.
    int rowOfScheme(const std::string& name) const
    {
        if (!combo)
            return -1;
        const QString wanted = SchemaEditorDetail::toQString(name);
        for (int row = 0; row < combo->count(); ++row) {
            if (!combo->itemData(row, SchemeRowRoles::Heading).toBool()
                && combo->itemData(row, SchemeRowRoles::SchemeName).toString() == wanted)
                return row;
        }
        return -1;
    }

    std::unique_ptr<Combo> ownCombo;
    M manager;
    QString headingText;
    QPointer<QComboBox> combo;
    std::vector<std::string> rowNames;
    QWidget* deleteButton = nullptr;
    QWidget* saveButton = nullptr;
    QAbstractButton* readOnlyBox = nullptr;
    bool headingsSelectable = false;
    // A chosen heading moves the selection one row down only (see
    // OnCbnSelchangeScheme).
    bool headingStepsOnce = false;
    bool showHidden = true;
    bool modified = true;

private:
    void selectNothing()
    {
        enableButtons(false, false, false, false);
        noSchemeSelected();
    }
};
