// The start-up offer of takes left behind by a program that ended without
// closing them: one question per take naming its time and length; Yes opens
// it and removes what was left, No removes it, Cancel keeps it for the next
// start, and a take that fails to open is kept.
#include "recording/RecordingRecovery.h"
#include "widgets/UserPrompter.h"
#include "audio/TempFolderOwner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sndfile.h>

#include <vector>

namespace
{
// Runs offerAbandonedRecordings against a take written to a temporary folder, with a scripted
// prompter in place of real dialogs. The fixture sets an owner identity, lets leaveTake lay out
// one marked folder with a WAV of silence, and offer() hands the base folder, the prompter and the
// test's callback to the code under test. The tests then compare what the prompter recorded, what
// the callback received and what is still on disk. The owner identity is shared by the whole
// process, so it is set before the take is written and reset after each test.
class ScriptedPrompter : public UserPrompter
{
public:
    QColor askColor(QWidget*, const QString&, const QColor&) override { return {}; }
    bool askFont(QWidget*, const QString&, QFont&) override { return false; }
    bool askYesNo(QWidget*, const QString&, const QString&) override { return false; }
    void inform(QWidget*, const QString&, const QString&) override {}
    void warn(QWidget*, const QString& title, const QString& text) override { warnings << title + ": " + text; }
    QString openFileName(QWidget*, const QString&, const QString&) override { return {}; }
    QString saveFileName(QWidget*, const QString&, const QString&) override { return {}; }
    SchemeNameAnswer askSchemeName(QWidget*, const SchemeNameRequest&) override { return {}; }
    // Answers at once with the preset value and keeps the title and question, so a test can count
    // the offers and read their wording afterwards.
    int askYesNoCancel(QWidget*, const QString& title, const QString& question) override
    {
        titles << title;
        questions << question;
        return answer;
    }
    // Yes unless a test changes it; the first test relies on this default.
    int answer = Yes;
    QStringList titles;
    QStringList questions;
    QStringList warnings;
};

// A folder as a program that was killed while recording leaves it.
QString leaveTake(const QString& base, const QString& name, int frames)
{
    const QString folder = base + "/" + name;
    QDir().mkpath(folder);
    QFile mark(folder + "/" + TempFolderOwner::markName);
    mark.open(QIODevice::WriteOnly);
    // The second line is the identity in force at this moment, so setOwnerIdentity has to be
    // called before this function.
    mark.write(QByteArray("77\n") + QByteArray::fromStdString(TempFolderOwner::ownerIdentity()) + "\n");
    mark.close();
    SF_INFO info{};
    info.samplerate = 44100;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    const QString path = folder + "/recording_Ab12Cd.wav";
    SNDFILE* file = sf_open(path.toUtf8().constData(), SFM_WRITE, &info);
    std::vector<short> zeros(static_cast<std::size_t>(frames), 0);
    sf_writef_short(file, zeros.data(), frames);
    // Closing brings the WAV header up to date with the frames written, which a reader needs to
    // work out the length.
    sf_close(file);
    return path;
}

class RecordingRecovery : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        TempFolderOwner::setOwnerIdentity(dir.path().toStdString());
        // 75 seconds at 44100 frames a second, which the question has to show as 1:15 min.
        take = leaveTake(base(), "Left000001", 44100 * 75);
    }
    void TearDown() override { TempFolderOwner::setOwnerIdentity(std::string()); }
    QString base() const { return dir.path() + "/talvik-svl-Temp"; }
    // The result counts the takes asked about, not those opened: the second test expects 1 after
    // No and Cancel too.
    int offer(const std::function<bool(const std::string&)>& open)
    {
        return offerAbandonedRecordings(base().toStdString(), prompter, nullptr, open);
    }

    QTemporaryDir dir;
    ScriptedPrompter prompter;
    QString take;
};
} // namespace

TEST_F(RecordingRecovery, TheQuestionNamesTheTimeAndLengthAndYesOpensTheTake)
{
    std::vector<std::string> opened;
    EXPECT_EQ(offer([&](const std::string& path) {
                  opened.push_back(path);
                  return true;
              }),
              1);
    ASSERT_EQ(prompter.questions.size(), 1);
    EXPECT_EQ(prompter.titles[0], "Recover recording");
    EXPECT_TRUE(prompter.questions[0].contains("Length: 1:15 min")) << prompter.questions[0].toStdString();
    EXPECT_TRUE(prompter.questions[0].contains(
        QLocale().toString(QFileInfo(take).lastModified(), QLocale::ShortFormat)));
    EXPECT_EQ(opened, std::vector<std::string>{take.toStdString()});
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(take).absolutePath())) << "the document has its own copy";
    // Yes has removed the folder, so no take is found and the empty callback is never called.
    EXPECT_EQ(offer(nullptr), 0) << "offered once";
}

TEST_F(RecordingRecovery, NoDeletesCancelKeepsAndAFailedOpenKeeps)
{
    // The cases share the one take from SetUp, so their order matters: Cancel and the failed open
    // leave it for the next case, and No, which deletes it, has to come last.
    struct Case
    {
        int answer;
        bool opens;
        bool kept;
        int warnings;
    } cases[] = {
        {UserPrompter::Cancel, true, true, 0},
        {UserPrompter::Yes, false, true, 1},
        {UserPrompter::No, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        prompter.answer = c.answer;
        prompter.warnings.clear();
        int calls = 0;
        EXPECT_EQ(offer([&](const std::string&) {
                      ++calls;
                      return c.opens;
                  }),
                  1);
        // Only Yes may reach the callback; No and Cancel are settled without trying to open the
        // take.
        EXPECT_EQ(calls, c.answer == UserPrompter::Yes ? 1 : 0);
        EXPECT_EQ(QFile::exists(take), c.kept);
        EXPECT_EQ(prompter.warnings.size(), c.warnings);
    }
}
