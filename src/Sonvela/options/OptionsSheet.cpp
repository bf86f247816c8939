/*
 * Builds a settings dialog from a table of page rows, shows one page at a time and applies the
 * pages when it closes. Each page made gets the same index in the stack, the page list and the
 * title list, and a map leads from page id to that index. Construction creates and links the pages
 * with change tracking off, then turns it on. closeEvent applies the pages and stores the
 * geometry; the destructor records the last page, saves the settings and deletes the pages. Pages
 * that deal with devices hear of each other's changes through listeners collected during
 * construction.
 */
#include "options/OptionsSheet.h"

#include "devices/DeviceOptionsManager.h"
#include "engine/AppEngine.h"
#include "input/CursorManager.h"
#include "options/OSXHelpButton.h"
#include "options/OptionsPage.h"
#include "options/OptionsSelectorWnd.h"
#include "options/OptionsSheetServices.h"
#include "platform/WindowAnimation.h"
#include "settings/VarnikGraphOptions.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace
{
const char* const optionsSheetSettingsGroup = "optionsDialog";
const char* const optionsSheetGeometryKey = "geometry";

// The engine has to outlive every sheet, since the destructor still writes to its options record.
AppEngine& optionsSheetEngine()
{
    return *AppEngine::instance();
}
} // namespace

// Code 0 means the page stored last, 12 and 14 lead to the pages with ids 11 and 4, and other
// codes are page ids themselves. An id without a page gives row 0, and so does a stored row 9 in a
// sheet of five pages.
int OptionsSheet::startRowFor(int startCode, const QMap<int, int>& pageRows, int rowCount, int lastPage)
{
    int row = 0;
    if (startCode == 0)
        row = lastPage;
    else if (startCode == 12)
        row = pageRows.value(11, 0);
    else if (startCode == 14)
        row = pageRows.value(4, 0);
    else
        row = pageRows.value(startCode, 0);
    // A stored row from a settings file may name no page: the list would be
    // left without a selection.
    if (row < 0 || row >= rowCount)
        row = 0;
    return row;
}

OptionsSheet::OptionsSheet(const QString& title, QWidget* parent, int startCode, OptionsSheetServices& services,
                           const OptionsPageTable& pageTable)
    : QDialog(parent)
    , sheetServices(services)
    , table(pageTable)
{
    deviceOptions = &optionsSheetEngine().getDeviceOptions();
    CursorManager::setCursor(0);
    pageStack = new QStackedWidget(this);
    setWindowTitle(title);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    optionsSheetEngine().storeRuntimeSettings();
    createPages(startCode);
    // Linking runs while tracking is still off, so controls it changes do not start an apply.
    if (table.linkPages)
        table.linkPages(*this);
    for (OptionsPage* page : pages)
        if (page)
            page->setTrackChanges(true);
    clearDefaultButtons();
    resize(minimumSize());
}

OptionsSheet::~OptionsSheet()
{
    // Read before the pages go, because deleting a page takes it out of the stack and changes the
    // current index.
    optionsSheetEngine().getOptions().lastOptionsPage = pageStack->currentIndex();
    sheetServices.saveUserSettings();
    // Pages go in the table's order; a page destructor may still write into
    // the options record (it reaches the file with the next save).
    std::vector<int> order = table.deletionOrder;
    // Ids the deletion order does not name follow in table order: with rows 1, 2, 4 and the order
    // 4, 2 the pages go as 4, 2, 1.
    for (const OptionsPageRow& row : table.rows)
        if (std::find(order.begin(), order.end(), row.id) == order.end())
            order.push_back(row.id);
    // An id for which no page was made yields null, and deleting null does nothing.
    for (int id : order)
        delete page(id);
    deviceListeners.clear();
}

void OptionsSheet::createPages(int startCode)
{
    selectorWnd = new OptionsSelectorWnd(this);
    connect(selectorWnd, &QListWidget::currentRowChanged, pageStack, &QStackedWidget::setCurrentIndex);
    for (const OptionsPageRow& row : table.rows)
        addPage(row);
    for (std::size_t i = 0; i < table.rows.size(); ++i)
        if (table.rows[i].deviceListener && pages.value(static_cast<int>(i)))
            if (DeviceOptionsDialogListener* listener = table.rows[i].deviceListener(pages[static_cast<int>(i)]))
                deviceListeners.push_back(listener);

    // Needs all pages in the stack, since their number limits the valid rows.
    const int startRow = startRowFor(startCode, pageRows, pageStack->count(), optionsSheetEngine().getOptions().lastOptionsPage);
    if (table.afterStart)
        table.afterStart(*this, startCode);
    pageStack->setCurrentIndex(startRow);
    // The items must exist before setCurrentRow can select one.
    selectorWnd->setEntries(pageEntries);
    selectorWnd->setCurrentRow(startRow);

    auto* pagesRow = new QHBoxLayout;
    pagesRow->addWidget(selectorWnd);
    pagesRow->addWidget(pageStack);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    auto* help = new OSXHelpButton;
    help->setObjectName(QStringLiteral("helpButton"));
    buttonRow->addWidget(help);
    connect(help, &QToolButton::clicked, this, &OptionsSheet::OnShowHelp);
    auto* layout = new QVBoxLayout;
    layout->addLayout(pagesRow);
    layout->addLayout(buttonRow);
    // Installing the layout also makes the sheet the parent of the help button, which was created
    // without one.
    setLayout(layout);
    setSizeGripEnabled(true);
}

