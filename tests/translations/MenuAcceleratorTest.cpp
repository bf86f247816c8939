// The menus of the real main window in each interface language: with the
// language manager set to English (the source texts), German or Polish (the
// program's own catalogues, compiled in), the menu bar has that language's
// titles, and no accelerator letter is used twice among the shown entries of
// the bar, of one of its menus or of one of the views' context menus. Two
// entries with one letter make the letter pick only the first of them.
#include "startup/LanguageManager.h"
#include "MainWindow/MainWindow.h"
#include "Sonvela/MainWindow/MainWindowFixture.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace
{

// The accelerator letter of an action text, null when it has none ("&&" is a
// literal ampersand).
QChar accelerator(const QString& text)
{
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return QChar();
}

// Each letter used twice among the shown entries of one menu (or of the bar),
// as "menu: letter in "a", "b"" lines; the same check for every submenu.
void collectClashes(const QString& where, const QList<QAction*>& actions, std::string& clashes)
{
    std::map<QChar, QStringList> byLetter;
    for (QAction* action : actions) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        const QChar letter = accelerator(action->text());
        if (!letter.isNull())
            byLetter[letter].append(action->text());
        if (QMenu* submenu = action->menu())
            collectClashes(where + " > " + action->text(), submenu->actions(), clashes);
    }
    for (const auto& [letter, texts] : byLetter)
        if (texts.size() > 1)
            clashes += "\n  " + where.toStdString() + ": &" + QString(letter).toStdString() + " in \"" +
                       texts.join("\", \"").toStdString() + "\"";
}

class MenuAcceleratorTest : public MainWindowFixture
{
protected:
    ~MenuAcceleratorTest() override
    {
        window.reset();
        // Back to the untranslated program for whatever runs next.
        languages.setLanguage(1);
        languages.installTranslators(true);
    }

    LanguageManager languages;
    std::unique_ptr<MainWindow> window;
};

struct Language
{
    int index;      // the language manager's index
    const char* code;
    bool english;   // the source texts, no catalogue
};

} // namespace

TEST_F(MenuAcceleratorTest, EveryMenuOfTheMenuBarHasEachLetterOnceInEveryLanguage)
{
    const Language cases[] = {{1, "en", true}, {2, "de", false}, {3, "pl", false}};
    for (const Language& language : cases) {
        SCOPED_TRACE(language.code);
        languages.setLanguage(language.index);
        ASSERT_TRUE(languages.installTranslators(true));
        window = std::make_unique<MainWindow>();
        window->initWindow();

        const QList<QAction*> bar = window->menuBar()->actions();
        QStringList titles;
        for (QAction* entry : bar)
            if (entry->isVisible() && entry->menu())
                titles.append(entry->text());
        ASSERT_GE(titles.size(), 5);
        // The titles are in the language asked for: a catalogue that failed
        // to install would leave the English texts, checked once already.
        for (const char* english : {"&File", "&Edit", "&View", "&Tools", "&Help"})
            EXPECT_EQ(titles.contains(QString::fromLatin1(english)), language.english)
                << english << (language.english ? " is missing" : " is not translated");

        // Entries a menu shows only when it opens (lists, checks) are
        // brought up to date as on opening it.
        for (QAction* entry : bar)
            if (entry->menu())
                emit entry->menu()->aboutToShow();
        std::string clashes;
        collectClashes(QStringLiteral("menu bar"), bar, clashes);
        // The context menus of the views, numbered from 1 (null past the last).
        for (int number = 1; QMenu* popup = window->popupMenu(number); ++number) {
            emit popup->aboutToShow();
            collectClashes(QStringLiteral("context menu %1 (%2)").arg(number).arg(popup->title()), popup->actions(),
                           clashes);
        }
        EXPECT_TRUE(clashes.empty()) << "accelerator letters used twice in one menu (" << language.code
                                     << "):" << clashes;
        window.reset();
    }
}
