/*
 * Settles how many bytes of a settings text are parsed and which file version the readers go by.
 */
#include "settings/SettingsFileVersion.h"

#include "settings/SettingsGlobals.h"
#include "settings/XMLAttributeReaders.h"
#include "xml/AdvXMLParser.h"
#include "xml/InvalidXMLException.h"

#include <climits>
#include <cstring>
#include <string>

int settingsTextLength(const char* text, int length)
{
    if (length > 0)
        return length;
    const std::size_t textLength = std::strlen(text);
    // Capped because a larger length would not fit in the int result.
    return textLength > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(textLength);
}

void takeSettingsFileVersion(const AdvXMLParser::Element& root)
{
    // Set before the attribute is looked at, so a version left by an earlier load does not carry
    // over.
    currentFileVersion = kSettingsReleaseVersion;
    const std::string versionText = root.getAttribute("releaseVersion")->getValue();
    if (versionText.empty())
        return;
    // Stored before the check: with 9 against the limit of 7, currentFileVersion is 9 when the
    // exception leaves.
    currentFileVersion = xmlTextToInt(versionText);
    if (currentFileVersion > kSettingsReleaseVersion)
        throw InvalidXMLException(&root, InvalidXMLException::NewerVersion, std::to_string(currentFileVersion));
}
