// The options sheet over a test page table laid out as the application's:
// start codes, the close sequence by every way of closing, geometry and the
// last page, help topics, the device relays.
#include "OptionsTestSupport.h"

#include "Engine/engine/EngineTestSupport.h"

#include "devices/DeviceOptionsManager.h"
#include "options/OSXHelpButton.h"
#include "options/OptionsSelectorWnd.h"
#include "options/OptionsSheet.h"
#include "settings/VarnikGraphOptions.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace options_test;

namespace
{
// The application's page ids in row order.
const std::vector<int> pageIds = {1, 2, 3, 4, 5, 6, 7, 10, 13, 8, 9, 11};

// Pages write into this through a shared_ptr, so a test can still read the calls after the sheet
// and its pages are gone. Entries read "changed 2" or "devices 2", with the page id at the end.
struct DeviceLog
{
    std::vector<QString> calls;
};

// A page that is also a device listener, as the rows with ids 1 to 3 need. It logs which of the
// two notices arrived and at which page, so the order of the entries is the order of delivery.
class DevicePage : public CountingPage, public DeviceOptionsDialogListener
{
public:
    // The device parent is an interface without a QWidget base, so dynamic_cast crosses over to
    // the widget side of the same object. An object that is no widget would give null and leave
    // the page without a Qt parent.
    DevicePage(int id, std::shared_ptr<PageLog> log, std::shared_ptr<DeviceLog> devices,
               DeviceOptionsDialogParent* parent)
        : CountingPage(id, std::move(log), dynamic_cast<QWidget*>(parent)), devices(std::move(devices)),
          parent(parent)
    {
    }
    void onDeviceOptionsChanged() override { devices->calls.push_back(QStringLiteral("changed %1").arg(id)); }
    void onPreliminaryChangeDeviceNumber() override
    {
        devices->calls.push_back(QStringLiteral("devices %1").arg(id));
    }
    std::shared_ptr<DeviceLog> devices;
    // Hides QObject::parent(), so page->parent is the device interface handed in, not the Qt
    // parent.
    DeviceOptionsDialogParent* parent;
};

// Sheets live in the test bodies and therefore die before these members. The table hooks rely on
// that order, since they capture the fixture, and the sheet holds on to the engine and services.
class OptionsSheetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Settings outlast a single test. Without the clear, a geometry stored by one test would
        // break those that expect none, or that expect the default size.
        QSettings(QCoreApplication::organizationName(), QCoreApplication::applicationName()).clear();
    }

    // Builds a fresh table per call, but every table writes to the same two logs, so counts add up
    // over the sheets of one test.
    OptionsPageTable testTable()
    {
        OptionsPageTable table;
        for (int id : pageIds)
        {
            OptionsPageRow row;
            row.id = id;
            // Local copies let the lambdas capture the shared_ptrs by value. The rows then keep
            // the logs alive without holding the fixture.
            auto pages = log;
            auto devices = deviceLog;
            // Ids 1, 2 and 3 become device pages in rows 0 to 2; the other rows get a plain
            // counting page and no deviceListener.
            if (id <= 3)
            {
                row.make = [id, pages, devices](OptionsSheet& sheet) -> OptionsPage* {
                    return new DevicePage(id, pages, devices, sheet.deviceParent());
                };
                // The cast goes down to DevicePage first because the listener is its second base
                // and sits at another address than the page. It is valid only because make in the
                // same row created a DevicePage.
                row.deviceListener = [](OptionsPage* page) -> DeviceOptionsDialogListener* {
                    return static_cast<DevicePage*>(page);
                };
            }
            else
            {
                row.make = [id, pages](OptionsSheet& sheet) -> OptionsPage* {
                    return new CountingPage(id, pages, &sheet);
                };
            }
            row.icon = QStringLiteral(":/res/icohd_notes_512@2x.png");
            row.highlightedIcon = QStringLiteral(":/res/icohd_notes_512_h@2x.png");
            row.helpTopic = QStringLiteral("topic_%1").arg(id);
            table.rows.push_back(row);
        }
        // These pages are deleted first, in this order, and the remaining ones follow in row
        // order. The order differs from the row order on purpose, so that a plain walk over the
        // rows would show up in the log.
        table.deletionOrder = {13, 5, 11};
        table.afterStart = [this](OptionsSheet&, int code) { afterStartCodes.push_back(code); };
        // Stores the page count at the moment of the call: 12 means that the pages were all there
        // before linking, and the initial -1 means that the hook did not run.
        table.linkPages = [this](OptionsSheet& sheet) { linkedWithPages = sheet.pageCount(); };
        return table;
    }

    std::unique_ptr<OptionsSheet> makeSheet(int startCode, QWidget* parent = nullptr)
    {
        return std::make_unique<OptionsSheet>(QStringLiteral("Preferences"), parent, startCode, services,
                                              testTable());
    }

    // Fits the device pages too, since DevicePage derives from CountingPage. An id without a page
    // must not be used with the tests that dereference the result directly.
    CountingPage* pageOf(OptionsSheet& sheet, int id) { return static_cast<CountingPage*>(sheet.page(id)); }

    engine_test::HeadlessEngine h;
    FakeServices services;
    std::shared_ptr<PageLog> log = std::make_shared<PageLog>();
    std::shared_ptr<DeviceLog> deviceLog = std::make_shared<DeviceLog>();
    std::vector<int> afterStartCodes;
    int linkedWithPages = -1;
};

