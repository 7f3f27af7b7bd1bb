// SPDX-License-Identifier: MIT
// quorvel-cli's command line: what each option chooses for the run, and the refusals.

#include "cli/clioptions.h"
#include "shoutingtranslator.h"

#include <QCoreApplication>
#include <QTest>

namespace {

// Feeds argument lists to CliOptions::parse and checks the object that comes back: its action, the
// choices for the run, the inputs and the text to print. Each case goes through the parse()
// helper, which adds the program's name and this fixed working folder, so expected paths don't
// depend on where the test is started. The tests with a _data method run once for each row. Only
// the last test installs a translator, and it removes it before checking, so the other tests see
// English.
const QString kCurrent = QStringLiteral("/work/here");

// The first argument is taken as the program's name, as in argv, so without it the first real
// argument would be lost. Callers pass only what a user would type after the name.
CliOptions parse(const QStringList &arguments)
{
    return CliOptions::parse(QStringList{QStringLiteral("quorvel-cli")} + arguments, kCurrent);
}

} // namespace

class TestCliOptions final : public QObject
{
    Q_OBJECT

private slots:
    void leavesTheSettingsAloneByDefault();
    void takesTheGivenChoices();
    void takesEachCatalogId_data();
    void takesEachCatalogId();
    void keepsInputsInOrder();
    void refuses_data();
    void refuses();
    void printsHelpAndVersion_data();
    void printsHelpAndVersion();
    void helpsInEnglishRefusesInTheUsersLanguage();
};

// The choices are optionals, so "!" asks whether one was left unset, not whether its value is
// false or empty. An unset choice is how a run tells "not given" from a value that was given.
void TestCliOptions::leavesTheSettingsAloneByDefault()
{
    const CliOptions options = parse({QStringLiteral("talk.wav")});
    QCOMPARE(options.action, CliOptions::Action::Run);
    QVERIFY(!options.run.model);
    QVERIFY(!options.run.language);
    QVERIFY(!options.run.translate);
    QVERIFY(!options.run.skipSilence);
    QVERIFY(!options.run.outputDirectory);
    QVERIFY(!options.run.engine);
    QVERIFY(!options.run.subtitleLines);
    QVERIFY(!options.run.alsoSave);
    QVERIFY(!options.streamLog);
}

// Gives many options in one command line to show that they don't disturb each other. --translate,
// --log and --vad take no value, so the "talk.wav" right after --vad is still the input. For
// formats, the blank after a comma is dropped and repeated options add up in the order given:
// "json, csv" and then "txt" make json, csv, txt.
void TestCliOptions::takesTheGivenChoices()
{
    const CliOptions options = parse(
        {QStringLiteral("--model"), QStringLiteral("tiny"), QStringLiteral("--language"), QStringLiteral("de"),
         QStringLiteral("--translate"), QStringLiteral("--output"), QStringLiteral("out/../texts"),
         QStringLiteral("--log"), QStringLiteral("--engine"), QStringLiteral("whisper-cpp"),
         QStringLiteral("--subtitles"), QStringLiteral("short"), QStringLiteral("--vad"), QStringLiteral("talk.wav")});
    QCOMPARE(options.action, CliOptions::Action::Run);
    QCOMPARE(options.run.model, QStringLiteral("tiny"));
    QCOMPARE(options.run.language, QStringLiteral("de"));
    QCOMPARE(options.run.translate, true);
    // A relative folder is joined to the working folder and then tidied: "/work/here" and
    // "out/../texts" give "/work/here/out/../texts", where ".." takes "out" away.
    QCOMPARE(options.run.outputDirectory, QStringLiteral("/work/here/texts"));
    QCOMPARE(options.run.engine, QStringLiteral("whisper-cpp"));
    QCOMPARE(options.run.subtitleLines, QStringLiteral("short"));
    QCOMPARE(options.run.skipSilence, true);
    QVERIFY(options.streamLog);
    // The second engine that accepts --vad; whisper refuses it, as a row of refuses_data() shows.
    const QStringList fasterWithVad = {QStringLiteral("--engine"), QStringLiteral("faster-whisper"),
                                       QStringLiteral("--vad"), QStringLiteral("x")};
    QCOMPARE(parse(fasterWithVad).run.skipSilence, true);
    // "~" stays for the pipeline to expand, as it does for the setting.
    QCOMPARE(parse({QStringLiteral("--output"), QStringLiteral("~/t"), QStringLiteral("x")}).run.outputDirectory,
             QStringLiteral("~/t"));
    // A named user's home is left unexpanded too, but the name must be a known one: an unknown
    // user is refused in refuses_data().
    QCOMPARE(parse({QStringLiteral("--output"), QStringLiteral("~root/t"), QStringLiteral("x")}).run.outputDirectory,
             QStringLiteral("~root/t"));
    // Formats comma-separated or repeated; the engine's own ones may be named too, and alone
    // they choose nothing besides them for this run.
    QCOMPARE(parse({QStringLiteral("--format"), QStringLiteral("json, csv"), QStringLiteral("--format"),
                    QStringLiteral("txt"), QStringLiteral("x")})
                 .run.alsoSave,
             (QStringList{"json", "csv", "txt"}));
    QCOMPARE(parse({QStringLiteral("--format"), QStringLiteral("srt"), QStringLiteral("x")}).run.alsoSave,
             QStringList{"srt"});
}

