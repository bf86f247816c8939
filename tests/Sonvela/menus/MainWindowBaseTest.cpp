// The main window's base against a window whose handlers record their names
// and a view whose operations do the same. The expected routes below are
// written out from the command lists of the design, independently of the
// production route table: a command routed to the wrong side, a handler
// misnamed, an update handler skipped or called out of order shows here.
#include <QAction>
#include <QIcon>

#include <cctype>
#include <climits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "commands/CommandIdTable.h"
#include "commands/VGViewBase.h"
#include "menus/MainWindowBase.h"
#include "support/CountingOperatorNew.h"

#include "RecordingMainWindow.h"

namespace
{
// Commands with a handler of the main window (the record command included).
const std::vector<int> windowCommands = {
    0,   1,   2,   5,   8,   21,  29,  30,  31,  37,  38,  39,  40,  41,  42,  43,  44,  45,
    50,  51,  52,  56,  64,  71,  72,  73,  74,  75,  76,  77,  80,  81,  101, 106, 107, 108,
    109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 125, 126, 134, 135,
    136, 137, 138, 139, 145, 152, 153, 154, 157, 158, 159, 160, 161, 162, 163, 164, 165, 168,
    171, 172, 174, 175, 190, 191, 192, 193, 194, 195, 244, 245, 246, 247, 248, 249, 251, 252,
    256, 257, 259, 260, 267, 268, 269, 270, 271, 272, 273, 274, 275, 276, 283, 284, 285, 286,
    287, 288, 289, 290, 291, 292, 293, 294, 295, 296, 297, 298, 299, 300, 301};

// Of these, the ones with an update handler.
const std::vector<int> windowUpdates = {
    37,  38,  39,  40,  41,  42,  43,  44,  45,  50,  51,  52,  74,  75,  76,
    77,  108, 109, 111, 112, 134, 135, 136, 137, 138, 139, 145, 152, 244, 245,
    247, 248, 249, 251, 252, 256, 257, 259, 267, 268, 269, 270, 271, 272, 285,
    286, 287, 288, 289, 290, 291, 293, 294, 295, 296, 298, 299, 300};

// Commands forwarded to the active view.
const std::vector<int> viewCommands = {
    7,   9,   12,  13,  14,  15,  16,  17,  18,  19,  20,  22,  23,  24,  25,  26,  27,  28,
    32,  33,  34,  35,  36,  46,  47,  48,  49,  53,  54,  55,  57,  58,  59,  60,  61,  62,
    63,  65,  66,  67,  68,  69,  70,  78,  79,  82,  84,  85,  86,  87,  88,  89,  90,  91,
    92,  93,  94,  95,  96,  97,  98,  99,  100, 102, 103, 104, 127, 128, 129, 130, 131, 132,
    133, 140, 141, 142, 143, 144, 151, 155, 166, 167, 169, 170, 173, 186, 187, 188, 189, 196,
    197, 198, 199, 200, 250, 253, 254, 255, 258, 261, 262, 263, 264, 265, 266, 277, 278, 279,
    280, 281, 282};

// Of these, the ones with an update operation of the view.
const std::vector<int> viewUpdates = {
    7,   12,  13,  14,  15,  16,  17,  18,  19,  23,  26,  27,  34,  35,  36,  46,
    47,  48,  49,  53,  60,  61,  62,  63,  65,  66,  67,  78,  79,  87,  88,  89,
    90,  91,  92,  93,  94,  103, 127, 128, 129, 130, 131, 132, 133, 140, 141, 142,
    143, 144, 151, 250, 253, 254, 255, 258, 261, 262, 263, 264, 279, 280, 281, 282};

// Actions that the base connects to nothing: save, save as, close, exit, the
// second marker-list command and save profiles (the main window's own), the
// 43 profile slots (its hot keys), and the spectrum types, marker search,
// marker activations and slider sync, which do nothing at all.
std::vector<int> unconnectedCommands()
{
    std::vector<int> ids = {3, 4, 6, 11, 83, 105, 146, 147, 148, 149, 150, 156, 302};
    for (int id = 176; id <= 185; ++id)
        ids.push_back(id);
    for (int id = ID_PROFILES_PROFILE00; id <= ID_PROFILES_PROFILE42; ++id)
        ids.push_back(id);
    return ids;
}

bool hasAction(int id) { return id >= 0 && id <= 302 && id != 10 && id != 123 && id != 124; }

// On + the words of the command's name after the first, each capitalised.
std::string expectedHandler(int id, const char* prefix = "On")
{
    static const std::map<int, std::string> ownNames = {
        {ID_SCALEVERTICAL_SPECTRUM, "ScaleVerticalSpectrum"},
        {ID_SCALEHORIZONTAL_SPECTRUM, "ScaleHorizontalSpectrum"},
        {ID_SCALEVERTICAL_SPECTROGRAM, "ScaleVerticalSpectrogram"},
        {ID_SCALEHORIZONTAL_SPECTROGRAM, "ScaleHorizontalSpectrogram"}};
    const auto own = ownNames.find(id);
    if (own != ownNames.end())
        return prefix + own->second;
    const std::string name = CommandIdTable::nameOf(id);
    std::string result = prefix;
    bool firstWord = true;
    bool wordStart = false;
    for (char c : name) {
        if (c == '_') {
            firstWord = false;
            wordStart = true;
            continue;
        }
        if (firstWord)
            continue;
        result += wordStart ? char(std::toupper(static_cast<unsigned char>(c)))
                            : char(std::tolower(static_cast<unsigned char>(c)));
        wordStart = false;
    }
    return result;
}

class MainWindowBaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.createActions();
        window.connectActions();
        window.view = &view;
    }

    QAction* action(int id) const { return window.actionForCommand(id); }

    // The calls of one trigger, as "window:OnX" / "view:OnX" texts.
    std::vector<std::string> callsOf(int id)
    {
        log.clear();
        action(id)->trigger();
        return described();
    }

    std::vector<std::string> described() const
    {
        std::vector<std::string> texts;
        for (const Call& call : log.calls())
            texts.push_back(std::string(call.side == Side::Window ? "window:" : "view:") +
                            call.name);
        return texts;
    }

    std::vector<int> allActionIds() const
    {
        std::vector<int> ids;
        for (int id = 0; id <= 302; ++id)
            if (hasAction(id))
                ids.push_back(id);
        return ids;
    }

    CallLog log;
    RecordingWindow window{log};
    RecordingView view{log};
};