TEST_F(OptionsSheetTest, StartCodesChooseTheRow)
{
    struct Case
    {
        int code;
        int lastPage;
        int row;
    };
    // Code 0 takes lastPage as a row, while other codes name a page id. Code 9 is thus row 10,
    // because ids 10 and 13 stand before 8 and 9 in pageIds.
    const Case cases[] = {
        {0, 10, 10},  // the row shown last
        {0, 99, 0},   // a stored row that names no page
        {0, -3, 0},
        {9, 0, 10},   // ids are not rows
        {13, 0, 8},
        {12, 0, 11},  // the row of page 11
        {11, 0, 11},
        {14, 0, 3},   // the row of page 4
        {99, 0, 0},   // a code that names no page
        {1, 5, 0},
    };
    for (const Case& c : cases)
    {
        // Set anew in each round and before the sheet is made: the constructor reads it, and the
        // sheet of the round before wrote its own row here when it was destroyed.
        h.engine.getOptions().lastOptionsPage = c.lastPage;
        afterStartCodes.clear();
        auto sheet = makeSheet(c.code);
        EXPECT_EQ(sheet->currentRow(), c.row) << "code " << c.code;
        EXPECT_EQ(sheet->selector()->currentRow(), c.row) << "code " << c.code;
        // The hook receives the code as it was passed in, so 12 arrives as 12 although it opened
        // page 11.
        EXPECT_EQ(afterStartCodes, std::vector<int>{c.code});
    }
}

TEST_F(OptionsSheetTest, PagesAreBuiltTrackedAndListedInRowOrder)
{
    auto sheet = makeSheet(1);
    ASSERT_EQ(sheet->pageCount(), 12);
    EXPECT_EQ(linkedWithPages, 12);
    for (std::size_t row = 0; row < pageIds.size(); ++row)
    {
        CountingPage* page = pageOf(*sheet, pageIds[row]);
        ASSERT_NE(page, nullptr);
        // Row number, stack index and list index have to agree, since the sheet moves between the
        // three by index alone.
        EXPECT_EQ(sheet->rowOfPage(pageIds[row]), int(row));
        EXPECT_EQ(sheet->stack()->widget(int(row)), page);
        EXPECT_TRUE(page->isTrackingChanges());
        EXPECT_EQ(sheet->selector()->item(int(row))->text(), page->windowTitle());
        // Device pages hang below the sheet too.
        EXPECT_TRUE(sheet->isAncestorOf(page));
    }
    // The list follows the stack.
    sheet->selector()->setCurrentRow(5);
    EXPECT_EQ(sheet->currentRow(), 5);
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Preferences"));
    EXPECT_FALSE(sheet->windowFlags() & Qt::WindowContextHelpButtonHint);
}

TEST_F(OptionsSheetTest, AnEditJustBeforeClosingAppliesOnceAndTheGeometryIsStored)
{
    auto sheet = makeSheet(4);
    sheet->show();
    CountingPage* page = pageOf(*sheet, 4);
    page->edit();
    // Shorter than the apply delay, so the edit is still pending when the sheet is closed.
    QTest::qWait(100);
    EXPECT_EQ(page->applies, 0);
    EXPECT_TRUE(sheet->close());
    // Every page applied once, in row order, by the close sequence.
    EXPECT_EQ(log->applies, 12);
    EXPECT_EQ(page->applies, 1);
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_TRUE(QSettings(QCoreApplication::organizationName(), QCoreApplication::applicationName())
                    .contains(QStringLiteral("optionsDialog/geometry")));
    // The sheet goes with its pages: the pending timer never fires.
    sheet.reset();
    // Waits past the delay. The count is read from the shared log because the page itself no
    // longer exists.
    QTest::qWait(OptionsPage::applyDelayMs + 100);
    EXPECT_EQ(log->applies, 12);
}