// Makes six rows, three engines and three kinds of subtitle lines. The option is part of the row's
// name, so a failure tells which option the id was given to. An id added to a catalog needs adding
// here as well, since the lists are written out by hand.
void TestCliOptions::takesEachCatalogId_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("id");
    for (const QString &id :
         {QStringLiteral("whisper"), QStringLiteral("whisper-cpp"), QStringLiteral("faster-whisper")})
        QTest::newRow(qPrintable(QStringLiteral("--engine ") + id)) << QStringLiteral("--engine") << id;
    for (const QString &id : {QStringLiteral("asMade"), QStringLiteral("short"), QStringLiteral("veryShort")})
        QTest::newRow(qPrintable(QStringLiteral("--subtitles ") + id)) << QStringLiteral("--subtitles") << id;
}

void TestCliOptions::takesEachCatalogId()
{
    QFETCH(QString, option);
    QFETCH(QString, id);
    const CliOptions options = parse({option, id, QStringLiteral("talk.wav")});
    QCOMPARE(options.action, CliOptions::Action::Run);
    // The row's option decides which field to read. Whatever is not --engine reads subtitleLines,
    // so rows for a third option would need a branch of their own. An unset optional equals no id,
    // so an option that was ignored fails the comparison below.
    const std::optional<QString> chosen = option == QStringLiteral("--engine") ? options.run.engine
                                                                               : options.run.subtitleLines;
    QCOMPARE(chosen, id);
    // The help names every id.
    QVERIFY(parse({QStringLiteral("--help")}).text.contains(id));
}

// "--" ends the options: it is not an input itself, and what follows is taken as it stands, so
// "-a.wav" and "--log" become inputs and the log stays off. Inputs keep the form they were typed
// in: "b.wav" is not joined to the working folder, as an output folder would be.
void TestCliOptions::keepsInputsInOrder()
{
    const CliOptions options = parse({QStringLiteral("b.wav"), QStringLiteral("https://example.com/v"),
                                      QStringLiteral("--"), QStringLiteral("-a.wav"), QStringLiteral("--log")});
    QCOMPARE(options.action, CliOptions::Action::Run);
    QCOMPARE(options.inputs, (QStringList{QStringLiteral("b.wav"), QStringLiteral("https://example.com/v"),
                                          QStringLiteral("-a.wav"), QStringLiteral("--log")}));
    QVERIFY(!options.streamLog);
}

