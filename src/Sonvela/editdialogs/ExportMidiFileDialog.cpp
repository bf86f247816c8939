/*
 * Lets the user pick a path and two MIDI options, then has the session write the file. exportFor()
 * drives the whole command: it runs the dialog, and on Accepted passes the chosen path to
 * writeChosenFile(), which reports a failure through the prompter. Inside the dialog a queued call
 * opens the save chooser first, and its answer either fills the read-only path field or ends the
 * dialog. The options record supplies the initial choices and receives the new ones when the
 * dialog is accepted.
 */
#include "editdialogs/ExportMidiFileDialog.h"

#include "widgets/UserPrompter.h"
#include "engine/FileSession.h"
#include "foundation/Log.h"
#include "settings/VarnikGraphOptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

// The dialog keeps references to the options and the prompter, so both must outlive it; a null
// prompter selects the standard one.
ExportMidiFileDialog::ExportMidiFileDialog(Options::VarnikGraphOptions& options, UserPrompter* prompter,
                                           QWidget* parent)
    : QDialog(parent), m_options(options), m_prompter(prompter ? *prompter : UserPrompter::standard()),
      m_exportMode(options.midiExport)
{
    setObjectName(QStringLiteral("ExportMidiFileDialog"));
    setWindowTitle(tr("Export Midi File"));
    resize(479, 129);
    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    auto* gridLayout = new QGridLayout();
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setHorizontalSpacing(5);
    gridLayout->setVerticalSpacing(10);
    auto* label = new QLabel(tr("File name:"), this);
    label->setObjectName(QStringLiteral("label"));
    gridLayout->addWidget(label, 0, 0);
    m_fileNameEdit = new QLineEdit(this);
    m_fileNameEdit->setObjectName(QStringLiteral("fileNameEdit"));
    m_fileNameEdit->setReadOnly(true);
    gridLayout->addWidget(m_fileNameEdit, 0, 1);
    m_fileNameBrowse = new QToolButton(this);
    m_fileNameBrowse->setObjectName(QStringLiteral("fileNameBrowse"));
    m_fileNameBrowse->setText(QStringLiteral("..."));
    gridLayout->addWidget(m_fileNameBrowse, 0, 2);
    auto* label2 = new QLabel(tr("MIDI Export:"), this);
    label2->setObjectName(QStringLiteral("label_2"));
    gridLayout->addWidget(label2, 1, 0);
    m_optionsList = new QComboBox(this);
    m_optionsList->setObjectName(QStringLiteral("m_optionsList"));
    // An entry's index is the value stored in midiExport, 0 for the fundamental alone and 1 with
    // overtones, so reordering the entries would change the meaning of stored settings.
    m_optionsList->addItem(tr("Only fundamental pitch"));
    m_optionsList->addItem(tr("Fundamental and overtones"));
    gridLayout->addWidget(m_optionsList, 1, 1);
    gridLayout->addItem(new QSpacerItem(68, 20, QSizePolicy::Preferred, QSizePolicy::Minimum), 2, 0);
    m_roundToPianoNotesButton = new QCheckBox(tr("Adjust pitch to nearest piano note"), this);
    m_roundToPianoNotesButton->setObjectName(QStringLiteral("m_roundToPianoNotesButton"));
    gridLayout->addWidget(m_roundToPianoNotesButton, 2, 1);
    verticalLayout->addLayout(gridLayout);
    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    verticalLayout->addWidget(m_buttonBox);
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    connect(m_fileNameBrowse, &QToolButton::clicked, this, &ExportMidiFileDialog::OnBnClickedSelectFile);
    // The chooser waits for the event loop, so that cancelling it rejects a dialog that is already
    // running; a reject() before exec() would not end it.
    QTimer::singleShot(0, this, &ExportMidiFileDialog::OnBnClickedSelectFile);

    // The read-only path reads as part of the dialog.
    QPalette palette = m_fileNameEdit->palette();
    // Each of the three colour groups is set, or the field would fall back to its usual background
    // when the window loses focus or the field is disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setBrush(group, QPalette::Base, QBrush(palette.color(group, QPalette::Window)));
    m_fileNameEdit->setPalette(palette);

    m_optionsList->setCurrentIndex(m_exportMode);
    m_roundToPianoNotesButton->setChecked(options.midiExportRoundToPianoNotes);
    // QDialog emits accepted before exec() returns, so both choices are already in the options
    // when exportFor() starts the session's export.
    connect(this, &QDialog::accepted, this, &ExportMidiFileDialog::OnFileNameOK);
}

QString ExportMidiFileDialog::getFileName() const
{
    return QDir::fromNativeSeparators(m_fileNameEdit->text());
}

void ExportMidiFileDialog::OnBnClickedSelectFile()
{
    // The current path is passed as the starting point, so a later chooser begins from the earlier
    // choice. The filter text is split at ";;", which a translation must therefore keep.
    const QString chosen =
        m_prompter.saveFileNameAs(this, tr("Save"), m_fileNameEdit->text(),
                                  tr("MIDI Files (*.mid);;All Files (*.*)").split(QStringLiteral(";;")), QString());
    if (!chosen.isEmpty()) {
        m_fileNameEdit->setText(QDir::toNativeSeparators(chosen));
        m_chosenOnce = true;
        return;
    }
    // Only the chooser that opens with the dialog ends the export; a later
    // one leaves the chosen path as it was.
    if (!m_chosenOnce)
        reject();
}

void ExportMidiFileDialog::OnFileNameOK()
{
    m_options.setMidiExport(m_optionsList->currentIndex());
    m_options.midiExportRoundToPianoNotes = m_roundToPianoNotesButton->isChecked();
}

bool ExportMidiFileDialog::writeChosenFile(FileSession& session, const QString& path, UserPrompter& prompter,
                                           QWidget* parent)
{
    QString reason;
    // The path goes to the session as UTF-8 bytes, whatever the platform's local 8-bit encoding
    // is.
    if (!session.exportMidiFile(path.toUtf8().toStdString(), &reason)) {
        prompter.warn(parent, QCoreApplication::translate("VuvidizeZidavEzez", "Error"), reason);
        return false;
    }
    Logger::logf(Logger::Message, "Exported MIDI file %s", path.toUtf8().constData());
    return true;
}

bool ExportMidiFileDialog::exportFor(FileSession& session, UserPrompter* prompter)
{
    Options::VarnikGraphOptions* options = session.getOptions();
    // Without an options record there is nothing to fill the dialog from, so the command ends with
    // no dialog and no message.
    if (!options)
        return false;
    UserPrompter& asker = prompter ? *prompter : UserPrompter::standard();
    // The dialog gets the same prompter that later shows the export error, so one replacement
    // prompter answers for the whole command.
    ExportMidiFileDialog dialog(*options, &asker);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    return writeChosenFile(session, dialog.getFileName(), asker, nullptr);
}