TEST_F(OptionsSheetTest, EscapeClosesThroughTheCloseSequence)
{
    auto sheet = makeSheet(4);
    sheet->show();
    CountingPage* page = pageOf(*sheet, 4);
    page->edit();
    QTest::keyClick(sheet.get(), Qt::Key_Escape);
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_EQ(page->applies, 1);
    EXPECT_EQ(log->applies, 12);
    EXPECT_TRUE(QSettings(QCoreApplication::organizationName(), QCoreApplication::applicationName())
                    .contains(QStringLiteral("optionsDialog/geometry")));
    // reject() from code takes the same way.
    auto second = makeSheet(4);
    second->show();
    second->reject();
    EXPECT_FALSE(second->isVisible());
    // Twelve from the first sheet and twelve from the second, both counted in the shared log.
    EXPECT_EQ(log->applies, 24);
}

TEST_F(OptionsSheetTest, ARefusingPageKeepsTheSheetOpenAfterTheRowsBeforeItApplied)
{
    auto sheet = makeSheet(1);
    sheet->show();
    pageOf(*sheet, 1)->edit();
    // Id 10 stands at row 7, so rows 0 to 6 have applied when it refuses, which gives the count of
    // 7 below. Page 13 in row 8 is not reached.
    pageOf(*sheet, 10)->refuse = true; // row 7
    EXPECT_FALSE(sheet->close());
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(log->applies, 7);
    EXPECT_EQ(pageOf(*sheet, 13)->applies, 0);
    EXPECT_FALSE(QSettings(QCoreApplication::organizationName(), QCoreApplication::applicationName())
                     .contains(QStringLiteral("optionsDialog/geometry")));
    // The earlier page's pending timer still fires.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pageOf(*sheet, 1)->applies == 2; }, 2000));
    pageOf(*sheet, 10)->refuse = false;
    EXPECT_TRUE(sheet->close());
}

TEST_F(OptionsSheetTest, ReturnPressesNoPageButton)
{
    auto sheet = makeSheet(4);
    CountingPage* page = pageOf(*sheet, 4);
    // Both children are added after the sheet was built, so the rule must cover buttons that come
    // later. In a QDialog, Return would otherwise press an autoDefault button, even from a line
    // edit.
    auto* button = new QPushButton(QStringLiteral("Reset to defaults"), page);
    auto* edit = new QLineEdit(page);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    sheet->show();
    // Qt gives keyboard focus only within the active window, so setFocus() below depends on this.
    QApplication::setActiveWindow(sheet.get());
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Return);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->autoDefault());
    EXPECT_TRUE(sheet->isVisible());
}

TEST_F(OptionsSheetTest, TheGeometryComesBackWithTheNextSheet)
{
    QRect stored;
    {
        auto sheet = makeSheet(1);
        sheet->show();
        // The size has to differ from the default one, or the comparison before show() could not
        // tell a restored sheet from a new one.
        sheet->setGeometry(120, 90, sheet->width() + 40, sheet->height() + 30);
        QCoreApplication::processEvents();
        stored = sheet->geometry();
        EXPECT_TRUE(sheet->close());
    }
    auto next = makeSheet(1);
    // Still the default size: the stored geometry is taken up on showing, not in the constructor.
    EXPECT_NE(next->geometry().size(), stored.size());
    next->show();
    EXPECT_EQ(next->geometry(), stored);
}

TEST_F(OptionsSheetTest, DestructionStoresTheRowSavesAndDeletesThePagesInOrder)
{
    // Starts from another row than the one selected below, so the 6 can only come from the
    // destructor.
    h.engine.getOptions().lastOptionsPage = 0;
    auto sheet = makeSheet(1);
    sheet->selector()->setCurrentRow(6);
    sheet.reset();
    EXPECT_EQ(h.engine.getOptions().lastOptionsPage, 6);
    EXPECT_EQ(services.saves, 1);
    // Destroying a sheet without closing it applies nothing; applying belongs to the close
    // sequence.
    EXPECT_EQ(log->applies, 0);
    // First 13, 5, 11 from deletionOrder, then what is left of pageIds in row order.
    EXPECT_EQ(log->destroyed, (std::vector<int>{13, 5, 11, 1, 2, 3, 4, 6, 7, 10, 8, 9}));
}

