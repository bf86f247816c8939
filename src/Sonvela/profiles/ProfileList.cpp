/*
 * Fills a combo box with the stored profiles and maps a chosen row back to its profile. The two
 * directions meet in the rows' item data: build marks the title as a heading, decorateItem adds
 * the description, and selectedProfile reads the heading flag and the scheme name.
 */
#include "profiles/ProfileList.h"

#include <QIcon>
#include <QObject>

void decorateProfileRow(QComboBox& combo, int row, const SettingsSchema& profile)
{
    if (profile.description.empty())
        return;
    combo.setItemData(row, SchemaEditorDetail::toQString(profile.getDescriptionFirstLine()),
                      SchemeRowRoles::Description);
}

ProfileList::ProfileList(QComboBox* comboBox)
    : ProfileList(comboBox, settingsProfiles)
{
}

ProfileList::ProfileList(QComboBox* comboBox, const SettingsSchemaManager& profiles)
    : SchemaEditorBase(profiles, comboBox)
{
    build();
}

ProfileList::~ProfileList() = default;

void ProfileList::build()
{
    manager.defaultCategory = SchemaEditorDetail::toStdString(QObject::tr("Uncategorized"));
    fillSchemeList(true);
    if (!combo)
        return;
    // Keeps listeners from seeing an index change caused by the insertion. The earlier state is
    // restored afterwards, so a combo that was already blocked stays blocked.
    const bool wasBlocked = combo->blockSignals(true);
    // Pushes the filled rows down by one, so combo row r belongs to rowNames[r - 1].
    combo->insertItem(0, QIcon(), QObject::tr("Settings Profiles"));
    combo->setItemData(0, true, SchemeRowRoles::Heading);
    combo->blockSignals(wasBlocked);
}

void ProfileList::schemeListChanged()
{
    onListChanged();
}

void ProfileList::loadScheme(SettingsSchema*) {}

void ProfileList::decorateItem(int row, const std::string&, const SettingsSchema& profile)
{
    if (combo)
        decorateProfileRow(*combo, row, profile);
}

void ProfileList::onListChanged() {}

SettingsSchema* ProfileList::selectedProfile(const std::vector<std::string>& rowNames, QComboBox* comboBox,
                                             bool& outOfRange, int& row)
{
    return selectedProfile(rowNames, comboBox, outOfRange, row, settingsProfiles);
}

SettingsSchema* ProfileList::selectedProfile(const std::vector<std::string>& rowNames, QComboBox* comboBox,
                                             bool& outOfRange, int& row, SettingsSchemaManager& profiles)
{
    outOfRange = false;
    if (!comboBox)
        return nullptr;
    const int current = comboBox->currentIndex();
    // With no current row the index is -1 and the item data is empty, so this test lets it through
    // and row receives -1.
    if (comboBox->itemData(current, SchemeRowRoles::Heading).toBool())
        return nullptr;
    row = current;
    if (current < 0)
        return nullptr;
    // The title row shifts the limit by one: with 5 names, row 5 is still valid and row 6 sets
    // outOfRange.
    if (current > static_cast<int>(rowNames.size())) {
        outOfRange = true;
        return nullptr;
    }
    std::string name
        = SchemaEditorDetail::toStdString(comboBox->itemData(current, SchemeRowRoles::SchemeName).toString());
    // A row without a stored name falls back on its position, so row 3 takes rowNames[2]. Row 0
    // has no such entry and yields null.
    if (name.empty()) {
        if (current < 1)
            return nullptr;
        name = rowNames[static_cast<std::size_t>(current - 1)];
    }
    return profiles.find(name);
}
