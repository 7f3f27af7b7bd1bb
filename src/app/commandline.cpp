// SPDX-License-Identifier: MIT
#include "app/commandline.h"

#include "base/sourcetexts.h"
#include "process/programarguments.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>

namespace {

// The options QGuiApplication and QApplication take out of the arguments themselves; the
// parser must know them so that they are not refused, and which of them take a value.
const QStringList kQtValueOptions = {
    QStringLiteral("platform"),        QStringLiteral("platformpluginpath"),
    QStringLiteral("platformtheme"),   QStringLiteral("plugin"),
    QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowicon"),
    QStringLiteral("qwindowtitle"),    QStringLiteral("session"),
    QStringLiteral("display"),         QStringLiteral("geometry"),
    QStringLiteral("style"),           QStringLiteral("stylesheet"),
    QStringLiteral("qmljsdebugger"),
};
const QStringList kQtFlagOptions = {
    QStringLiteral("reverse"), QStringLiteral("widgetcount"), QStringLiteral("nograb"),
    QStringLiteral("dograb"),  QStringLiteral("sync"),
};

void addHidden(QCommandLineParser &parser, const QString &name, bool takesValue)
{
    // An empty value name makes the option a plain flag; any other name makes the parser expect a
    // value after it.
    QCommandLineOption option(name, QString(), takesValue ? QStringLiteral("value") : QString());
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
}

} // namespace

CommandLine CommandLine::parse(const QStringList &arguments)
{
    // The help's texts are not translated: it stays English, as scripts and other programs
    // quote it.
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Quorvel turns the speech in video and audio files into text (TXT, SRT and VTT).\n"
                       "The files become jobs in the window; when Quorvel is already running, they are handed\n"
                       "to it. For scripts and machines without a display, use quorvel-cli."));
    // Qt's own options are single-dash words (-platform offscreen).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help and exits."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Prints the version and exits."));
    parser.addOption(help);
    parser.addOption(version);
    for (const QString &name : kQtValueOptions)
        addHidden(parser, name, true);
    for (const QString &name : kQtFlagOptions)
        addHidden(parser, name, false);
    parser.addPositionalArgument(QStringLiteral("files"),
                                 QStringLiteral("Video or audio files to transcribe, or folders of them."),
                                 QStringLiteral("[FILE…]"));

    const QString program = arguments.isEmpty() ? QStringLiteral("quorvel") : QFileInfo(arguments.first()).fileName();
    CommandLine line;
    if (!parser.parse(arguments)) {
        line.action = Action::Fail;
        //: After Qt's sentence (%1) on a bad option; %2 is the command that shows the help.
        line.text = program + QStringLiteral(": ")
                    + tr("%1 Try '%2'.").arg(parser.errorText(), program + QStringLiteral(" --help")) + u'\n';
        return line;
    }
    if (parser.isSet(help)) {
        // Qt's own words in it ("Usage:", "Options:") in English too.
        const SourceTexts untranslated;
        line.action = Action::Print;
        line.text = ProgramArguments::helpText(parser.helpText(), program);
        return line;
    }
    if (parser.isSet(version)) {
        line.action = Action::Print;
        line.text = QStringLiteral("Quorvel ") + QStringLiteral(QUORVEL_VERSION) + QLatin1Char('\n');
        return line;
    }
    line.files = parser.positionalArguments();
    return line;
}
