/*
 * Turns the outcome of a profile import into a message and, on request, into applied settings.
 * importProfileFromFile leaves the reading to importProfileIntoCollection and maps its status to a
 * message and an answer. importAndApplyProfile builds on it and then uses the collection's current
 * entry, so it relies on the import having made the right profile current. Its answer tells
 * whether the file was taken in, not whether the settings were applied.
 */
#include "profiles/ProfileImportExport.h"

#include "profiles/ProfileDialogServices.h"
#include "widgets/UserPrompter.h"

#include "foundation/NMException.h"
#include "settings/ProfileImport.h"

#include <QObject>

#include <exception>

bool importProfileFromFile(const char* path, SettingsSchemaManager& collection, bool showMessage,
                           UserPrompter& prompter, QWidget* parent)
{
    const QString shownPath = QString::fromUtf8(path);
    const ProfileImportOutcome outcome = importProfileIntoCollection(
        path, collection, QObject::tr("New profile").toUtf8().toStdString());
    const QString name = QString::fromUtf8(outcome.name.c_str());
    switch (outcome.status) {
    case ProfileImportOutcome::Added:
        if (showMessage)
            prompter.inform(parent, QObject::tr("Success"),
                            QObject::tr("Successfully imported the profile\n\"%1\".").arg(name));
        return true;
    case ProfileImportOutcome::AlreadyPresent:
        if (showMessage)
            prompter.inform(parent, QObject::tr("Profile already present"),
                            QObject::tr("The profile in this file is already in the list as\n\"%1\".\n"
                                        "It was selected; nothing was added.")
                                .arg(name));
        return true;
    case ProfileImportOutcome::EmptyFile:
        prompter.warn(parent, QObject::tr("Error"),
                      QObject::tr("The file %1 is empty; no profile was imported.").arg(shownPath));
        return false;
    // Leaves the switch for the general failure message below, where a status without a case would
    // end up too.
    case ProfileImportOutcome::Failed:
        break;
    }
    // The path is filled in before the reason is appended, so a "%1" inside the reason stays as it
    // is.
    prompter.warn(parent, QObject::tr("Error"),
                  QObject::tr("The file %1 could not be loaded.").arg(shownPath) + QStringLiteral("\n")
                      + outcome.reason.shown());
    return false;
}

bool importAndApplyProfile(const char* path, bool apply, ProfileDialogServices& services, UserPrompter& prompter,
                           QWidget* parent)
{
    SettingsSchemaManager& profiles = services.profiles();
    if (!importProfileFromFile(path, profiles, false, prompter, parent))
        return false;
    if (!apply || !profiles.current)
        return true;
    const QString name = QString::fromUtf8(profiles.currentName.c_str());
    // The question comes up just for a profile with all user settings. Declining still answers
    // true, because the import itself has succeeded.
    if (profiles.current->isIncluded(SettingsSchema::AllUserSettings)
        && !prompter.askYesNo(parent, QObject::tr("Replace all settings?"),
                              QObject::tr("The profile \"%1\" holds all user settings and replaces every "
                                          "setting you have made. Apply it now?")
                                  .arg(name)))
        return true;
    // Catches what derives from std::exception; anything else passes on to the caller.
    try {
        services.applyProfile(*profiles.current);
    } catch (const std::exception& error) {
        // Both texts go into one arg call, which fills the placeholders in a single pass, so a
        // profile name containing "%2" is not mistaken for one.
        prompter.warn(parent, QObject::tr("Error"),
                      QObject::tr("The settings from the profile \"%1\" could not be applied:\n%2")
                          .arg(name, NMException::shownText(error)));
        // The profile stays in the collection although applying it failed, hence true; returning
        // here also skips the success message.
        return true;
    }
    prompter.inform(parent, QObject::tr("Success"),
                    QObject::tr("The settings from the profile \"%1\" were applied.").arg(name));
    return true;
}
