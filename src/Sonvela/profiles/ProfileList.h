#pragma once
// The main window's toolbar list of stored settings profiles, grouped by
// category under a title row "Settings Profiles".
//
// The main window constructs a ProfileList on its toolbar combo for each
// refresh of the list, copies rowNames, restores its current index and
// destroys the ProfileList; the combo keeps its rows. The list works on a
// copy of the profile collection and never writes it back. When the user
// picks a row, selectedProfile maps the row back to the entry of the live
// collection (looked up by name each time, so a profile removed since the
// refresh yields null).
//
// Rows: 0 the title (a heading that selection skips), then the category
// headings and profile rows; hidden profiles and categories are listed.
// decorateProfileRow puts the first line of a profile's description into the
// row's description role, drawn after the row's text. GUI thread only.
#include "widgets/SchemaEditorBase.h"

#include "settings/SettingsSchemaSchemes.h"

#include <QComboBox>

#include <string>
#include <vector>

// Sets the description role of the row to the first line of the profile's
// description (up to a tab, line feed or carriage return) when the
// description is not empty; an empty description sets nothing.
void decorateProfileRow(QComboBox& combo, int row, const SettingsSchema& profile);

class ProfileList : public SchemaEditorBase<SettingsSchema, FontStyleComboBox, SettingsSchemaManager>
{
public:
    // Fills the combo from a copy of settingsProfiles.
    explicit ProfileList(QComboBox* comboBox);
    // Fills the combo from a copy of the given collection.
    ProfileList(QComboBox* comboBox, const SettingsSchemaManager& profiles);
    ~ProfileList() override;

    void schemeListChanged() override;
    void loadScheme(SettingsSchema* profile) override;
    void decorateItem(int row, const std::string& name, const SettingsSchema& profile) override;
    virtual void onListChanged();

    // The profile of the combo's current row in settingsProfiles, or null for
    // the title row, a heading, an unknown name or a row beyond the row
    // names (outOfRange set). row receives the current index unless the row
    // is a heading.
    static SettingsSchema* selectedProfile(const std::vector<std::string>& rowNames, QComboBox* comboBox,
                                           bool& outOfRange, int& row);
    // The same in the given collection.
    static SettingsSchema* selectedProfile(const std::vector<std::string>& rowNames, QComboBox* comboBox,
                                           bool& outOfRange, int& row, SettingsSchemaManager& profiles);

private:
    void build();
};
