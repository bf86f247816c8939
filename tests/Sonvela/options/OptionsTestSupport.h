#pragma once
// Shared parts of the options tests: a recording fake of the application
// services and a page that counts its applies.
#include "options/OptionsPage.h"
#include "options/OptionsSheetServices.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace options_test
{
class FakeServices : public OptionsSheetServices
{
public:
    void openHelpTopic(const QString& topicFile) override { helpTopics.append(topicFile); }
    void saveUserSettings() override { ++saves; }
    void updateMainWindowActions() override { ++actionUpdates; }

    QStringList helpTopics;
    int saves = 0;
    int actionUpdates = 0;
};

// What a counting page leaves behind when it is gone.
struct PageLog
{
    int applies = 0;
    std::vector<int> destroyed;
};

class CountingPage : public OptionsPage
{
public:
    CountingPage(int id, std::shared_ptr<PageLog> log, QWidget* parent = nullptr)
        : OptionsPage(parent), id(id), log(std::move(log))
    {
        setWindowTitle(QStringLiteral("Page %1").arg(id));
    }
    ~CountingPage() override { log->destroyed.push_back(id); }

    void OnOK() override
    {
        ++log->applies;
        ++applies;
        clearModified();
    }
    bool OnKillActive() override { return !refuse; }
    void edit() { SetModified(); }

    int id;
    std::shared_ptr<PageLog> log;
    int applies = 0;
    bool refuse = false;
};
} // namespace options_test
