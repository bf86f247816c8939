#pragma once
// A reason the program gives the user (why a file was refused, what was
// noticed while opening it) that is also written to the log. It keeps its
// English pattern, a text marked with QT_TRANSLATE_NOOP in `context` that
// holds %1, %2 … for its arguments, together with the arguments: english()
// is the text for the log, shown() the same text in the interface language
// of the moment (the installed translators), so that a language switch
// between making and showing the reason is followed.
//
// Up to five arguments, put in as they are (file names, a library's own
// message); an argument may be another reason, whose text then goes in in
// the same language as the outer one. A reason made from a plain text (a
// std::string or QString converts to one) has no translation and is the
// same in both forms.
//
// Values; any thread may make and read them. shown() asks Qt's translators,
// which are installed and removed on the GUI thread.
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

class UserReason
{
public:
    UserReason() = default;
    // `context` and `pattern` are string literals (they are kept, not copied).
    UserReason(const char* context, const char* pattern, std::vector<UserReason> arguments = {});
    // A text that has no translation, shown as it is.
    UserReason(const std::string& text);
    UserReason(const QString& text);
    // A file path as an argument: whole in english() (the log), shortened to
    // about shownPathCharacters in shown(), so that a message box never
    // spreads a long path over many lines; the start and the file name stay.
    static UserReason path(const std::string& path);
    static UserReason path(const QString& path);
    static QString shortPath(const QString& path, int limit = shownPathCharacters);
    static constexpr int shownPathCharacters = 72;

    bool isEmpty() const { return !pattern && plain.isEmpty(); }
    void clear() { *this = UserReason(); }

    std::string english() const;
    QString shown() const;

private:
    QString text(bool translated) const;

    const char* context = nullptr;
    const char* pattern = nullptr;
    std::vector<UserReason> arguments;
    QString plain;
    bool isPath = false;
};
