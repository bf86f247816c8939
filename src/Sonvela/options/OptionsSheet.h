#pragma once
// The modal "Preferences" sheet: a page list on the left, the pages in a
// stack on the right, a round help button below. It has no OK, Apply or
// Cancel button: every page applies itself live (OptionsPage), and every way
// of closing (the window's close button, Escape, close()) runs the one close
// sequence: focus cleared, each page in row order asked OnKillActive and on
// true applied with OnOK (a refusing page keeps the sheet open), the geometry
// stored in QSettings "optionsDialog"/"geometry". Showing restores it.
//
// The sheet builds its pages from a page table (id, maker, icons, help topic,
// device listener) and opens on a start code: 0 the row stored in the options
// record's lastOptionsPage, 12 the row of page 11, 14 that of page 4, any
// other code the row of that page id; a code or stored row that names no page
// opens row 0. Device pages edit the engine's own device options through the
// sheet's DeviceOptionsDialogParent side; the engine's device-change notice
// goes to the registered device listeners in registration order.
//
// Destruction stores the current row in lastOptionsPage, writes the user
// settings file and then deletes the pages in the table's deletion order.
// Needs the process-wide AppEngine with its implementation. GUI thread only.
#include "devices/DeviceChangeListener.h"
#include "options/DeviceOptionsDialog.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class OptionsPage;
class OptionsSelectorWnd;
class OptionsSheet;
class OptionsSheetServices;
class QStackedWidget;

// One row of the page list: icons are resource paths, the title is the
// page's window title.
struct OptionsPageEntry
{
    QString icon;
    QString highlightedIcon;
    QString title;

    bool operator==(const OptionsPageEntry& other) const
    {
        return icon == other.icon && highlightedIcon == other.highlightedIcon && title == other.title;
    }
};

struct OptionsPageRow
{
    int id = 0;
    // Builds the page; device pages take sheet.deviceParent(), the others
    // the sheet as parent widget.
    std::function<OptionsPage*(OptionsSheet& sheet)> make;
    QString icon;
    QString highlightedIcon;
    QString helpTopic;
    // A topic that depends on the page's state (null: helpTopic).
    std::function<QString(OptionsPage* page)> helpTopicOf;
    // The device listener this page brings (null: none).
    std::function<DeviceOptionsDialogListener*(OptionsPage* page)> deviceListener;
};

struct OptionsPageTable
{
    std::vector<OptionsPageRow> rows;
    // Page ids in the order the destructor deletes the pages; pages not
    // named go after them in row order.
    std::vector<int> deletionOrder;
    // Links between pages, made once all pages exist.
    std::function<void(OptionsSheet& sheet)> linkPages;
    // Run after the start row is chosen (start code 12's extra step).
    std::function<void(OptionsSheet& sheet, int startCode)> afterStart;
};

class OptionsSheet : public QDialog, public DeviceOptionsDialogParent, public DeviceChangeListener
{
    Q_OBJECT
public:
    // The application's table of pages (the pages built so far).
    static OptionsPageTable standardPages();
    // The row a start code opens, given the page rows and the stored
    // lastOptionsPage: see the class comment.
    static int startRowFor(int startCode, const QMap<int, int>& pageRows, int rowCount, int lastPage);

    OptionsSheet(const QString& title, QWidget* parent, int startCode, OptionsSheetServices& services,
                 const OptionsPageTable& table = standardPages());
    ~OptionsSheet() override;

    OptionsSheetServices& services() const { return sheetServices; }
    DeviceOptionsDialogParent* deviceParent() { return this; }

    // The page of that id, or null.
    OptionsPage* page(int id) const;
    int rowOfPage(int id) const { return pageRows.value(id, -1); }
    int currentRow() const;
    int pageCount() const { return pages.size(); }
    OptionsSelectorWnd* selector() const { return selectorWnd; }
    QStackedWidget* stack() const { return pageStack; }
    const QList<OptionsPageEntry>& entries() const { return pageEntries; }

    // DeviceOptionsDialogParent
    const DeviceOptionsManager* getDeviceOptions() const override { return deviceOptions; }
    DeviceOptionsManager* getDeviceOptions() override { return deviceOptions; }
    void applyDeviceOptions(bool commitInput, const QString& recordingFolder = QString()) override;
    void notifyDeviceOptionsChanged(DeviceOptionsDialogListener* sender) override;

    // DeviceChangeListener
    void devicesChanged(bool changed, int kind) override;

    // Escape and every other rejection close through the close sequence.
    void reject() override;

protected slots:
    void OnShowHelp();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createPages(int startCode);
    void addPage(const OptionsPageRow& row);
    void clearDefaultButtons();

    OptionsSheetServices& sheetServices;
    OptionsPageTable table;
    DeviceOptionsManager* deviceOptions = nullptr;
    std::vector<DeviceOptionsDialogListener*> deviceListeners;
    QMap<int, int> pageRows;
    QList<OptionsPageEntry> pageEntries;
    OptionsSelectorWnd* selectorWnd = nullptr;
    QStackedWidget* pageStack = nullptr;
    QList<QPointer<OptionsPage>> pages;
};

// Opens the sheet as the main window does: the engine stores its run-time
// settings, the sheet ("Preferences") runs modally (through `run` when given,
// else exec) and deletes itself on close. It never outlives the call, since
// the services may not.
void showOptionsSheet(QWidget* mainWindow, int startCode, OptionsSheetServices& services,
                      const std::function<int(QDialog&)>& run = {});
