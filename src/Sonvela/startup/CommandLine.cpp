/*
 * Parses the program's arguments, acts on those that end the run at once and hands the file names
 * to the application. Two entry points serve different moments: needsNoDisplay looks at the raw
 * words and needs no application object, while interpretCommandLine takes its arguments from an
 * existing one. The update options leave their result in the variables of UpdateOverride, and the
 * crash option runs the crash reporter before the start is called off.
 */
#include "startup/CommandLine.h"

#include "startup/CVarnikGraphApp.h"
#include "crash/CrashCatcher.h"
#include "crash/CrashReporter.h"
#include "startup/UpdateOverride.h"

#include "SonvelaVersion.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <cstdio>
#include <cstring>

namespace CommandLine
{

bool interpretCommandLine(CVarnikGraphApp& application, int& exitCode)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Sonvela " SONVELA_VERSION_STRING));
    parser.addPositionalArgument(QStringLiteral("file(s)"), QStringLiteral("The file or files to open"));

    QCommandLineOption help(QStringList{"h", "help"}, QStringLiteral("Displays this help."));
    QCommandLineOption crash(QStringLiteral("crash"), QStringLiteral("Display crash report dialog."));
    QCommandLineOption init(QStringList{"i", "init"}, QStringLiteral("Generate sample files."));
    // Safe mode, recording and loop are only declared here, so that the parser accepts them and
    // the help lists them; nothing below reads them.
    QCommandLineOption safeMode(QStringList{"s", "safemode"}, QStringLiteral("Start in safe mode."));
    QCommandLineOption record(QStringList{"r", "record"}, QStringLiteral("Start recording immediately."));
    QCommandLineOption loop(QStringList{"l", "loop"}, QStringLiteral("Clear recording after this many seconds."),
                            QStringLiteral("seconds"));
    QCommandLineOption forceUpdate(QStringLiteral("forceUpdate"),
                                   QStringLiteral("Show latest release as ready to install."));
    QCommandLineOption forceUpdateUrl(QStringLiteral("forceUpdateURL"),
                                      QStringLiteral("Show release with the url <forceUpdateURL> as ready to install."),
                                      QStringLiteral("forceUpdateURL"));
    // Set by the restart after a crash: the signal that ended the crashed run.
    QCommandLineOption crashSignal(QStringLiteral("crash-signal"), QStringLiteral("Signal of the crashed run."),
                                   QStringLiteral("number"));
    // Must happen before addOption, which stores a copy: a flag set later would not reach the
    // parser.
    for (QCommandLineOption* hidden : {&crash, &crashSignal, &init, &forceUpdate, &forceUpdateUrl})
        hidden->setFlags(QCommandLineOption::HiddenFromHelp);
    for (const QCommandLineOption& option :
         {help, crash, crashSignal, init, safeMode, record, loop, forceUpdate, forceUpdateUrl})
        parser.addOption(option);

    // QCommandLineParser's process() would end the program by itself on an error; parse() leaves
    // the message and the exit status to this function.
    if (!parser.parse(application.arguments())) {
        std::fprintf(stderr, "%s\n", parser.errorText().toLocal8Bit().constData());
        exitCode = 1;
        return false;
    }
    application.setCommandLineFiles(parser.positionalArguments());

    if (parser.isSet(help)) {
        std::fputs(parser.helpText().toLocal8Bit().constData(), stdout);
        std::fputs("\n", stdout);
        std::fflush(stdout);
        exitCode = 0;
        return false;
    }
    if (parser.isSet(forceUpdate))
        UpdateOverride::forceUpdate = true;
    // A URL alone is enough: it switches the forced update on as well.
    if (parser.isSet(forceUpdateUrl)) {
        UpdateOverride::forceUpdate = true;
        UpdateOverride::forcedInstallerUrl = parser.value(forceUpdateUrl);
    }
    if (parser.isSet(crash)) {
        // The restarted run ends as the crashed run would have, with
        // 128 + signal; a "--crash" that finds no report ends with 0.
        bool reportFound = false;
        setUpCrashReporter(true, &reportFound);
        // signalOfArgument takes the whole argument, so the word is put together again from the
        // parsed value.
        const QByteArray signalWord = "--crash-signal=" + parser.value(crashSignal).toLatin1();
        const int signalNumber = parser.isSet(crashSignal) ? CrashCatcher::signalOfArgument(signalWord.constData()) : 0;
        // With signal 11 and a report found, the status is 139; without a report or a usable
        // signal number it is 0.
        exitCode = reportFound && signalNumber > 0 ? 128 + signalNumber : 0;
        return false;
    }
    return true;
}

bool needsNoDisplay(int argc, char** argv)
{
    for (int index = 1; index < argc; ++index) {
        const char* word = argv[index];
        // Whole words are compared, with case: "--helpme" or "-H" does not count.
        for (const char* quiet : {"-h", "--help", "-help", "/install", "/verify"})
            if (std::strcmp(word, quiet) == 0)
                return true;
    }
    return false;
}

} // namespace CommandLine
