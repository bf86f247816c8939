/*
 * Builds the profile import form and ties its buttons to the dialog's result. The constructor
 * allocates the form object, and setupUi then creates the widgets, lays them out in a three-column
 * grid above the button box, sets the texts and connects the buttons. The widgets belong to the
 * dialog through Qt's parent links, while the form object is a plain allocation that the
 * destructor frees.
 */
#include "profiles/ImportProfileDialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace Ui
{
void ImportProfileDialog::setupUi(QDialog* dialog)
{
    // A name the dialog already has is kept.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("ImportProfileDialog"));
    dialog->resize(760, 254);
    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    gridLayout = new QGridLayout();
    gridLayout->setObjectName(QStringLiteral("gridLayout"));

    auto lineEdit = [dialog](const char* name, bool readOnly) {
        auto* edit = new QLineEdit(dialog);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setReadOnly(readOnly);
        return edit;
    };
    auto labelNamed = [dialog](const char* name) {
        auto* created = new QLabel(dialog);
        created->setObjectName(QString::fromLatin1(name));
        return created;
    };

    label = labelNamed("label");
    gridLayout->addWidget(label, 0, 0);
    m_filename = lineEdit("m_filename", true);
    // Spans columns 1 and 2 to give a long path the full width; the type and name fields stay in
    // column 1.
    gridLayout->addWidget(m_filename, 0, 1, 1, 2);
    // Rows 1 and 3 hold just fixed 5-pixel gaps, which is why the fields sit in rows 0, 2, 4 and
    // 5.
    gridLayout->addItem(new QSpacerItem(20, 5, QSizePolicy::Minimum, QSizePolicy::Fixed), 1, 1);
    label_2 = labelNamed("label_2");
    gridLayout->addWidget(label_2, 2, 0);
    m_profileType = lineEdit("m_profileType", true);
    gridLayout->addWidget(m_profileType, 2, 1);
    gridLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 2, 2);
    gridLayout->addItem(new QSpacerItem(20, 5, QSizePolicy::Minimum, QSizePolicy::Fixed), 3, 1);
    label_3 = labelNamed("label_3");
    gridLayout->addWidget(label_3, 4, 0);
    m_profileName = lineEdit("m_profileName", false);
    gridLayout->addWidget(m_profileName, 4, 1);
    label_4 = labelNamed("label_4");
    gridLayout->addWidget(label_4, 5, 0);
    m_description = lineEdit("m_description", false);
    gridLayout->addWidget(m_description, 5, 1, 1, 2);
    // Takes up extra height below the fields, so they stay together at the top when the dialog
    // grows.
    gridLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 6, 1);
    verticalLayout->addLayout(gridLayout);

    buttonBox = new QDialogButtonBox(dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setOrientation(Qt::Horizontal);
    buttonBox->setStandardButtons(QDialogButtonBox::Cancel | QDialogButtonBox::Ok);
    verticalLayout->addWidget(buttonBox);

    // Writes through the label pointers, so it has to follow their creation.
    retranslateUi(dialog);
    // OK closes the dialog without looking at the fields, so an empty name reaches the caller as
    // it is.
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // Matches slots by names such as on_buttonBox_accepted, so the object names must be set before
    // this call.
    QMetaObject::connectSlotsByName(dialog);
}

// Sets the title and the labels but leaves the fields' contents alone, so it can run again after a
// change of language without losing input.
void ImportProfileDialog::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("ImportProfileDialog", "Import Profile"));
    label->setText(QCoreApplication::translate("ImportProfileDialog", "File:"));
    label_2->setText(QCoreApplication::translate("ImportProfileDialog", "Profile Type:"));
    label_3->setText(QCoreApplication::translate("ImportProfileDialog", "Name:"));
    label_4->setText(QCoreApplication::translate("ImportProfileDialog", "Description:"));
}
} // namespace Ui

ImportProfileDialog::ImportProfileDialog(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::ImportProfileDialog)
{
    ui->setupUi(this);
}

ImportProfileDialog::~ImportProfileDialog()
{
    // Frees the form object alone. The widgets are still alive here and are deleted afterwards by
    // the base class destructor.
    delete ui;
}