// The three lists together name every action exactly once; a slip in them
// would make the routing test below check the wrong thing.
TEST(MainWindowBaseExpectations, listsCoverEveryActionOnce)
{
    std::map<int, int> seen;
    for (const auto* list : {&windowCommands, &viewCommands})
        for (int id : *list)
            ++seen[id];
    for (int id : unconnectedCommands())
        ++seen[id];
    for (int id = -1; id <= 303; ++id)
        EXPECT_EQ(seen.count(id) ? seen[id] : 0, hasAction(id) ? 1 : 0) << "identifier " << id;
    const std::set<int> windowSet(windowCommands.begin(), windowCommands.end());
    const std::set<int> viewSet(viewCommands.begin(), viewCommands.end());
    for (int id : windowUpdates)
        EXPECT_TRUE(windowSet.count(id)) << id;
    for (int id : viewUpdates)
        EXPECT_TRUE(viewSet.count(id)) << id;
}

TEST(MainWindowBaseSetUp, constructionCreatesNothing)
{
    CallLog log;
    RecordingWindow window(log);
    for (int id = -1; id <= 303; ++id)
        EXPECT_EQ(window.actionForCommand(id), nullptr) << id;
    for (int number = 0; number <= 16; ++number)
        EXPECT_EQ(window.popupMenu(number), nullptr) << number;
    EXPECT_TRUE(window.findChildren<QAction*>().isEmpty());
    // A pass, connection or text pass before the actions exist touches
    // nothing and creates nothing.
    const int children = window.findChildren<QObject*>().size();
    window.updateActions();
    window.connectActions();
    window.retranslateActions();
    EXPECT_TRUE(log.calls().empty());
    EXPECT_EQ(window.findChildren<QObject*>().size(), children);
}