TEST_F(OptionsSheetTest, HelpOpensTheTopicOfTheRowShown)
{
    OptionsPageTable table = testTable();
    // Row 3 is page 4. The function takes precedence over the fixed "topic_4" and is asked at each
    // click, so the topic can follow the state of the page.
    table.rows[3].helpTopicOf = [](OptionsPage* page) {
        return page->property("secondTab").toBool() ? QStringLiteral("main_egg_display")
                                                     : QStringLiteral("main_analyzer_output");
    };
    OptionsSheet sheet(QStringLiteral("Preferences"), nullptr, 9, services, table);
    auto* help = sheet.findChild<OSXHelpButton*>();
    ASSERT_NE(help, nullptr);
    help->click();
    sheet.selector()->setCurrentRow(3);
    help->click();
    // Until this is set, property() returns an invalid QVariant, which toBool() reads as false;
    // the click before therefore gave the analyzer topic.
    sheet.page(4)->setProperty("secondTab", true);
    help->click();
    EXPECT_EQ(services.helpTopics, (QStringList{"topic_9.html", "main_analyzer_output.html",
                                                "main_egg_display.html"}));
}

TEST_F(OptionsSheetTest, DeviceNoticesReachTheListenersInRegistrationOrder)
{
    auto sheet = makeSheet(1);
    auto* recording = static_cast<DevicePage*>(sheet->page(1));
    auto* analyzer = static_cast<DevicePage*>(sheet->page(3));
    EXPECT_EQ(recording->parent, sheet->deviceParent());
    EXPECT_EQ(recording->parent->getDeviceOptions(), &h.engine.getDeviceOptions());

    // The sender is left out, as it already knows of its own change: page 1 sends, pages 2 and 3
    // hear of it.
    sheet->notifyDeviceOptionsChanged(recording);
    EXPECT_EQ(deviceLog->calls, (std::vector<QString>{"changed 2", "changed 3"}));
    deviceLog->calls.clear();
    sheet->notifyDeviceOptionsChanged(analyzer);
    EXPECT_EQ(deviceLog->calls, (std::vector<QString>{"changed 1", "changed 2"}));
    deviceLog->calls.clear();

    // The engine's notice of a device change.
    h.impl()->deviceChangeListeners.notify([](DeviceChangeListener* listener) { listener->devicesChanged(true, 0); });
    EXPECT_EQ(deviceLog->calls, (std::vector<QString>{"devices 1", "devices 2", "devices 3"}));
    deviceLog->calls.clear();
    sheet.reset();
    // The sheet must have left the engine's list by now, or this would call into a destroyed
    // object.
    h.impl()->deviceChangeListeners.notify([](DeviceChangeListener* listener) { listener->devicesChanged(true, 0); });
    EXPECT_TRUE(deviceLog->calls.empty());
}

TEST_F(OptionsSheetTest, ApplyingDeviceOptionsStoresTheFolderAndKeepsTheState)
{
    auto sheet = makeSheet(1);
    // States are compared by address: the same pointer means that the engine did not change its
    // state.
    AppEngineState* waiting = h.state();
    const int rate = h.engine.getDeviceOptions().inputSampleRateHz;
    sheet->applyDeviceOptions(false);
    EXPECT_EQ(h.state(), waiting);
    EXPECT_EQ(h.engine.getDeviceOptions().inputSampleRateHz, rate);

    const QString folder = h.folder.filePath("takes");
    sheet->applyDeviceOptions(false, folder);
    // The folder comes back with a slash at its end, although it was passed without one.
    EXPECT_EQ(QString::fromStdString(h.engine.getDeviceOptions().getRecordingTempFolder()), folder + "/");
    EXPECT_EQ(h.state(), waiting);
}
} // namespace

TEST_F(OptionsSheetTest, TheSheetOpensCentredOnTheMainWindow)
{
    QWidget mainWindow;
    mainWindow.setGeometry(300, 200, 1100, 760);
    mainWindow.show();
    QCoreApplication::processEvents();
    const QPoint centre = mainWindow.frameGeometry().center();
    // First opened (nothing stored), then after it was left elsewhere with
    // another size: over the main window each time, at the size it was left.
    QSize leftAt;
    // The second round starts from a stored geometry at the screen's corner. With a parent window
    // only the size is taken from it, whereas the parentless sheet of the geometry test gets its
    // position back too.
    for (int round = 0; round < 2; ++round)
    {
        auto sheet = makeSheet(1, &mainWindow);
        sheet->show();
        QCoreApplication::processEvents();
        // Two pixels of tolerance, because centring windows with odd and even sizes rounds by one
        // pixel in each direction.
        EXPECT_LE((sheet->frameGeometry().center() - centre).manhattanLength(), 2)
            << "round " << round << ": the sheet is at " << sheet->x() << "," << sheet->y();
        if (round == 1) {
            EXPECT_EQ(sheet->size(), leftAt);
        }
        sheet->setGeometry(0, 0, sheet->width() + 40, sheet->height() + 30);
        QCoreApplication::processEvents();
        leftAt = sheet->size();
        EXPECT_TRUE(sheet->close());
    }
}