// Each reason is only a part of the message, because refuses() looks for it inside the whole text.
// Rows that spell out the list of allowed ids also fix its order, so a new engine, kind of
// subtitle lines or format changes them.
void TestCliOptions::refuses_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("reason");
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--fast"), QStringLiteral("x")}
                                    << QStringLiteral("Unknown option 'fast'");
    // The leading dash makes it an option even though it names a file. Such a file has to come
    // after "--", as in keepsInputsInOrder().
    QTest::newRow("file starting with -") << QStringList{QStringLiteral("-x.wav")} << QStringLiteral("Unknown option");
    QTest::newRow("unknown model") << QStringList{QStringLiteral("--model"), QStringLiteral("huge"),
                                                  QStringLiteral("x")}
                                   << QStringLiteral("unknown model \"huge\"");
    QTest::newRow("unknown language") << QStringList{QStringLiteral("--language"), QStringLiteral("xx"),
                                                     QStringLiteral("x")}
                                      << QStringLiteral("unknown language \"xx\"");
    QTest::newRow("unknown engine") << QStringList{QStringLiteral("--engine"), QStringLiteral("vosk"),
                                                   QStringLiteral("x")}
                                    << QStringLiteral("unknown engine \"vosk\"; use one of whisper, whisper-cpp, "
                                                      "faster-whisper.");
    // Ids are matched exactly, as the settings store them.
    QTest::newRow("engine in capitals") << QStringList{QStringLiteral("--engine"), QStringLiteral("Whisper"),
                                                       QStringLiteral("x")}
                                        << QStringLiteral("unknown engine \"Whisper\"");
    QTest::newRow("engine's program name")
        << QStringList{QStringLiteral("--engine"), QStringLiteral("whisper-cli"), QStringLiteral("x")}
        << QStringLiteral("unknown engine \"whisper-cli\"");
    // "tiny" is a valid model id, which shows that each option looks only in its own catalog.
    QTest::newRow("unknown subtitle lines")
        << QStringList{QStringLiteral("--subtitles"), QStringLiteral("tiny"), QStringLiteral("x")}
        << QStringLiteral("unknown subtitle lines \"tiny\"; use one of asMade, short, veryShort.");
    // Asked for by name: not dropped for an engine that has no way to do it.
    QTest::newRow("--vad with whisper")
        << QStringList{QStringLiteral("--vad"), QStringLiteral("--engine"), QStringLiteral("whisper"),
                       QStringLiteral("x")}
        << QStringLiteral("Whisper cannot skip silence; --vad works with --engine whisper-cpp or --engine "
                          "faster-whisper.");
    // The option comes last, so nothing is left to be its value; the input before it doesn't count
    // as one.
    QTest::newRow("missing value") << QStringList{QStringLiteral("x"), QStringLiteral("--model")}
                                   << QStringLiteral("Missing value after '--model'");
    // A value of blanks only counts as empty.
    QTest::newRow("empty output") << QStringList{QStringLiteral("--output"), QStringLiteral(" "), QStringLiteral("x")}
                                  << QStringLiteral("no output folder is given: --output is empty.");
    // Not a folder "~nosuchuser" in the working folder.
    QTest::newRow("unknown user in the output")
        << QStringList{QStringLiteral("--output"), QStringLiteral("~no-such-user-q/x"), QStringLiteral("x")}
        << QStringLiteral("unknown user \"no-such-user-q\" in the output folder \"~no-such-user-q/x\".");
    // An option alone is not enough for a run; at least one input is needed.
    QTest::newRow("no input") << QStringList{QStringLiteral("--log")} << QStringLiteral("no file or link given");
    // One unknown format refuses the whole list, although "json" before it is valid.
    QTest::newRow("unknown format") << QStringList{
        QStringLiteral("--format"), QStringLiteral("json,xml"),
        QStringLiteral("x")} << QStringLiteral("unknown format \"xml\"; use one or more of txt, srt, vtt, json, csv.");
    QTest::newRow("format in capitals") << QStringList{QStringLiteral("--format"), QStringLiteral("JSON"),
                                                       QStringLiteral("x")}
                                        << QStringLiteral("unknown format \"JSON\"");
    // The comma at the end leaves an empty second piece, and that is refused as a format with an
    // empty name rather than skipped.
    QTest::newRow("empty format") << QStringList{QStringLiteral("--format"), QStringLiteral("json,"),
                                                 QStringLiteral("x")}
                                  << QStringLiteral("unknown format \"\"");
    // No input is given here either, yet the message is about --format and not about a missing
    // file.
    QTest::newRow("format with a model option")
        << QStringList{QStringLiteral("--models"), QStringLiteral("--format"), QStringLiteral("json")}
        << QStringLiteral("--format is for jobs, not for a model option.");
}

