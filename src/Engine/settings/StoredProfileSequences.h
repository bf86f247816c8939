#pragma once
// Saving the current settings into a stored profile and applying a stored
// profile to the running application, over a StoredProfileHost.
//
// saveCurrentSettings: the schema's profile is emptied and, for each content
// bit its mask selects (bits 0, 1, 3, 2, 10, 9, 11, 4, 7, 5, 12, 15 in that
// order; with bit 6 every user-settings part instead), the live part is
// registered and its value summary becomes the bit's content description;
// the parts are collected into a new document, the tag is renewed when the
// stored text changed, and the registrations are dropped again so that the
// stored entry never points at parts that may go away.
//
// applyStoredProfile: inside the host's update bracket, a copy of the stored
// document gets the live parts the mask selects (nothing else) and applies
// them; folder and program paths of the live settings are kept (see
// keepLiveFolderPaths), and the toolbars are rebuilt when bit 5 is set.
//
// Profiles from outside (an imported file, a profile list entry, the comment
// of an audio file) must never choose where the program records, exports or
// which library it loads: keepLiveFolderPaths puts the live values of those
// attributes into the document before it is applied, and
// restrictToEmbeddableParts leaves only the slider and marker parts
// registered on a profile that comes from an audio file's comment.
//
// Exceptions of the parts' readers and writers pass to the caller (the
// update bracket is closed first). GUI thread only.
#include <string>

class Profile;
class SettingsSchema;
class StoredProfileHost;

namespace StoredProfileSequences
{

void saveCurrentSettings(SettingsSchema& schema, StoredProfileHost& host);

void applyStoredProfile(const SettingsSchema& schema, StoredProfileHost& host);

// For every registered part that carries folder or program paths
// ("Options", "DataExport", "ImageExport", "DeviceOptions", "SliderSettings",
// "SliderData"): the path attributes of its element in the profile's
// document get the values the live part writes now (empty when it writes
// none), so applying the document leaves those paths as they are. The
// registered parts must be alive.
void keepLiveFolderPaths(Profile& profile);

// Whether a part of that element name may come from an audio file's
// comment: "SliderData" and "FileMarkers".
bool isEmbeddablePart(const std::string& elementName);

// Unregisters every part that isEmbeddablePart refuses; the registered parts
// must be alive.
void restrictToEmbeddableParts(Profile& profile);

} // namespace StoredProfileSequences
