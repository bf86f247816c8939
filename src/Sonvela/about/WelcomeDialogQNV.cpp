/*
 * Offers two layout pictures and applies the matching built-in settings profile when one is
 * clicked. The constructor settles which services and prompter to use, registers the pictures,
 * lets buildForm() create the widgets and then overrides some of what it set: title, welcome text
 * and icon size. A click runs through one of the two slots into applyProfileNamed(), which looks
 * the profile up by name and hands it to the services. A std::exception from there ends in the log
 * and, if there is a prompter, in a warning.
 */
#include "about/WelcomeDialogQNV.h"

#include "profiles/ApplicationProfileServices.h"
#include "startup/CVarnikGraphApp.h"
#include "profiles/ProfileDialogServices.h"
#include "widgets/UserPrompter.h"
#include "about/DialogResources.h"
#include "foundation/Log.h"
#include "foundation/NMException.h"
#include "settings/FontTable.h"
#include "settings/SettingsSchemaSchemes.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

WelcomeDialogQNV::WelcomeDialogQNV(QWidget* parent, ProfileDialogServices* profileServices,
                                   UserPrompter* userPrompter)
    : QDialog(parent), services(profileServices), prompter(userPrompter)
{
    // A null argument falls back to the application object. Without an application object both
    // pointers stay null, so each later use tests them: no services means a click applies nothing,
    // no prompter means a failure is only logged.
    if (!services)
        if (CVarnikGraphApp* application = CVarnikGraphApp::instance())
            services = &application->profileServices();
    if (!prompter)
        if (CVarnikGraphApp* application = CVarnikGraphApp::instance())
            prompter = &application->prompter();
    // Must run before buildForm(), whose icons name their pictures by ":/res/..." paths that
    // resolve only once the resource is registered.
    registerDialogResources();
    buildForm();
    setWindowTitle(QStringLiteral("Sonvela"));

    // The welcome line is written at the pixel size 12 points give.
    QString text = m_topLabel->text();
    // The tokens are replaced after tr() has run, so a translation has to keep FONT_SIZE and
    // APPNAME literally; a token that is missing is simply not replaced.
    text.replace(QLatin1String("FONT_SIZE"), QString::number(12.0 * FontTable::pointsToPixels, 'g'));
    text.replace(QLatin1String("APPNAME"), QLatin1String("Sonvela"));
    m_topLabel->setText(text);

    for (QToolButton* button : {m_modernLayoutButton, m_classicLayoutButton})
    {
        // Replaces the 256 x 144 set in buildForm(); both sizes are close to 16:9, so the pictures
        // keep their shape.
        button->setIconSize(QSize(427, 240));
        button->setStyleSheet(QStringLiteral("padding: 20px;"));
    }
    // Only the look: no profile is applied before a click.
    m_modernLayoutButton->setChecked(true);

    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowOpacity(0.95);
    // Ties the dialog to its layout's size hint: the user cannot resize it, and the resize() in
    // buildForm() does not decide the final size.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // clicked, unlike toggled, also fires when the button is already checked, so the preselected
    // modern layout can be applied by clicking it. It does not fire for setChecked().
    connect(m_modernLayoutButton, &QToolButton::clicked, this, &WelcomeDialogQNV::onClickedModernProfile);
    connect(m_classicLayoutButton, &QToolButton::clicked, this, &WelcomeDialogQNV::onClickedClassicProfile);
}

WelcomeDialogQNV::~WelcomeDialogQNV() = default;

