#pragma once
// One change the user can undo: the edit commands on the block list, the
// record and insert commands and the overtone-slider commands derive from it.
//
// A command is owned by the CommandHistory of its file from the moment it is
// handed to CommandHistory::execute. execute runs the first time and on every
// redo; it reports whether the change took effect (only commands whose work
// can fail or be cancelled override it; the base applies and succeeds).
// undo reverses apply exactly once per apply. The history calls all of these
// on the GUI thread; a command takes the locks its own work needs.
#include <cstdint>
#include <map>
#include <string>

class Command
{
public:
    // Provisional (negative) marker id to the id the marker list gave it.
    using MarkerIdMap = std::map<int64_t, int64_t>;

    Command() = default;
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;
    virtual ~Command();

    // Performs the command; true when it took effect. The base calls apply.
    virtual bool execute();
    // The do step, for the first run and every redo.
    virtual void apply() = 0;
    // Reverses apply.
    virtual void undo() = 0;
    // The text of the undo and redo menus; empty in the base.
    virtual std::string description() const;
    // The text for the log; the description in the base.
    virtual std::string parameterText() const;
    // Sets the owner of every marker reference the command keeps and
    // replaces a provisional id found in the map by its final id. The base
    // keeps no references.
    virtual void updateMarkerReferences(const MarkerIdMap& idMap, void* owner);
};
