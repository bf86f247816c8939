#pragma once
// StringTableQt: the string table the application uses. It holds the 565
// user-visible texts (ids 0 to 564) in the current interface language and the
// translator of user content read from settings files.
//
// Owner: the application object, which constructs it first thing and
// destroys it with itself. The constructor makes it the current table
// (StringTable::getInstance) and fills it; the destructor clears the current
// table pointer.
//
// Texts are the English source texts passed through Qt's translation lookup in
// the context "StringTableQt": with no translator installed they are English.
// retranslate() refills them after the installed translators changed; a text
// fetched earlier keeps its old value (the copies are implicitly shared).
//
// Failure handling: an id outside 0 to 564 gives an empty text (formatted
// lookups give an empty result). A formatted lookup uses the translated text
// as its printf format only when its conversions are the same, in order and
// argument type, as those of the English text; otherwise the English text is
// the format, so a faulty translation can never make the formatter read
// arguments the caller did not pass. A text whose English form is not a
// usable printf format (ids 104 and 105 hold "%1" for QString::arg) comes back
// as it stands from a formatted lookup.
//
// Threads: filled on the GUI thread; lookups read without a lock, so none may
// run during retranslate().
#include "foundation/StringTable.h"
#include "settings/UserContentTranslator.h"

#include <QObject>
#include <QString>
#include <QVector>

#include <string>

class StringTableQt : public QObject, public StringTable
{
    Q_OBJECT

public:
    StringTableQt();
    ~StringTableQt() override;
    StringTableQt(const StringTableQt&) = delete;
    StringTableQt& operator=(const StringTableQt&) = delete;

    void getStdString(StringID id, std::string& out) override;
    void formatStdString(StringID id, std::string& out, ...) override;
    // The user-content translation of `name` (UserContentTranslator::translate).
    std::string translate(const std::string& name) override;
    QString& getText(StringID id, QString& out) override;
    QString getString(StringID id) override;
    // As formatStdString, with the result in `out`.
    virtual void formatString(StringID id, QString& out, ...);
    virtual QString emptyString();
    // Empties the table and appends every source text through
    // QMetaObject::tr in the context "StringTableQt" (no comment, no count).
    void retranslate() override;

    // The translator that translate() consults; the application loads the
    // translation table file of the current language into it.
    UserContentTranslator& userContentTranslator();

    // The English source text of `id`, or null outside 0 to 564.
    static const char* sourceText(StringID id);

    // Resource path of the compiled interface catalogue for a language code
    // such as "de" or "pl" (":/translations/sonvela_de.qm"). The catalogues
    // are built into this library; calling this makes sure they are
    // registered. Whether a catalogue for the code exists is for the caller to
    // check (QFile::exists, or QTranslator::load failing).
    static QString catalogueResourcePath(const QString& languageCode);

    // Whether `text` is the German or Polish catalogue's text for the source
    // text `english` of the context "StringTableQt": a text of the program's
    // own that an earlier save stored in the language of its day (a device
    // list's entry, the description marker's default text). The catalogues
    // are loaded once, on the first call (a thread-safe static); the lookups
    // only read them.
    static bool isTranslationInAnyCatalogue(const char* english, const std::string& text);

private:
    // The printf format for text `id`: the translation when its conversions
    // match the English text's, else the English text. False when the text is
    // to be given back unformatted (an id out of range gives an empty text).
    bool formatFor(StringID id, QByteArray& format, QString& unformatted) const;

    // Which text a formatted lookup of an id formats with.
    enum class FormatSource : char
    {
        None,        // the English text is no printf format: give the text back
        English,     // the translation's conversions differ from the English ones
        Translation, // same conversions: the translation is safe to use
    };

    QVector<QString> texts;
    QVector<FormatSource> formatSources;
    UserContentTranslator translator;
};
