#pragma once
// Asks where to write the MIDI file of the current overtone sliders and which
// parts to write. The save chooser opens as soon as the dialog runs;
// cancelling that first chooser ends the export (Rejected), while cancelling
// a later one opened with "..." keeps the chosen path and the dialog. Save
// stores the two choices in "midiExport" and "midiExportRoundToPianoNotes";
// Cancel stores nothing. The export itself is the caller's (exportFor runs
// the whole command). The options record and the prompter are not owned.
// GUI thread only.
#include <QDialog>
#include <QString>

class FileSession;
class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLineEdit;
class QToolButton;
class UserPrompter;

namespace Options
{
class VarnikGraphOptions;
}

class ExportMidiFileDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ExportMidiFileDialog(Options::VarnikGraphOptions& options, UserPrompter* prompter = nullptr,
                                  QWidget* parent = nullptr);

    // The analysis view's command: the dialog, then on Accepted the
    // session's export; a failure is shown in an "Error" box with the reason.
    // True when a file was written.
    static bool exportFor(FileSession& session, UserPrompter* prompter = nullptr);
    // After a run: writes the file and reports a failure. True when written.
    static bool writeChosenFile(FileSession& session, const QString& path, UserPrompter& prompter, QWidget* parent);

    // The chosen path with '/' separators.
    QString getFileName() const;

    QLineEdit* fileNameEdit() const { return m_fileNameEdit; }
    QToolButton* browseButton() const { return m_fileNameBrowse; }
    QComboBox* optionsList() const { return m_optionsList; }
    QCheckBox* roundToPianoNotesButton() const { return m_roundToPianoNotesButton; }
    QDialogButtonBox* buttons() const { return m_buttonBox; }

public slots:
    void OnBnClickedSelectFile();
    void OnFileNameOK();

private:
    Options::VarnikGraphOptions& m_options;
    UserPrompter& m_prompter;
    int m_exportMode;
    bool m_chosenOnce = false;
    QLineEdit* m_fileNameEdit;
    QToolButton* m_fileNameBrowse;
    QComboBox* m_optionsList;
    QCheckBox* m_roundToPianoNotesButton;
    QDialogButtonBox* m_buttonBox;
};