// Holds every refusal to the same shape: the action is Fail and the text is ready to print, with
// the program's name in front and a newline at the end. The full text is shown when a check fails.
void TestCliOptions::refuses()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, reason);
    const CliOptions options = parse(arguments);
    QCOMPARE(options.action, CliOptions::Action::Fail);
    QVERIFY2(options.text.startsWith(QStringLiteral("quorvel-cli: ")), qPrintable(options.text));
    QVERIFY2(options.text.contains(reason), qPrintable(options.text));
    // One line.
    QCOMPARE(options.text.count(QLatin1Char('\n')), 1);
    // Together with the count of one above, this puts the only newline at the very end, so the
    // message can't be broken in the middle.
    QVERIFY(options.text.endsWith(QLatin1Char('\n')));
}

// Long and short forms are separate rows, each looking for a piece of the text rather than all of
// it.
void TestCliOptions::printsHelpAndVersion_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("expected");
    QTest::newRow("--help") << QStringLiteral("--help") << QStringLiteral("Usage: quorvel-cli [options] FILE|LINK");
    QTest::newRow("-h") << QStringLiteral("-h") << QStringLiteral("--translate");
    QTest::newRow("--help names --vad") << QStringLiteral("--help") << QStringLiteral("--vad");
    // The version macro is joined to the literals around it by the compiler, so it must itself be
    // a string literal.
    QTest::newRow("--version") << QStringLiteral("--version") << QStringLiteral("quorvel-cli " QUORVEL_VERSION "\n");
    QTest::newRow("-v") << QStringLiteral("-v") << QStringLiteral("quorvel-cli " QUORVEL_VERSION "\n");
}

void TestCliOptions::printsHelpAndVersion()
{
    QFETCH(QString, option);
    QFETCH(QString, expected);
    // No input needed.
    const CliOptions options = parse({option});
    QCOMPARE(options.action, CliOptions::Action::Print);
    QVERIFY2(options.text.contains(expected), qPrintable(options.text));
}

// Scripts and other programs quote the help, so it reads the same in every language, Qt's words
// and the catalogs' names in it included; what is refused is said in the user's.
void TestCliOptions::helpsInEnglishRefusesInTheUsersLanguage()
{
    // Taken before the translator is installed, as the measure for the help made under it.
    const QString english = parse({QStringLiteral("--help")}).text;
    ShoutingTranslator shouting;
    QVERIFY(QCoreApplication::installTranslator(&shouting));
    const QString help = parse({QStringLiteral("--help")}).text;
    const QString refused = parse({QStringLiteral("--model"), QStringLiteral("huge"), QStringLiteral("x")}).text;
    const QString unknown = parse({QStringLiteral("--fast"), QStringLiteral("x")}).text;
    // The texts are plain strings by now, so the translator can go. It goes before the checks
    // because a failing QCOMPARE leaves the method at once and would skip a removal placed after
    // it.
    QCoreApplication::removeTranslator(&shouting);

    QCOMPARE(help, english);
    // Equality alone would also hold if both helps were wrong in the same way, so the words are
    // checked too. The count picks the English form: "2 lines" here, "1 line" for veryShort.
    QVERIFY2(help.contains(QStringLiteral("short (Short: 42 characters, 2 lines)")), qPrintable(help));
    QVERIFY2(help.contains(QStringLiteral("veryShort (Very short: 32 characters, 1 line)")), qPrintable(help));
    // Only the sentence is in capitals. The rejected name, the model ids and the program's name
    // keep their case, so they can be typed as shown.
    QCOMPARE(refused,
             QStringLiteral("quorvel-cli: UNKNOWN MODEL \"huge\"; USE ONE OF tiny, base, small, medium, turbo, "
                            "large-v3.\n"));
    QCOMPARE(unknown, QStringLiteral("quorvel-cli: UNKNOWN OPTION 'fast'. TRY 'quorvel-cli --help'.\n"));
}

// Makes a QCoreApplication without a window system; installing a translator needs the application
// object.
QTEST_GUILESS_MAIN(TestCliOptions)
#include "tst_clioptions.moc"
