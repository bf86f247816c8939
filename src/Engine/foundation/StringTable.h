#pragma once
// The interface to the process-wide table of user-visible texts, looked up by
// numeric id. Code that shows or logs a composed text asks getInstance() at
// the moment of use and calls one operation; nobody keeps the pointer.
//
// Every implementation becomes the current table when it is constructed and
// clears the current-table pointer when it is destroyed (whether or not it is
// still the current one). The application object owns the one real table;
// getInstance() is null before it is made and after it is gone. The pointer is
// set and cleared on the GUI thread and may be read from any thread.
//
// Ids run from 0 to stringIdCount - 1; a formatted lookup's arguments must
// match the printf conversions of its text. What an implementation does with
// an id outside that range is its own choice, but it must not read outside its
// table.
#include <string>

#include <QString>

class StringTable
{
public:
    // The position of a text in the table, counted from 0. Callers use plain
    // numbers; the enumeration names none.
    enum StringID : int {};

    static constexpr int stringIdCount = 565;

    static StringTable* getInstance();
    // Text `id` of the current table; empty when there is no table.
    static QString currentString(int id);
    // The current table's user-content translation of `text`; `text` itself
    // when it is empty or there is no table.
    static std::string translateUserContent(const std::string& text);

    // Replaces `out` with text `id` in UTF-8.
    virtual void getStdString(StringID id, std::string& out) = 0;
    // Formats the variable arguments with text `id` as a printf-style format
    // and replaces `out` with the result in UTF-8.
    virtual void formatStdString(StringID id, std::string& out, ...) = 0;
    // The user-content translation of `name`.
    virtual std::string translate(const std::string& name) = 0;
    // Assigns text `id` to `out` (a shared copy) and returns `out`.
    virtual QString& getText(StringID id, QString& out) = 0;
    // A shared copy of text `id`.
    virtual QString getString(StringID id) = 0;
    // Refills the table in the current interface language.
    virtual void retranslate() = 0;

protected:
    StringTable();
    // Not virtual and not public: a table is never deleted through this
    // interface, only by its owner through its own type.
    ~StringTable();
    StringTable(const StringTable&) = delete;
    StringTable& operator=(const StringTable&) = delete;
};
