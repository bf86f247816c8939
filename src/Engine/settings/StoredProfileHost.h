#pragma once
// What saving the current settings into a stored profile and applying one
// need of the running application (StoredProfileSequences.h): the live part
// behind each content bit, the full user-settings registration, the engine's
// update bracket and the toolbar rebuild. The application implements it;
// tests give a fake. GUI thread only; not owned by the sequences.
#include <vector>

class LoadableFromXML;

class StoredProfileHost
{
public:
    virtual ~StoredProfileHost();

    // The live part of content bit 0..15 (see SettingsSchema::ContentBit), or
    // null when there is none: bits 6, 8, 13 and 14 never have one. The part
    // must stay alive until the sequence that asked for it returns.
    virtual LoadableFromXML* partForContentBit(int bit) = 0;
    // Every part of the user settings file (content bit 6).
    virtual std::vector<LoadableFromXML*> allUserSettingsParts() = 0;

    // Around applying a profile: the engine holds its updates from
    // beginUpdate and, at endUpdate, notifies its listeners with change code
    // 4 and carries out the update.
    virtual void beginUpdate() = 0;
    virtual void endUpdate() = 0;
    // The main window builds its toolbars again from the live toolbar table.
    virtual void rebuildToolbars() = 0;
};
