/*
 * Puts questions, messages and file choices to the user through modal Qt dialogs. The base class
 * implements the calls that need no stored folder, and StandardUserPrompter adds the rest. Its
 * open and save calls start in workFolder and pass the result to rememberFolderOf, so the stored
 * "lastpath" links one file dialog to the next. The scheme-name dialog is reached through a
 * function pointer that has to be installed before askSchemeName can show anything.
 */
#include "widgets/UserPrompter.h"

#include "engine/AppEngine.h"
#include "foundation/StandardLocations.h"
#include "settings/VarnikGraphOptions.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QSettings>
#include <QMessageBox>
#include <QPushButton>

namespace
{
// Shared by the whole program and null until setSchemeNameDialog installs a function;
// askSchemeName tests it on each call.
UserPrompter::SchemeNameDialog schemeNameDialog = nullptr;
}

UserPrompter::~UserPrompter() = default;

QString UserPrompter::workFolder()
{
    AppEngine* engine = AppEngine::instance();
    // Without an engine, or with one that has no implementation yet, the recording folder is
    // passed on as an empty text.
    const QString recording = engine && engine->hasImplementation()
                                  ? QString::fromStdString(engine->getOptions().defaultRecordingFolder)
                                  : QString();
    return getUserWorkFolder(recording, QSettings().value(QStringLiteral("lastpath")).toString());
}

void UserPrompter::rememberFolderOf(const QString& path)
{
    // A cancelled dialog returns an empty path, which must not replace the stored folder. For
    // "/a/b/song.wav" the value stored is "/a/b".
    if (!path.isEmpty())
        QSettings().setValue(QStringLiteral("lastpath"), QFileInfo(path).absolutePath());
}

void UserPrompter::setSchemeNameDialog(SchemeNameDialog dialog)
{
    schemeNameDialog = dialog;
}

int UserPrompter::askYesNoCancel(QWidget* parent, const QString& title, const QString& question)
{
    const QMessageBox::StandardButton answer =
        QMessageBox::question(parent, title, question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                              QMessageBox::Yes);
    if (answer == QMessageBox::Yes)
        return Yes;
    // Whatever is neither Yes nor No counts as Cancel, including Escape and closing the box.
    return answer == QMessageBox::No ? No : Cancel;
}

QString UserPrompter::saveFileNameAs(QWidget* parent, const QString& caption, const QString& startPath,
                                   const QStringList& filters, const QString& selectedFilter,
                                   QString* chosenFilter)
{
    // Goes in as the preselected filter and comes out as the one the user left chosen. The filters
    // are joined with ";;", the separator Qt expects. The folder is not remembered here, since the
    // caller supplies the start path.
    QString chosen = selectedFilter;
    const QString path =
        QFileDialog::getSaveFileName(parent, caption, startPath, filters.join(QStringLiteral(";;")), &chosen);
    if (chosenFilter)
        *chosenFilter = chosen;
    return path;
}

bool UserPrompter::askOkCancel(QWidget* parent, const QString& title, const QString& text)
{
    return QMessageBox::information(parent, title, text, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok)
           == QMessageBox::Ok;
}

bool UserPrompter::askRetryCancel(QWidget* parent, const QString& title, const QString& text)
{
    const QMessageBox::StandardButton answer = QMessageBox::warning(
        parent, title, text, QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Retry);
    return answer == QMessageBox::Retry;
}

QString UserPrompter::chooseFolder(QWidget* parent, const QString& caption, const QString& startFolder)
{
    return QFileDialog::getExistingDirectory(parent, caption, startFolder, QFileDialog::ShowDirsOnly);
}