TEST_F(MainWindowBaseTest, actionForCommandAtItsBounds)
{
    const struct
    {
        int id;
        bool hasAction;
    } cases[] = {{INT_MIN, false}, {-1, false},   {0, true},     {9, true},     {10, false},
                 {11, true},       {114, true},   {115, true},   {122, true},   {123, false},
                 {124, false},     {125, true},   {302, true},   {303, false},  {342, false},
                 {343, false},     {INT_MAX, false}};
    for (const auto& c : cases)
        EXPECT_EQ(action(c.id) != nullptr, c.hasAction) << "identifier " << c.id;

    std::set<QAction*> distinct;
    for (int id : allActionIds())
        distinct.insert(action(id));
    EXPECT_EQ(distinct.size(), allActionIds().size());
    EXPECT_EQ(distinct.count(nullptr), 0u);
}

TEST_F(MainWindowBaseTest, actionsAreBareUntilTheFirstPass)
{
    for (int id : allActionIds()) {
        SCOPED_TRACE(CommandIdTable::nameOf(id));
        QAction* a = action(id);
        EXPECT_EQ(a->parent(), &window);
        EXPECT_TRUE(a->text().isEmpty());
        EXPECT_TRUE(a->icon().isNull());
        EXPECT_TRUE(a->shortcuts().isEmpty());
        EXPECT_EQ(a->actionGroup(), nullptr);
        EXPECT_FALSE(a->isCheckable());
        EXPECT_TRUE(a->isEnabled());
        EXPECT_TRUE(a->isVisible());
    }
}

TEST_F(MainWindowBaseTest, recentFileAndWindowListActionsSitWhereTheMenusListThem)
{
    std::vector<QAction*> expected;
    for (int id : allActionIds()) {
        if (id == 11)
            expected.insert(expected.end(), window.recentFileActions.begin(),
                            window.recentFileActions.end());
        if (id == 115)
            expected.insert(expected.end(), window.windowListActions.begin(),
                            window.windowListActions.end());
        expected.push_back(action(id));
    }
    std::vector<QAction*> created;
    for (QObject* child : window.children())
        if (auto* a = qobject_cast<QAction*>(child))
            created.push_back(a);
    ASSERT_EQ(window.recentFileActions.size(), 10u);
    ASSERT_EQ(window.windowListActions.size(), 10u);
    EXPECT_EQ(created, expected);
}

TEST_F(MainWindowBaseTest, everyActionArrivesWhereItsCommandGoes)
{
    std::map<int, std::string> arrival;
    for (int id : windowCommands)
        arrival[id] = "window:" + expectedHandler(id);
    for (int id : viewCommands)
        arrival[id] = "view:" + expectedHandler(id);

    for (int id : allActionIds()) {
        SCOPED_TRACE(CommandIdTable::nameOf(id));
        const auto where = arrival.find(id);
        const std::vector<std::string> expected =
            where == arrival.end() ? std::vector<std::string>{}
                                   : std::vector<std::string>{where->second};
        EXPECT_EQ(callsOf(id), expected);
    }
}

TEST_F(MainWindowBaseTest, theRecordCommandGoesToTheMainWindowWhichCallsTheView)
{
    EXPECT_EQ(callsOf(ID_TOOLS_STARTANALYZER),
              std::vector<std::string>{"window:OnToolsStartanalyzer"});
    log.clear();
    static_cast<VGViewBase&>(view).OnToolsStartanalyzer();
    EXPECT_EQ(described(), std::vector<std::string>{"view:OnToolsStartanalyzer"});
}

TEST_F(MainWindowBaseTest, forwardedCommandsDoNothingWithoutAView)
{
    window.view = nullptr;
    for (int id : viewCommands)
        EXPECT_TRUE(callsOf(id).empty()) << CommandIdTable::nameOf(id);
    // The toolbar's slider-count control calls one forwarder directly.
    window.OnToolbarFixslidersonscreen();
    EXPECT_TRUE(log.calls().empty());
    window.view = &view;
    window.OnToolbarFixslidersonscreen();
    EXPECT_EQ(described(), std::vector<std::string>{"view:OnToolbarFixslidersonscreen"});
}

TEST_F(MainWindowBaseTest, connectingAgainRunsNoCommandTwice)
{
    window.connectActions();
    EXPECT_EQ(callsOf(ID_FILE_NEW), std::vector<std::string>{"window:OnFileNew"});
    EXPECT_EQ(callsOf(ID_EDIT_UNDO), std::vector<std::string>{"view:OnEditUndo"});
}