// Creates the widgets and stores them in the public pointers; the constructor relies on this
// before it touches m_topLabel, the buttons or layout(). The widgets are children of the dialog,
// which deletes them.
void WelcomeDialogQNV::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("WelcomeDialogQNV"));
    resize(565, 298);
    setWindowTitle(tr("Sonvela 5 BETA"));

    // The outer box holds an inner box (welcome line and grid), a fixed gap of 12 pixels and the
    // OK button.
    auto* verticalLayout_3 = new QVBoxLayout(this);
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    auto* verticalLayout = new QVBoxLayout;
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout_3->addLayout(verticalLayout);
    verticalLayout_3->addSpacerItem(new QSpacerItem(20, 12, QSizePolicy::Minimum, QSizePolicy::Fixed));

    m_topLabel = new QLabel(this);
    m_topLabel->setObjectName(QStringLiteral("m_topLabel"));
    m_topLabel->setText(tr("<html><head/><body><p><span style=\" font-size:FONT_SIZEpt;\">Welcome to "
                           "<strong>APPNAME</strong>.</span></p><p>Please select the initial layout of the "
                           "program.<br/>You can always change this again later by clicking on <strong>Help / "
                           "Select Window Layout</strong>.</p></body></html>"));
    verticalLayout->addWidget(m_topLabel);

    auto* gridLayout = new QGridLayout;
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    verticalLayout->addLayout(gridLayout);

    const auto makeButton = [this](const char* name, const char* icon) {
        auto* button = new QToolButton(this);
        button->setObjectName(QLatin1String(name));
        button->setIcon(QIcon(QLatin1String(icon)));
        button->setIconSize(QSize(256, 144));
        button->setCheckable(true);
        // Auto-exclusion works among buttons with the same parent, so both must be created on the
        // dialog for one check mark to clear the other.
        button->setAutoExclusive(true);
        button->setText(tr("..."));
        return button;
    };
    m_modernLayoutButton = makeButton("m_modernLayoutButton", ":/res/modern_layout@2x.png");
    m_classicLayoutButton = makeButton("m_classicLayoutButton", ":/res/classic_layout@2x.png");
    gridLayout->addWidget(m_modernLayoutButton, 0, 0);
    // An expanding spacer in column 1 keeps the pictures apart; each description stands in row 1
    // under its picture, in column 0 or 2.
    gridLayout->addItem(new QSpacerItem(13, 88, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    gridLayout->addWidget(m_classicLayoutButton, 0, 2);

    label_2 = new QLabel(this);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setText(tr("<html><head/><body><p><span style=\" font-weight:600;\">Log Layout<br/></span>"
                        "\u2022 Logarithmic Frequency Scale<br/>\u2022 Spectrogram and Spectrum have same "
                        "orientation<br/>\u2022 Show musical staff, piano, and fundamental pitch "
                        "line</p></body></html>"));
    label_3 = new QLabel(this);
    label_3->setObjectName(QStringLiteral("label_3"));
    label_3->setText(tr("<html><head/><body><p><span style=\" font-weight:600;\">Lin Layout<br/></span>"
                        "\u2022 Linear Frequency Scale<br/>\u2022 Spectrogram and Spectrum have different "
                        "orientations<br/>\u2022 Hide staff, piano, and fundamental pitch</p></body></html>"));
    gridLayout->addWidget(label_2, 1, 0);
    gridLayout->addWidget(label_3, 1, 2);

    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setCenterButtons(true);
    verticalLayout_3->addWidget(buttonBox);
}

void WelcomeDialogQNV::onClickedModernProfile()
{
    applyProfileNamed(modernProfileName);
}

void WelcomeDialogQNV::onClickedClassicProfile()
{
    applyProfileNamed(classicProfileName);
}

// Silently returns without services or when no profile has this name; the clicked button is
// already checked by then.
void WelcomeDialogQNV::applyProfileNamed(const char* name)
{
    if (!services)
        return;
    const SettingsSchema* profile = services->profiles().find(name);
    if (!profile)
        return;
    try
    {
        services->applyProfile(*profile);
    }
    catch (const std::exception& error)
    {
        // A slot must not throw: Qt would end the program.
        Logger::logErrorf("Applying the profile '%s' failed: %s", name, error.what());
        if (prompter)
            prompter->warn(this, tr("Error"), NMException::shownText(error));
    }
}