int UserPrompter::askKeepLoadCancel(QWidget* parent, const QString& text, const QString& informativeText,
                                    const QString& keepText, const QString& loadText)
{
    // The answer is found by comparing clickedButton with the button pointers, because exec's
    // return value does not identify custom buttons. The box owns the buttons, so the pointers
    // hold only while it lives.
    QMessageBox box(parent);
    box.setIcon(QMessageBox::Question);
    box.setText(text);
    box.setInformativeText(informativeText);
    QPushButton* keep = box.addButton(keepText, QMessageBox::RejectRole);
    QPushButton* load = box.addButton(loadText, QMessageBox::AcceptRole);
    // With a Cancel button present Qt gives it the Escape key, although the keep button has the
    // reject role too.
    box.addButton(QMessageBox::Cancel);
    box.exec();
    if (box.clickedButton() == keep)
        return KeepCurrent;
    if (box.clickedButton() == load)
        return LoadFromProfile;
    return CancelLoad;
}

int UserPrompter::askChoiceOrCancel(QWidget* parent, const QString& title, const QString& text,
                                    const QString& firstText, const QString& secondText)
{
    QMessageBox box(parent);
    box.setIcon(QMessageBox::Warning);
    box.setWindowTitle(title);
    box.setText(text);
    QPushButton* first = box.addButton(firstText, QMessageBox::AcceptRole);
    QPushButton* second = box.addButton(secondText, QMessageBox::ActionRole);
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    // Enter takes the second choice even though the first has the accept role.
    box.setDefaultButton(second);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == first)
        return FirstChoice;
    if (box.clickedButton() == second)
        return SecondChoice;
    return CancelChoice;
}

namespace
{
class StandardUserPrompter : public UserPrompter
{
public:
    QColor askColor(QWidget* parent, const QString& title, const QColor& initial) override
    {
        return QColorDialog::getColor(initial, parent, title);
    }

    bool askFont(QWidget* parent, const QString& title, QFont& font) override
    {
        bool accepted = false;
        // The result goes into a local first, and the caller's font is written only after
        // acceptance.
        const QFont chosen = QFontDialog::getFont(&accepted, font, parent, title);
        if (accepted)
            font = chosen;
        return accepted;
    }

    bool askYesNo(QWidget* parent, const QString& title, const QString& question) override
    {
        return QMessageBox::question(parent, title, question, QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No)
               == QMessageBox::Yes;
    }

    void inform(QWidget* parent, const QString& title, const QString& text) override
    {
        QMessageBox::information(parent, title, text, QMessageBox::Ok);
    }

    void warn(QWidget* parent, const QString& title, const QString& text) override
    {
        QMessageBox::warning(parent, title, text, QMessageBox::Ok);
    }

    QString openFileName(QWidget* parent, const QString& caption, const QString& filter) override
    {
        const QString chosen = QFileDialog::getOpenFileName(parent, caption, workFolder(), filter);
        // Called for a cancelled dialog as well; the empty path is ignored there.
        rememberFolderOf(chosen);
        return chosen;
    }

    QString saveFileName(QWidget* parent, const QString& caption, const QString& filter) override
    {
        const QString chosen = QFileDialog::getSaveFileName(parent, caption, workFolder(), filter);
        rememberFolderOf(chosen);
        return chosen;
    }

    SchemeNameAnswer askSchemeName(QWidget* parent, const SchemeNameRequest& request) override;
};
} // namespace

UserPrompter& UserPrompter::standard()
{
    // Built on the first call and kept until the program exits, so dialogs can hold the reference
    // for their whole life.
    static StandardUserPrompter prompter;
    return prompter;
}

SchemeNameAnswer StandardUserPrompter::askSchemeName(QWidget* parent, const SchemeNameRequest& request)
{
    if (schemeNameDialog)
        return schemeNameDialog(parent, request);
    // A default answer has accepted false and saveAction NoAction, which callers read as a
    // cancelled dialog.
    return SchemeNameAnswer();
}

void showNotImplementedMessage(QWidget* parent, UserPrompter& prompter)
{
    // Goes through the given prompter, so a test's prompter receives the notice instead of a box
    // opening. The text is looked up under the "MainWindow" translation context.
    prompter.inform(parent, QStringLiteral("Sonvela"),
                    QCoreApplication::translate("MainWindow", "This feature is not yet implemented."));
}
