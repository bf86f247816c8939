/*
 * Keeps one parameter set of the tone generator: copies it, stores it as XML, merges presets into
 * it and finds the record behind a modifier row. A row of the modifierTargets table yields a kind
 * and a target key; the kind picks the noise, sine-wave or gradient map and the key picks the
 * record in it. Changing access creates a lacking record, while const access falls back to the
 * registered global set and then to a shared default. Loading rebuilds the three maps and then
 * fills in the gradient records again, because only enabled records are stored.
 */
#include "generator/ToneGeneratorOptions.h"

#include "foundation/StringTable.h"
#include "settings/XMLAttributeReaders.h"
#include "xml/AdvXMLParser.h"

#include <algorithm>
#include <cmath>

namespace Options
{
namespace
{
// Not owned. It points at the registered set itself, and that set's destructor clears it.
const ToneGeneratorOptions* theGlobalInstance = nullptr;

// The last stop of the const lookups, which therefore never return null. They are shared by all
// sets, so they have to stay const.
const NoiseParam defaultNoiseParam;
const SineWaveParam defaultSineWaveParam;
const GradientParam defaultGradientParam;
// Stands in for rows outside the table and for kinds that have no record.
const ModifierParam noModifierParam;

constexpr int filtersPerNode = 6;

void setText(AdvXMLParser::Element& element, const char* name, const std::string& text)
{
    AdvXMLParser::setNodeText(element.getOrAddAttribute(name), text);
}

const AdvXMLParser::Element& childElement(const AdvXMLParser::NodeContainer& parent, const char* name)
{
    return *static_cast<const AdvXMLParser::Element*>(parent.getElement(name));
}

bool validRow(int row)
{
    return row >= 0 && row < modifierTargetCount;
}

// Stores enabled records only, and no list element at all when none is enabled: with key 2 on and
// key 5 off, the list gets one child with target 2. The values of a disabled record are therefore
// not kept in the file.
template <typename Record>
void writeMap(AdvXMLParser::Element& element, const std::map<int, Record>& records, const char* listName,
              const char* recordName)
{
    const bool anyEnabled
        = std::any_of(records.begin(), records.end(), [](const auto& entry) { return entry.second.enabled; });
    if (!anyEnabled)
        return;
    AdvXMLParser::Element* list = element.addElement(listName);
    for (const auto& entry : records) {
        if (!entry.second.enabled)
            continue;
        AdvXMLParser::Element* child = list->addElement(recordName);
        entry.second.writeToXML(*child);
        // The map key travels as the target attribute; readMap needs it to file the record again.
        child->getOrAddAttribute("target")->setInt(entry.first);
    }
}

template <typename Record>
void readMap(const AdvXMLParser::Element& element, std::map<int, Record>& records, const char* listName,
             const char* recordName)
{
    // Cleared before the list is read, so a record that the file lacks does not survive from the
    // previous state.
    records.clear();
    const AdvXMLParser::Element& list = childElement(element, listName);
    const std::string name = recordName;
    for (const AdvXMLParser::XMLNode* node : list.children) {
        // The type test has to come before the cast below, since the children of a list can also
        // be nodes that are not elements.
        if (!node->isType(AdvXMLParser::ELEMENT_NODE) || node->getName() != name)
            continue;
        const auto& child = *static_cast<const AdvXMLParser::Element*>(node);
        // A record without a target cannot be filed: it is skipped like one
        // whose target is out of range.
        int target = -1;
        readXMLAttribute(target, child, "target");
        // The upper bound matches the generator's array of noise sources, which has recordKeyCount
        // places.
        if (target < 0 || target >= recordKeyCount)
            continue;
        // A repeated target does not add a second record: the later element is read over the
        // earlier one.
        records[target].readFromXML(child);
    }
}

void readNode(ResonanceNode& node, const AdvXMLParser::Element& element)
{
    // The reset comes first so that an attribute the element lacks takes its default instead of a
    // leftover value.
    node.reset();
    node.readFromXML(element);
}
} // namespace

ToneGeneratorOptions::ToneGeneratorOptions(bool registerGlobal)
{
    ensureGradients();
    // The first set that asks becomes the global one; later requests are ignored while it lives.
    if (registerGlobal && !theGlobalInstance)
        theGlobalInstance = this;
}

// A copy is never registered, so copying the global set gives an ordinary one.
ToneGeneratorOptions::ToneGeneratorOptions(const ToneGeneratorOptions& other)
    : LoadableFromXML(other)
{
    copyFrom(other);
}

ToneGeneratorOptions& ToneGeneratorOptions::operator=(const ToneGeneratorOptions& other)
{
    if (this != &other)
        copyFrom(other);
    return *this;
}

ToneGeneratorOptions::~ToneGeneratorOptions()
{
    // Without this the lookups of other sets would go on reading a destroyed object.
    if (theGlobalInstance == this)
        theGlobalInstance = nullptr;
}

const ToneGeneratorOptions* ToneGeneratorOptions::globalInstance()
{
    return theGlobalInstance;
}

// Both the copy constructor and the assignment rely on this list, so a new field must be added
// here or copies, presets and resetToDefaults will miss it. Registration is left out on purpose of
// identity: the global set stays global when another set is assigned to it.
void ToneGeneratorOptions::copyFrom(const ToneGeneratorOptions& other)
{
    readOnly = other.readOnly;
    isDefault = other.isDefault;
    overwriteAll = other.overwriteAll;
    category = other.category;
    description = other.description;
    waveformType = other.waveformType;
    fundamentalType = other.fundamentalType;
    duration = other.duration;
    addToEndOfFile = other.addToEndOfFile;
    fundamentalFrom = other.fundamentalFrom;
    fundamentalTo = other.fundamentalTo;
    returnToStart = other.returnToStart;
    limitToOneOctave = other.limitToOneOctave;
    transitionFraction = other.transitionFraction;
    breathiness = other.breathiness;
    overtoneNumberType = other.overtoneNumberType;
    numHarmonics = other.numHarmonics;
    maxHarmonicFrequency = other.maxHarmonicFrequency;
    overtoneSpacingType = other.overtoneSpacingType;
    addFactor = other.addFactor;
    lacunarity = other.lacunarity;
    overtoneAmplitudeType = other.overtoneAmplitudeType;
    harmonicAmplitudeDelta = other.harmonicAmplitudeDelta;
    applyFormantFilter = other.applyFormantFilter;
    magnitudeType = other.magnitudeType;
    fromMagnitude = other.fromMagnitude;
    toMagnitude = other.toMagnitude;
    normalizationInterval = other.normalizationInterval;
    compressDynamicRange = other.compressDynamicRange;
    fadeTime = other.fadeTime;
    selectedModifier = other.selectedModifier;
    noiseParams = other.noiseParams;
    sineWaveParams = other.sineWaveParams;
    gradientParams = other.gradientParams;
    defaultNode = other.defaultNode;
    nodes = other.nodes;
    selectedNodeIndex = other.selectedNodeIndex;
}

// The name depends on which object is written, not on its content: a copy of the global set gets
// the ordinary name.
std::string ToneGeneratorOptions::getRootElementName() const
{
    return this == theGlobalInstance ? "DefaultToneGeneratorOptions" : "ToneGeneratorOptions";
}

// Assigns a fresh, unregistered set, so the object keeps its address and its role as the global
// set while its fields return to their initial values.
void ToneGeneratorOptions::resetToDefaults()
{
    *this = ToneGeneratorOptions(false);
}

void ToneGeneratorOptions::ensureGradients()
{
    for (const ModifierTarget& target : modifierTargets) {
        if (target.kind != kindGradient)
            continue;
        // try_emplace leaves an existing record as it is and adds a default one otherwise, so a
        // repeated call keeps loaded values. Only targetRow is set each time.
        gradientParams.try_emplace(target.targetKey).first->second.targetRow = target.row;
    }
}

void ToneGeneratorOptions::writeToXML(AdvXMLParser::Element& element) const
{
    element.getOrAddAttribute("readOnly")->setBool(readOnly);
    element.getOrAddAttribute("isDefault")->setBool(isDefault);
    setText(element, "description", description);
    setText(element, "category", category);
    element.getOrAddAttribute("waveformType")->setInt(waveformType);
    element.getOrAddAttribute("fundamentalType")->setInt(fundamentalType);
    element.getOrAddAttribute("duration")->setDouble(duration);
    element.getOrAddAttribute("addToEndOfFile")->setBool(addToEndOfFile);
    element.getOrAddAttribute("fundamentalFrom")->setDouble(fundamentalFrom);
    element.getOrAddAttribute("fundamentalTo")->setDouble(fundamentalTo);
    element.getOrAddAttribute("returnToStart")->setBool(returnToStart);
    element.getOrAddAttribute("limitToOneOctave")->setBool(limitToOneOctave);
    element.getOrAddAttribute("transitionFraction")->setDouble(transitionFraction);
    element.getOrAddAttribute("breathiness")->setDouble(breathiness);
    element.getOrAddAttribute("overtoneNumberType")->setInt(overtoneNumberType);
    element.getOrAddAttribute("numHarmonics")->setInt(numHarmonics);
    element.getOrAddAttribute("maxHarmonicFrequency")->setInt(maxHarmonicFrequency);
    element.getOrAddAttribute("overtoneSpacingType")->setInt(overtoneSpacingType);
    element.getOrAddAttribute("addFactor")->setDouble(addFactor);
    element.getOrAddAttribute("lacunarity")->setDouble(lacunarity);
    element.getOrAddAttribute("overtoneAmplitudeType")->setInt(overtoneAmplitudeType);
    element.getOrAddAttribute("harmonicAmplitudeDelta")->setDouble(harmonicAmplitudeDelta);
    element.getOrAddAttribute("applyFormantFilter")->setBool(applyFormantFilter);
    element.getOrAddAttribute("magnitudeType")->setInt(magnitudeType);
    element.getOrAddAttribute("fromMagnitude")->setDouble(fromMagnitude);
    element.getOrAddAttribute("toMagnitude")->setDouble(toMagnitude);
    element.getOrAddAttribute("normalizationInterval")->setDouble(normalizationInterval);
    element.getOrAddAttribute("compressDynamicRange")->setBool(compressDynamicRange);

    // The nodes are stored only while the filter is on. Saving with the filter off drops them, and
    // reading such a file gives a reset default node and an empty list.
    if (applyFormantFilter) {
        defaultNode.writeToXML(*element.getOrAddElement("DefaultNode"));
        if (!nodes.empty()) {
            AdvXMLParser::Element* list = element.addElement("Nodes");
            for (const ResonanceNode& node : nodes)
                node.writeToXML(*list->addElement("Node"));
        }
    }

    element.getOrAddAttribute("selectedModifier")->setInt(selectedModifier);

    writeMap(element, noiseParams, "NoiseParams", "NoiseParam");
    writeMap(element, sineWaveParams, "SineWaveParams", "SineWaveParam");
    writeMap(element, gradientParams, "GradientParams", "GradientParam");
}

void ToneGeneratorOptions::readFromXML(const AdvXMLParser::Element& element)
{
    readXMLAttribute(readOnly, element, "readOnly");
    readXMLAttribute(isDefault, element, "isDefault");
    readXMLAttribute(overwriteAll, element, "overwriteAll");
    std::string text;
    readXMLAttribute(text, element, "description");
    description = StringTable::translateUserContent(text);
    // Emptied between the two reads; otherwise a file without a category would get the description
    // as its category.
    text.clear();
    readXMLAttribute(text, element, "category");
    category = StringTable::translateUserContent(text);

    // The bounds of the first five match those in the setters below, so a new value of one of
    // these types has to be allowed in both places.
    readXMLEnumAttribute(waveformType, element, "waveformType", 0, 6, 0);
    readXMLEnumAttribute(fundamentalType, element, "fundamentalType", 0, 10, 0);
    readXMLEnumAttribute(overtoneNumberType, element, "overtoneNumberType", 0, 2, 0);
    readXMLEnumAttribute(overtoneSpacingType, element, "overtoneSpacingType", 0, 3, 0);
    readXMLEnumAttribute(overtoneAmplitudeType, element, "overtoneAmplitudeType", 0, 2, 1);
    readXMLEnumAttribute(magnitudeType, element, "magnitudeType", 0, 6, 0);
    readXMLEnumAttribute(selectedModifier, element, "selectedModifier", 0, modifierTargetCount - 1, 0);

    readXMLAttribute(duration, element, "duration");
    readXMLAttribute(addToEndOfFile, element, "addToEndOfFile");
    readXMLAttribute(fundamentalFrom, element, "fundamentalFrom");
    readXMLAttribute(fundamentalTo, element, "fundamentalTo");
    readXMLAttribute(returnToStart, element, "returnToStart");
    readXMLAttribute(limitToOneOctave, element, "limitToOneOctave");
    readXMLAttribute(transitionFraction, element, "transitionFraction");
    readXMLAttribute(breathiness, element, "breathiness");
    readXMLAttribute(numHarmonics, element, "numHarmonics");
    readXMLAttribute(maxHarmonicFrequency, element, "maxHarmonicFrequency");
    readXMLAttribute(addFactor, element, "addFactor");
    readXMLAttribute(lacunarity, element, "lacunarity");
    readXMLAttribute(harmonicAmplitudeDelta, element, "harmonicAmplitudeDelta");
    readXMLAttribute(applyFormantFilter, element, "applyFormantFilter");
    readXMLAttribute(fromMagnitude, element, "fromMagnitude");
    readXMLAttribute(toMagnitude, element, "toMagnitude");
    readXMLAttribute(normalizationInterval, element, "normalizationInterval");
    readXMLAttribute(compressDynamicRange, element, "compressDynamicRange");

    nodes.clear();
    if (applyFormantFilter) {
        readNode(defaultNode, childElement(element, "DefaultNode"));
        const AdvXMLParser::Element& list = childElement(element, "Nodes");
        for (const AdvXMLParser::XMLNode* node : list.children) {
            if (!node->isType(AdvXMLParser::ELEMENT_NODE) || node->getName() != "Node")
                continue;
            nodes.emplace_back();
            readNode(nodes.back(), *static_cast<const AdvXMLParser::Element*>(node));
        }
        // Puts the nodes in time order whatever their order in the file. The stable sort keeps
        // nodes of equal time as they were: times 0.5, 0.2, 0.5 become 0.2, then the first 0.5,
        // then the second.
        std::stable_sort(nodes.begin(), nodes.end(), [](const ResonanceNode& a, const ResonanceNode& b) {
            return a.timeFraction < b.timeFraction;
        });
    } else {
        defaultNode.reset();
    }
    // The selection is not part of the file, so an index from the previous list can point past the
    // new one. With 3 nodes an index of 3 becomes -1, which makes currentNode answer with the
    // default node.
    if (selectedNodeIndex >= static_cast<int>(nodes.size()))
        selectedNodeIndex = -1;

    readMap(element, noiseParams, "NoiseParams", "NoiseParam");
    readMap(element, sineWaveParams, "SineWaveParams", "SineWaveParam");
    readMap(element, gradientParams, "GradientParams", "GradientParam");
    // readMap has just emptied the gradient map and a file holds only enabled gradients, so the
    // others are created again here.
    ensureGradients();

    // Older files described the vibrato with three attributes of their own.
    bool useVibrato = false;
    double vibratoFrequency = 0.0;
    double vibratoAmplitude = 0.0;
    readXMLAttribute(useVibrato, element, "useVibrato");
    readXMLAttribute(vibratoFrequency, element, "vibratoFrequency");
    readXMLAttribute(vibratoAmplitude, element, "vibratoAmplitude");
    // The old attributes count only when the file has no usable sine-wave record, so newer data
    // wins. The result is an ordinary record under targetPitch, and the next save writes it in
    // that form.
    if (useVibrato && vibratoFrequency > 0.0 && vibratoAmplitude > 0.0 && sineWaveParams.empty()) {
        SineWaveParam& vibrato = sineWaveParams[targetPitch];
        vibrato.enabled = true;
        vibrato.frequency = vibratoFrequency;
        vibrato.amplitude = vibratoAmplitude;
    }
}

// Takes over the whole preset and then puts back the parts that the caller wants to keep.
void ToneGeneratorOptions::applyPreset(const ToneGeneratorOptions& preset, bool replaceNodes, bool replaceRange)
{
    // Has to be taken before the assignment, which overwrites the values restored below.
    const ToneGeneratorOptions previous(*this);
    *this = preset;
    // The selected index refers to the node list, so the two are restored together.
    if (!replaceNodes) {
        defaultNode = previous.defaultNode;
        nodes = previous.nodes;
        selectedNodeIndex = previous.selectedNodeIndex;
    }
    // The old frequency range survives only if neither the preset nor the caller asks for
    // replacement. Just the two end frequencies are kept; the fundamental's type and its other
    // settings come from the preset.
    if (!preset.overwriteAll && !replaceRange) {
        fundamentalFrom = previous.fundamentalFrom;
        fundamentalTo = previous.fundamentalTo;
    }
}

// A value out of range is ignored and the old one stays: setWaveformType(7) changes nothing. The
// four setters below work the same way.
void ToneGeneratorOptions::setWaveformType(int value)
{
    if (value >= 0 && value <= 6)
        waveformType = value;
}

void ToneGeneratorOptions::setFundamentalType(int value)
{
    if (value >= 0 && value <= 10)
        fundamentalType = value;
}

void ToneGeneratorOptions::setOvertoneNumberType(int value)
{
    if (value >= 0 && value <= 2)
        overtoneNumberType = value;
}

void ToneGeneratorOptions::setOvertoneSpacingType(int value)
{
    if (value >= 0 && value <= 3)
        overtoneSpacingType = value;
}

void ToneGeneratorOptions::setOvertoneAmplitudeType(int value)
{
    if (value >= 0 && value <= 2)
        overtoneAmplitudeType = value;
}

// Counts how many whole multiples of the lower end frequency fit below the limit, and hands the
// limit back in maxFrequency. At 48000 Hz with a fundamental from 100 to 400 Hz the limit is 24000
// and the count 240; type 0 with numHarmonics 10 cuts it to 10, and type 2 with a maximum of 5000
// Hz gives 50.
int ToneGeneratorOptions::computeNumHarmonics(int sampleRate, double& maxFrequency) const
{
    maxFrequency = sampleRate / 2.0;
    if (overtoneNumberType == 2)
        maxFrequency = std::min(maxFrequency, static_cast<double>(maxHarmonicFrequency));
    // The lower end has room for the most harmonics, so it decides the count for a sweep in either
    // direction.
    const double lowest = std::min(fundamentalFrom, fundamentalTo);
    // A fundamental of 0 Hz (or a value that is not a number) would give no
    // bound; the count then follows the fixed count or stays at one.
    double count = lowest > 0.0 ? std::floor(maxFrequency / lowest) : 1.0;
    if (overtoneNumberType == 0)
        count = std::min(count, static_cast<double>(numHarmonics));
    // At least the fundamental remains: 30000 Hz at a sample rate of 48000 gives a count of 0 and
    // so 1, as does a numHarmonics of 0. The negated test also catches a count that is not a
    // number.
    if (!(count >= 1.0))
        return 1;
    // Bounded by the sample rate over a positive fundamental; the clamp only
    // guards against fundamentals far below 1 Hz.
    return static_cast<int>(std::min(count, 1.0e6));
}

int ToneGeneratorOptions::targetKeyOf(int row)
{
    return validRow(row) ? modifierTargets[row].targetKey : targetNone;
}

// Falls back to row 0 because a reference cannot be empty; a caller that must tell a bad row apart
// has to check it first.
const ModifierTarget& ToneGeneratorOptions::modifierTarget(int row)
{
    return modifierTargets[validRow(row) ? row : 0];
}

// Gives access for changes, so a lacking record is created with default values, not with those of
// the global set. From then on it hides the global set's record in the const lookups. The pointer
// stays valid while other records are added, but not after the maps are cleared by a load.
ModifierParam* ToneGeneratorOptions::modifierParam(int row)
{
    if (!validRow(row))
        return nullptr;
    const ModifierTarget& target = modifierTargets[row];
    switch (target.kind) {
    case kindIrregularity:
        return &noiseParams[target.targetKey];
    case kindSineWave:
    case kindSecondLevelSineWave:
        return &sineWaveParams[target.targetKey];
    case kindGradient: {
        GradientParam& gradient = gradientParams[target.targetKey];
        // Renewed on each access, since a record created by the line above does not know its row
        // yet.
        gradient.targetRow = row;
        return &gradient;
    }
    default:
        return nullptr;
    }
}

// Looks in this set, then in the global set, then takes the shared default, and inserts nothing on
// the way. A set without its own record thus follows the global one, including its enabled flag.
// The result may point into the global set's map, so it should not be kept for long.
const NoiseParam* ToneGeneratorOptions::findNoiseParam(int targetKey) const
{
    auto found = noiseParams.find(targetKey);
    if (found != noiseParams.end())
        return &found->second;
    // The global set has already searched its own map, so it goes straight to the default.
    if (theGlobalInstance && theGlobalInstance != this) {
        found = theGlobalInstance->noiseParams.find(targetKey);
        if (found != theGlobalInstance->noiseParams.end())
            return &found->second;
    }
    return &defaultNoiseParam;
}

const SineWaveParam* ToneGeneratorOptions::findSineWaveParam(int targetKey) const
{
    auto found = sineWaveParams.find(targetKey);
    if (found != sineWaveParams.end())
        return &found->second;
    if (theGlobalInstance && theGlobalInstance != this) {
        found = theGlobalInstance->sineWaveParams.find(targetKey);
        if (found != theGlobalInstance->sineWaveParams.end())
            return &found->second;
    }
    return &defaultSineWaveParam;
}

// Construction and loading give each gradient target a record of its own, so after them the two
// fallbacks matter only for other keys.
const GradientParam* ToneGeneratorOptions::findGradientParam(int targetKey) const
{
    auto found = gradientParams.find(targetKey);
    if (found != gradientParams.end())
        return &found->second;
    if (theGlobalInstance && theGlobalInstance != this) {
        found = theGlobalInstance->gradientParams.find(targetKey);
        if (found != theGlobalInstance->gradientParams.end())
            return &found->second;
    }
    return &defaultGradientParam;
}

// The const counterpart of modifierParam: the same choice by kind, but it creates no record and
// always has something to return.
const ModifierParam& ToneGeneratorOptions::findModifierParam(int row) const
{
    if (!validRow(row))
        return noModifierParam;
    const ModifierTarget& target = modifierTargets[row];
    switch (target.kind) {
    case kindIrregularity:
        return *findNoiseParam(target.targetKey);
    case kindSineWave:
    case kindSecondLevelSineWave:
        return *findSineWaveParam(target.targetKey);
    case kindGradient:
        return *findGradientParam(target.targetKey);
    default:
        return noModifierParam;
    }
}

bool ToneGeneratorOptions::isModifierEnabled(int row) const
{
    return findModifierParam(row).enabled;
}

void ToneGeneratorOptions::setModifierEnabled(int row, bool enabled)
{
    if (ModifierParam* record = modifierParam(row))
        record->enabled = enabled;
}

void ToneGeneratorOptions::uncheckAllModifiers()
{
    for (int row = 0; row < modifierTargetCount; ++row) {
        // The test looks through to the global set. A row that is enabled only there gets its own
        // disabled record here, which then hides the global one; rows that are already off get no
        // needless record.
        if (isModifierEnabled(row))
            setModifierEnabled(row, false);
    }
}

// Relies on the order of the table: the frequency group is the row after the sine row, and its
// modifiers follow directly. For sine row 10 the group is row 11, and the scan runs from row 12
// until a row has another parent.
bool ToneGeneratorOptions::hasEnabledSineFrequencyModifiers(int sineRow) const
{
    if (!validRow(sineRow + 1))
        return false;
    for (int row = sineRow + 2; row < modifierTargetCount && modifierTargets[row].parent == sineRow + 1; ++row) {
        if (isModifierEnabled(row))
            return true;
    }
    return false;
}

// The same scan for the amplitude group, five rows after the sine row: for sine row 10 the group
// is row 15 and its modifiers start at row 16.
bool ToneGeneratorOptions::hasEnabledSineAmplitudeModifiers(int sineRow) const
{
    if (!validRow(sineRow + 5))
        return false;
    for (int row = sineRow + 6; row < modifierTargetCount && modifierTargets[row].parent == sineRow + 5; ++row) {
        if (isModifierEnabled(row))
            return true;
    }
    return false;
}

void ToneGeneratorOptions::showModifierInClient(int row, ModifierParam::Client& client) const
{
    findModifierParam(row).showInClient(client, targetKeyOf(row));
}

// Turns a gradient's percentages into working values. With 50 to 200 percent on a sine frequency
// of 6 Hz, from is 3, to is 12 and reference is 6. For an amplitude the ends stay factors, 0.5 and
// 2, and reference is the sine's amplitude.
void ToneGeneratorOptions::gradientEffectiveRange(const GradientParam& gradient, int row, double& from,
                                                  double& to, double& reference) const
{
    from = gradient.from / 100.0;
    to = gradient.to / 100.0;
    reference = 1.0;
    const int key = targetKeyOf(row);
    // The volume has no sine wave behind it, so its ends stay plain factors with a reference of 1.
    if (key == targetVolume || !validRow(row))
        return;
    int owner = modifierTargets[row].parent;
    // The parent may be a group row without a key of its own; the sine wave is then one level
    // further up.
    if (validRow(owner) && modifierTargets[owner].targetKey == targetNone)
        owner = modifierTargets[owner].parent;
    // A gradient without a valid owner is measured against the sine wave of the pitch.
    const int sineKey = validRow(owner) ? modifierTargets[owner].targetKey : targetPitch;
    const SineWaveParam& sine = *findSineWaveParam(sineKey);
    if (isFrequencyTarget(key)) {
        reference = sine.frequency;
        from *= sine.frequency;
        to *= sine.frequency;
    } else {
        reference = sine.amplitude;
    }
}

// With no valid selection, edits go to the default node.
ResonanceNode& ToneGeneratorOptions::currentNode()
{
    ResonanceNode* node = selectedNode();
    return node ? *node : defaultNode;
}

ResonanceNode* ToneGeneratorOptions::selectedNode()
{
    // The index is checked on each call because the list can shrink under it. The pointer goes
    // stale as soon as the list is resized or replaced.
    if (selectedNodeIndex >= 0 && selectedNodeIndex < static_cast<int>(nodes.size()))
        return &nodes[selectedNodeIndex];
    return nullptr;
}

// Brings every node to the same number of filters: a node with 4 gets two default ones, and a node
// with 8 loses its last two.
void ToneGeneratorOptions::normalizeFilterCounts()
{
    defaultNode.filters.resize(filtersPerNode);
    for (ResonanceNode& node : nodes)
        node.filters.resize(filtersPerNode);
}

} // namespace Options
