#pragma once
// Two instances of the program share one user settings file. Each writes the
// whole file when it saves; without care, the one that saves last puts back
// every value it read at its start and so undoes what the other changed
// meanwhile. mergeSettingsText takes three texts of that file: `base`, what
// this instance read (or last wrote itself), `mine`, what it would write now,
// and `theirs`, what the file holds now; it answers `mine` with every value
// this instance left as it was in `base` taken from `theirs`. Values are the
// attributes and the texts of elements; elements are matched by name and
// their "name" attribute (scheme lists), else by name and position. What
// this instance changed wins. A text that does not parse counts as absent:
// then `mine` is the answer. GUI thread or any one thread; pure text work.
#include <string>

std::string mergeSettingsText(const std::string& base, const std::string& mine, const std::string& theirs);