// A row whose maker is empty or returns null leaves no trace in the stack, the map or the lists,
// which keeps their indices equal. The title is copied once, so a page must have set its window
// title by the time its maker returns.
void OptionsSheet::addPage(const OptionsPageRow& row)
{
    const int index = pageStack->count();
    OptionsPage* made = row.make ? row.make(*this) : nullptr;
    if (!made)
        return;
    pageRows.insert(row.id, index);
    pageStack->addWidget(made);
    pages.append(made);
    pageEntries.append({row.icon, row.highlightedIcon, made->windowTitle()});
}

void OptionsSheet::clearDefaultButtons()
{
    // Return must not press a page's push button.
    for (QPushButton* button : findChildren<QPushButton*>())
    {
        // Clearing the default alone would not last: a push button in a dialog is auto-default and
        // becomes the default again when it gets the focus.
        button->setAutoDefault(false);
        button->setDefault(false);
    }
}

// Returns null for an id that is not in the table or whose row made no page; callers must allow
// for that.
OptionsPage* OptionsSheet::page(int id) const
{
    const int row = pageRows.value(id, -1);
    if (row < 0 || row >= pages.size())
        return nullptr;
    return pages[row];
}

int OptionsSheet::currentRow() const
{
    return pageStack->currentIndex();
}

void OptionsSheet::applyDeviceOptions(bool commitInput, const QString& recordingFolder)
{
    // An empty folder means no change, so the one already set stays.
    if (!recordingFolder.isEmpty())
        deviceOptions->setRecordingTempFolder(recordingFolder.toUtf8().constData());
    // The state is read before the input settings are applied and set again afterwards, even when
    // commitInput is false.
    AppEngineState* state = optionsSheetEngine().getCurrentState();
    if (commitInput)
        optionsSheetEngine().applyInputSettings(*deviceOptions);
    optionsSheetEngine().setState(state);
}

void OptionsSheet::notifyDeviceOptionsChanged(DeviceOptionsDialogListener* sender)
{
    for (DeviceOptionsDialogListener* listener : deviceListeners)
        if (listener && listener != sender)
            listener->onDeviceOptionsChanged();
}

void OptionsSheet::devicesChanged(bool, int)
{
    for (DeviceOptionsDialogListener* listener : deviceListeners)
        if (listener)
            listener->onPreliminaryChangeDeviceNumber();
}

void OptionsSheet::reject()
{
    // QDialog's reject hides the sheet without a close event: a pending
    // page edit would be lost and no geometry stored.
    close();
}

void OptionsSheet::OnShowHelp()
{
    const int row = pageStack->currentIndex();
    if (row < 0 || row >= pageStack->count())
        return;
    for (const OptionsPageRow& pageRow : table.rows)
    {
        // Finds the table row behind the current stack index. Rows without a page give -1 and
        // cannot match.
        if (pageRows.value(pageRow.id, -1) != row)
            continue;
        // A topic function takes precedence over the fixed topic and is given the page itself. A
        // topic "audio" opens "audio.html".
        const QString topic = pageRow.helpTopicOf ? pageRow.helpTopicOf(page(pageRow.id)) : pageRow.helpTopic;
        sheetServices.openHelpTopic(topic + QStringLiteral(".html"));
        return;
    }
}

void OptionsSheet::showEvent(QShowEvent*)
{
    disableWindowAnimation(this);
    // Repeated on showing, to catch push buttons added since construction.
    clearDefaultButtons();
    QSettings settings(QCoreApplication::organizationName(), QCoreApplication::applicationName());
    settings.beginGroup(optionsSheetSettingsGroup);
    // The size is restored before the sheet is centred, because the centring uses it.
    if (settings.contains(optionsSheetGeometryKey))
        restoreGeometry(settings.value(optionsSheetGeometryKey, saveGeometry()).toByteArray());
    // The sheet opens over the window the user works in, at the size it was
    // left at: a stored place (or none, without a window manager) would put
    // it in a screen corner.
    if (QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr) {
        // move() places the outer frame, so the frame rectangle is the one to centre: a 400 x 300
        // frame over an owner centred at (500, 400) goes to about (300, 250).
        QRect placed = frameGeometry();
        placed.moveCenter(owner->frameGeometry().center());
        move(placed.topLeft());
    }
}

void OptionsSheet::closeEvent(QCloseEvent* event)
{
    // Taking the focus away lets a field that commits on losing it do so before its page is
    // applied.
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
    for (int i = 0; i < pageStack->count(); ++i)
    {
        auto* page = qobject_cast<OptionsPage*>(pageStack->widget(i));
        if (!page)
            continue;
        // Pages are asked and applied one by one. If the third refuses, the first two are already
        // applied, the rest are not, and the sheet stays open without storing its geometry.
        if (!page->OnKillActive())
        {
            event->ignore();
            return;
        }
        page->OnOK();
    }
    QSettings settings(QCoreApplication::organizationName(), QCoreApplication::applicationName());
    settings.beginGroup(optionsSheetSettingsGroup);
    settings.setValue(optionsSheetGeometryKey, saveGeometry());
    event->accept();
}

void showOptionsSheet(QWidget* mainWindow, int startCode, OptionsSheetServices& services,
                      const std::function<int(QDialog&)>& run)
{
    optionsSheetEngine().storeRuntimeSettings();
    auto* sheet = new OptionsSheet(QCoreApplication::translate("MainWindow", "Preferences"), mainWindow, startCode,
                                   services);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    // Closing may delete the sheet before the runner or exec() returns; the guarded pointer is
    // null then, and the delete at the end does nothing.
    const QPointer<OptionsSheet> guard(sheet);
    if (run)
        run(*sheet);
    else
        sheet->exec();
    // A runner that returned while the sheet is still open (or only queued
    // for deletion) leaves it no longer than its services.
    delete guard.data();
}
