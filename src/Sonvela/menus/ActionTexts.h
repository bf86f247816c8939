#pragma once
// The English source texts of the commands' actions: the menu text (with its
// "&" mnemonic) and the status tip of every command that has an action, in
// identifier order. A status tip has one of three forms: a status-bar
// sentence, a line feed and a short name; the sentence alone; or none
// (null). Only the part before the line feed is ever shown. The texts are
// catalogue keys in the translation context "MainWindowBase".

struct ActionText
{
    int id;
    const char* text;
    const char* statusTip; // null: the action has an empty status tip
};

namespace ActionTexts
{
// The rows, one per command that has an action.
const ActionText* begin();
const ActionText* end();
} // namespace ActionTexts