TEST_F(MainWindowBaseTest, onePassCallsEachUpdateHandlerOnceInIdentifierOrder)
{
    struct Expected
    {
        std::string text;
        QAction* action;
    };
    auto expectedPass = [this](bool withView) {
        std::vector<Expected> pass;
        for (int id : windowUpdates)
            pass.push_back({"window:" + expectedHandler(id, "OnUpdate"), action(id)});
        if (withView)
            for (int id : viewUpdates)
                pass.push_back({"view:" + expectedHandler(id, "OnUpdate"), action(id)});
        return pass;
    };

    for (bool withView : {true, false}) {
        SCOPED_TRACE(withView ? "with a view" : "without a view");
        window.view = withView ? &view : nullptr;
        log.clear();
        window.updateActions();
        const std::vector<Expected> expected = expectedPass(withView);
        const std::vector<std::string> texts = described();
        ASSERT_EQ(texts.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(texts[i], expected[i].text) << "call " << i;
            EXPECT_EQ(log.calls()[i].action, expected[i].action) << expected[i].text;
        }
    }
}

TEST_F(MainWindowBaseTest, menuAboutToShowRunsTheOverriddenPass)
{
    window.onMenuAboutToShow();
    EXPECT_EQ(window.passes, 1);
    EXPECT_EQ(log.calls().size(), windowUpdates.size() + viewUpdates.size());
}

TEST_F(MainWindowBaseTest, onlyUpdateHandlersMakeActionsCheckable)
{
    auto checkable = [this] {
        std::set<int> ids;
        for (int id : allActionIds())
            if (action(id)->isCheckable())
                ids.insert(id);
        return ids;
    };
    std::set<int> expected(windowUpdates.begin(), windowUpdates.end());

    window.view = nullptr;
    window.updateActions();
    EXPECT_EQ(checkable(), expected) << "a pass without a view";

    window.view = &view;
    window.updateActions();
    expected.insert(viewUpdates.begin(), viewUpdates.end());
    EXPECT_EQ(checkable(), expected) << "a pass with a view";
}

TEST_F(MainWindowBaseTest, withoutAViewItsCommandsShowDisabledAndUnchecked)
{
    // File info and clear have update operations that leave the action alone.
    view.inert = {ID_FILE_FILEINFO, ID_EDIT_CLEAR};
    window.updateActions();
    ASSERT_TRUE(action(ID_DISPLAY_SPECTROGRAM)->isChecked());

    window.view = nullptr;
    window.updateActions();
    for (int id : viewCommands)
        EXPECT_FALSE(action(id)->isEnabled()) << CommandIdTable::nameOf(id);
    for (int id : viewUpdates)
        EXPECT_FALSE(action(id)->isChecked()) << CommandIdTable::nameOf(id);
    for (int id : windowCommands)
        EXPECT_TRUE(action(id)->isEnabled()) << CommandIdTable::nameOf(id);
    window.updateActions();
    EXPECT_FALSE(action(ID_EDIT_UNDO)->isEnabled()) << "a second pass without a view";

    // Back with a view that disables and checks what it updates: the others
    // are enabled again, the view has the last word on its own.
    view.enabled = false;
    window.view = &view;
    window.updateActions();
    const std::set<int> updated(viewUpdates.begin(), viewUpdates.end());
    for (int id : viewCommands) {
        SCOPED_TRACE(CommandIdTable::nameOf(id));
        const bool setByView = updated.count(id) && !view.inert.count(id);
        EXPECT_EQ(action(id)->isEnabled(), !setByView);
        EXPECT_EQ(action(id)->isChecked(), setByView);
    }
}

TEST_F(MainWindowBaseTest, thePassAllocatesNothing)
{
    const struct
    {
        const char* what;
        bool withView;
    } passes[] = {{"with a view", true},
                  {"the first without a view", false},
                  {"again without a view", false},
                  {"the first with a view again", true},
                  {"again with a view", true}};
    // Qt gives an action a guard block the first time its check mark
    // toggles, once in its lifetime; one round before counting leaves only
    // what the pass itself would take.
    for (const auto& pass : passes) {
        window.view = pass.withView ? &view : nullptr;
        window.updateActions();
    }
    view.checked = false;
    for (const auto& pass : passes) {
        window.view = pass.withView ? &view : nullptr;
        log.clear();
        HeapCounting::HeapWatch watch;
        window.updateActions();
        EXPECT_EQ(watch.calls(), 0) << pass.what;
    }
}
} // namespace
