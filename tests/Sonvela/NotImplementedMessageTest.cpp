// The notice of a command that is not there yet, and the pointer to the open
// tone-generator dialog that forgets a dialog deleted without clearing it.
#include "RecordingPrompter.h"

#include "widgets/ToneGeneratorDialogPointer.h"
#include "widgets/UserPrompter.h"

#include <QWidget>

#include <gtest/gtest.h>

TEST(NotImplementedMessageTest, InformsWithTheProductNameAsTitle)
{
    RecordingPrompter prompter;
    showNotImplementedMessage(nullptr, prompter);
    const auto calls = prompter.callsOf(QStringLiteral("inform"));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].title, QStringLiteral("Sonvela"));
    EXPECT_EQ(calls[0].text, QStringLiteral("This feature is not yet implemented."));
}

TEST(NotImplementedMessageTest, ToneGeneratorDialogPointerForgetsADeletedDialog)
{
    EXPECT_EQ(toneGeneratorDialog(), nullptr);
    auto* dialog = new QWidget;
    setToneGeneratorDialog(dialog);
    EXPECT_EQ(toneGeneratorDialog(), dialog);
    delete dialog;
    EXPECT_EQ(toneGeneratorDialog(), nullptr);
    setToneGeneratorDialog(nullptr);
}
