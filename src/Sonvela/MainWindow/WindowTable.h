#pragma once
// The translated names of the program's window kinds and panes, by position
// (0 "Piano" ... 17 "Scales"); the class gives the names their translation
// context. The names are translated once, on the first call, with the
// language active then. GUI thread only.
#include <QObject>
#include <QString>

#include <cstdint>

class WindowTable : public QObject
{
    Q_OBJECT
public:
    WindowTable() = default;

    static constexpr std::uint32_t windowCount = 18;
    // Empty for a position outside the table.
    static QString getWindowName(std::uint32_t index);
};
