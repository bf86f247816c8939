#pragma once
// The welcome dialog: the user picks the program's initial window layout by
// clicking one of two pictures, each applying a built-in settings profile
// ("Quennel Log Layout", "Quennel Lin Layout") at once; OK only closes. Every
// click applies its profile again; a profile missing from the collection
// only moves the check mark; closing without a click changes nothing.
//
// The profiles come from the given services (null: the application
// object's), which must outlive the dialog. A failing apply is logged and
// shown as a warning; it never leaves the slot. GUI thread only.
#include <QDialog>

class ProfileDialogServices;
class QLabel;
class QToolButton;
class QDialogButtonBox;
class UserPrompter;

class WelcomeDialogQNV : public QDialog
{
    Q_OBJECT
public:
    static constexpr const char* modernProfileName = "Quennel Log Layout";
    static constexpr const char* classicProfileName = "Quennel Lin Layout";

    explicit WelcomeDialogQNV(QWidget* parent = nullptr, ProfileDialogServices* services = nullptr,
                              UserPrompter* prompter = nullptr);
    ~WelcomeDialogQNV() override;

    QLabel* m_topLabel = nullptr;
    QToolButton* m_modernLayoutButton = nullptr;
    QToolButton* m_classicLayoutButton = nullptr;
    QLabel* label_2 = nullptr;
    QLabel* label_3 = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

public slots:
    void onClickedModernProfile();
    void onClickedClassicProfile();

private:
    void buildForm();
    void applyProfileNamed(const char* name);

    ProfileDialogServices* services;
    UserPrompter* prompter;
};
