#pragma once
// Every question, message and file choice that the scheme and profile dialogs
// and the analysis views put to the user goes through one UserPrompter, so that tests can answer in
// place of a person. The dialogs take a prompter at construction; the
// standard one (UserPrompter::standard) shows modal Qt message boxes, the Qt
// file dialogs and the scheme-name dialog. GUI thread only. A prompter is not
// owned by the dialogs that use it and must outlive them.
#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

class QWidget;

// What the scheme-name dialog is asked to show.
class LoadableFromXML;

struct SchemeNameRequest
{
    QString title;
    QString name;
    QString description;
    QString category;
    bool allowRename = false;     // offer Rename beside Copy
    bool showDescription = false; // show the description and category fields
    bool copyOnly = false;        // Copy chosen, the choice hidden
    bool offerOverwrite = false;  // "overwrite existing" shown and checked
    const LoadableFromXML* exportItem = nullptr; // offered for export, when given
};

// What the user chose; the texts as typed.
struct SchemeNameAnswer
{
    enum SaveAction
    {
        NoAction = 0,
        Rename = 1,
        Copy = 2
    };
    bool accepted = false;
    QString name;
    QString description;
    QString category;
    int saveAction = NoAction;
    bool overwrite = false; // "overwrite existing" checked
};

class UserPrompter
{
public:
    virtual ~UserPrompter();

    // Where file dialogs start: the recording folder of the engine's
    // options, else the last folder a file dialog was left in (the stored
    // "lastpath"), else the documents folder, else home.
    static QString workFolder();
    // Remembers the folder of a path the user picked, for workFolder.
    static void rememberFolderOf(const QString& path);

    // A colour chosen starting from `initial`; an invalid colour when the
    // user cancelled.
    virtual QColor askColor(QWidget* parent, const QString& title, const QColor& initial) = 0;
    // True with the chosen font (fractional point size kept) in `font`;
    // false, `font` unchanged, when the user cancelled.
    virtual bool askFont(QWidget* parent, const QString& title, QFont& font) = 0;

    // A yes/no question; true for yes.
    virtual bool askYesNo(QWidget* parent, const QString& title, const QString& question) = 0;
    virtual void inform(QWidget* parent, const QString& title, const QString& text) = 0;
    virtual void warn(QWidget* parent, const QString& title, const QString& text) = 0;
    // A path, or an empty text when the user cancelled.
    virtual QString openFileName(QWidget* parent, const QString& caption, const QString& filter) = 0;
    virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& filter) = 0;
    virtual SchemeNameAnswer askSchemeName(QWidget* parent, const SchemeNameRequest& request) = 0;

    // Answers of askYesNoCancel.
    enum Answer
    {
        Yes = 0,
        No = 1,
        Cancel = 2
    };
    // A question with Yes (the default), No and Cancel.
    virtual int askYesNoCancel(QWidget* parent, const QString& title, const QString& question);
    // A path to save to, starting at startPath, with the filters offered
    // (one per entry) and one of them preselected; empty when cancelled.
    // `chosenFilter` (when given) receives the filter the user left chosen.
    virtual QString saveFileNameAs(QWidget* parent, const QString& caption, const QString& startPath,
                                 const QStringList& filters, const QString& selectedFilter,
                                 QString* chosenFilter = nullptr);
    // A notice with Ok and Cancel; true for Ok.
    virtual bool askOkCancel(QWidget* parent, const QString& title, const QString& text);
    // A warning with Retry (the default) and Cancel; true for Retry.
    virtual bool askRetryCancel(QWidget* parent, const QString& title, const QString& text);
    // An existing folder (folders only), starting at startFolder; empty
    // when the user cancelled.
    virtual QString chooseFolder(QWidget* parent, const QString& caption, const QString& startFolder);

    // Answers of askKeepLoadCancel.
    enum KeepLoadAnswer
    {
        KeepCurrent = 0,
        LoadFromProfile = 1,
        CancelLoad = 2
    };
    // A question whether to keep what the user has or take what a profile
    // brings: the keep button (reject role), the load button (accept role)
    // and Cancel.
    virtual int askKeepLoadCancel(QWidget* parent, const QString& text, const QString& informativeText,
                                  const QString& keepText, const QString& loadText);

    // Answers of askChoiceOrCancel.
    enum Choice
    {
        FirstChoice = 0,
        SecondChoice = 1,
        CancelChoice = 2
    };
    // A warning that offers two ways on (buttons with the given texts, the
    // second the default) and Cancel (also Escape and closing the box).
    virtual int askChoiceOrCancel(QWidget* parent, const QString& title, const QString& text,
                                  const QString& firstText, const QString& secondText);

    // The prompter that asks the user with modal dialogs.
    static UserPrompter& standard();
    // The scheme-name dialog the standard prompter runs (the application's,
    // installed at start-up); without one it answers "cancelled".
    using SchemeNameDialog = SchemeNameAnswer (*)(QWidget* parent, const SchemeNameRequest& request);
    static void setSchemeNameDialog(SchemeNameDialog dialog);
};

// The notice of a command that is not there yet: an information box titled
// with the product name, "This feature is not yet implemented.".
void showNotImplementedMessage(QWidget* parent, UserPrompter& prompter = UserPrompter::standard());
