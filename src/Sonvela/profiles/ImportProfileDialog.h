#pragma once
// "Import Profile": a small modal form that shows the file a settings profile
// is imported from and the profile's kind, both read-only, and asks for the
// imported profile's name and description. OK accepts, Cancel and the
// window's close button reject. The caller fills m_filename and m_profileType
// through the form object before running the dialog and reads m_profileName
// and m_description after OK; the dialog itself imports nothing. The form
// object is owned by the dialog, its widgets are children of the dialog.
// GUI thread only.
#include <QDialog>

class QDialogButtonBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace Ui
{
// The dialog's widgets by their object names; texts in the context
// "ImportProfileDialog".
class ImportProfileDialog
{
public:
    QVBoxLayout* verticalLayout = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* label = nullptr;
    QLineEdit* m_filename = nullptr;
    QLabel* label_2 = nullptr;
    QLineEdit* m_profileType = nullptr;
    QLabel* label_3 = nullptr;
    QLineEdit* m_profileName = nullptr;
    QLabel* label_4 = nullptr;
    QLineEdit* m_description = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};
} // namespace Ui

class ImportProfileDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ImportProfileDialog(QWidget* parent = nullptr);
    ~ImportProfileDialog() override;
    ImportProfileDialog(const ImportProfileDialog&) = delete;
    ImportProfileDialog& operator=(const ImportProfileDialog&) = delete;

    Ui::ImportProfileDialog* ui;
};
