// The import-profile form: how each way of closing it ends, which fields take
// typing, and the form's texts and grid places a caller and the translations
// rely on. Shown with show(), never run modally.
#include "profiles/ImportProfileDialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{
// A key press and release as the keyboard delivers them.
void typeKey(QWidget* target, int key, const QString& text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    // sendEvent() delivers at once and does not take ownership, so both events can live on the
    // stack and have been handled when typeKey() returns.
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &release);
}
} // namespace

TEST(ImportProfileDialog, EveryWayOfClosingGivesItsResult)
{
    struct Case
    {
        const char* way;
        std::function<void(ImportProfileDialog&)> close;
        int result;
    };
    const Case cases[] = {
        {"OK", [](ImportProfileDialog& d) { d.ui->buttonBox->button(QDialogButtonBox::Ok)->click(); },
         QDialog::Accepted},
        {"Cancel", [](ImportProfileDialog& d) { d.ui->buttonBox->button(QDialogButtonBox::Cancel)->click(); },
         QDialog::Rejected},
        {"close button", [](ImportProfileDialog& d) { d.close(); }, QDialog::Rejected},
        {"Escape", [](ImportProfileDialog& d) { typeKey(&d, Qt::Key_Escape); }, QDialog::Rejected},
    };
    for (const Case& c : cases) {
        ImportProfileDialog dialog;
        // A new QDialog already has result 0, which equals Rejected. Starting from -1, neither
        // Accepted nor Rejected, makes a close that never sets a result fail the check below;
        // show() leaves this value alone, while exec() would reset it.
        dialog.setResult(-1);
        // Collecting the results in a list also catches a way of closing that emits finished()
        // twice.
        std::vector<int> finished;
        QObject::connect(&dialog, &QDialog::finished, [&finished](int result) { finished.push_back(result); });
        dialog.show();
        c.close(dialog);
        // This has to stop the test on failure, because front() on an empty vector is undefined.
        ASSERT_EQ(1u, finished.size()) << c.way;
        EXPECT_EQ(c.result, finished.front()) << c.way;
        EXPECT_EQ(c.result, dialog.result()) << c.way;
        EXPECT_FALSE(dialog.isVisible()) << c.way;
    }
}

TEST(ImportProfileDialog, OnlyNameAndDescriptionTakeTyping)
{
    ImportProfileDialog dialog;
    // setText() works on read-only fields too, so both start with text that any accepted key would
    // visibly change.
    dialog.ui->m_filename->setText("/home/user/choir.vgprofile");
    dialog.ui->m_profileType->setText("Settings");
    dialog.show();
    struct Case
    {
        QLineEdit* field;
        QString before;
        bool editable;
    };
    const Case cases[] = {{dialog.ui->m_filename, "/home/user/choir.vgprofile", false},
                          {dialog.ui->m_profileType, "Settings", false},
                          {dialog.ui->m_profileName, "", true},
                          {dialog.ui->m_description, "", true}};
    for (const Case& c : cases) {
        c.field->setFocus();
        // Clears any selection and puts the cursor at the end, so accepted keys append to the text
        // instead of replacing it or landing in its middle.
        c.field->end(false);
        // QLineEdit inserts the event's text, not its key code, so the "x" must be passed along
        // with Key_X.
        typeKey(c.field, Qt::Key_X, "x");
        typeKey(c.field, Qt::Key_Y, "y");
        EXPECT_EQ(c.editable ? c.before + "xy" : c.before, c.field->text()) << c.field->objectName().toStdString();
    }
    // What the user typed is still there for the caller after OK.
    dialog.ui->buttonBox->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ("xy", dialog.ui->m_profileName->text());
    EXPECT_EQ("xy", dialog.ui->m_description->text());
}

TEST(ImportProfileDialog, FormTextsAndPlaces)
{
    ImportProfileDialog dialog;
    EXPECT_EQ("ImportProfileDialog", dialog.objectName());
    EXPECT_EQ("Import Profile", dialog.windowTitle());
    EXPECT_EQ(QSize(760, 254), dialog.size());
    QGridLayout* grid = dialog.ui->gridLayout;
    ASSERT_NE(nullptr, grid);
    struct Case
    {
        QWidget* widget;
        // Null for the input fields, which skips the text check for them.
        const char* text;
        int row, column, columnSpan;
    };
    const Case cases[] = {
        {dialog.ui->label, "File:", 0, 0, 1},          {dialog.ui->m_filename, nullptr, 0, 1, 2},
        {dialog.ui->label_2, "Profile Type:", 2, 0, 1}, {dialog.ui->m_profileType, nullptr, 2, 1, 1},
        {dialog.ui->label_3, "Name:", 4, 0, 1},         {dialog.ui->m_profileName, nullptr, 4, 1, 1},
        {dialog.ui->label_4, "Description:", 5, 0, 1},  {dialog.ui->m_description, nullptr, 5, 1, 2},
    };
    for (const Case& c : cases) {
        ASSERT_NE(nullptr, c.widget);
        const int index = grid->indexOf(c.widget);
        // indexOf() gives -1 for a widget outside the grid, and getItemPosition() would then have
        // no item to report on.
        ASSERT_GE(index, 0) << c.widget->objectName().toStdString();
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        EXPECT_EQ(c.row, row) << c.widget->objectName().toStdString();
        EXPECT_EQ(c.column, column) << c.widget->objectName().toStdString();
        EXPECT_EQ(c.columnSpan, columnSpan) << c.widget->objectName().toStdString();
        if (c.text) {
            // The cast is unchecked and holds because just the QLabel rows of the table carry a
            // text; a text given to a line edit's row would break it. The comparison is by QString
            // content, not by pointer.
            EXPECT_EQ(c.text, static_cast<QLabel*>(c.widget)->text());
        }
    }
    // The count is the highest row index plus one, empty rows included: the fields checked above
    // end at row 5, so 7 means the grid reaches row 6.
    EXPECT_EQ(7, grid->rowCount());
    EXPECT_EQ(dialog.ui->buttonBox, dialog.findChild<QDialogButtonBox*>("buttonBox"));
}
