// SPDX-License-Identifier: MIT
#include "cli/clioptions.h"

#include "base/filesystem.h"
#include "base/sourcetexts.h"
#include "engines/engineregistry.h"
#include "outputs/outputformats.h"
#include "process/programarguments.h"
#include "settings/settings.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

QStringList modelIds()
{
    QStringList ids;
    for (const ModelOption &option : Settings::models())
        ids.append(option.id);
    return ids;
}

QStringList languageCodes()
{
    QStringList codes;
    for (const LanguageOption &option : Settings::languages())
        codes.append(option.code);
    return codes;
}

QStringList subtitleIds()
{
    QStringList ids;
    for (const SubtitleOption &option : Settings::subtitleOptions())
        ids.append(option.id);
    return ids;
}

// Each id with what it means, for the help: "asMade (As Whisper makes them), short (Short: 42
// characters, 2 lines), …", in English while the help's SourceTexts lives.
QString subtitleChoices()
{
    QStringList choices;
    for (const SubtitleOption &option : Settings::subtitleOptions())
        choices.append(QStringLiteral("%1 (%2)").arg(option.id, Settings::subtitleLabel(option, option.lineCount)));
    return choices.join(QStringLiteral(", "));
}

// The labels of the files every engine writes: "TXT, SRT, VTT".
QStringList engineFormatLabels()
{
    QStringList labels;
    for (const OutputFormat &format : OutputFormats::all()) {
        if (!format.write)
            labels.append(format.label);
    }
    return labels;
}

} // namespace

CliOptions CliOptions::parse(const QStringList &arguments, const QString &currentDirectory)
{
    // The help stays English: scripts and other programs quote it, so its descriptions are not
    // translated, and the catalogs' names in it and Qt's own words ("Usage:", "Options:") are
    // made here in the source's words. Only the refusals below are in the user's language.
    std::optional<SourceTexts> english(std::in_place);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Transcribes video and audio files, and the videos behind links, into TXT, SRT and VTT\n"
                       "files, one job after the other, without a window. Options not given come from\n"
                       "Quorvel's settings; given ones are used for this run only."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help and exits."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Prints the version and exits."));
    const QCommandLineOption engine(
        QStringLiteral("engine"),
        QStringLiteral("The speech-to-text engine: %1.").arg(EngineRegistry::ids().join(QStringLiteral(", "))),
        QStringLiteral("E"));
    const QCommandLineOption model(
        QStringLiteral("model"),
        QStringLiteral("The transcription model, for every engine: %1.").arg(modelIds().join(QStringLiteral(", "))),
        QStringLiteral("M"));
    const QCommandLineOption language(QStringLiteral("language"),
                                      QStringLiteral("The spoken language's code, or auto to detect it."),
                                      QStringLiteral("L"));
    const QCommandLineOption subtitles(QStringLiteral("subtitles"),
                                       QStringLiteral("How long subtitle lines may be: %1.").arg(subtitleChoices()),
                                       QStringLiteral("ID"));
    const QCommandLineOption format(
        QStringLiteral("format"),
        QStringLiteral("The files to write, comma-separated or the option repeated: %1. %2 are always written; "
                       "the others instead of the settings' \"Also save\" choice.")
            .arg(OutputFormats::ids().join(QStringLiteral(", ")), engineFormatLabels().join(QStringLiteral(", "))),
        QStringLiteral("F"));
    const QCommandLineOption translate(QStringLiteral("translate"),
                                       QStringLiteral("Translates the speech into English."));
    const QCommandLineOption vad(QStringLiteral("vad"),
                                 QStringLiteral("Skips silence: leaves out the stretches without speech (whisper-cpp "
                                                "and faster-whisper; whisper has no such option)."));
    const QCommandLineOption output(
        QStringLiteral("output"), QStringLiteral("The folder that receives a folder per job."), QStringLiteral("DIR"));
    const QCommandLineOption log(QStringLiteral("log"),
                                 QStringLiteral("Also prints each tool's output, line by line."));
    const QCommandLineOption models(
        QStringLiteral("models"),
        QStringLiteral("Lists the models of --engine's engine, or of every engine, with state, size and path, and "
                       "exits."));
    const QCommandLineOption downloadModel(
        QStringLiteral("download-model"),
        QStringLiteral("Downloads the whisper.cpp model NAME (with --engine whisper-cpp, or when it is the engine "
                       "in the settings) and exits."),
        QStringLiteral("NAME"));
    const QCommandLineOption deleteModel(
        QStringLiteral("delete-model"),
        QStringLiteral("Deletes the model NAME of --engine's engine, or the settings' engine, and exits."),
        QStringLiteral("NAME"));
    parser.addOptions({help, version, engine, model, language, subtitles, format, translate, vad, output, log, models,
                       downloadModel, deleteModel});
    parser.addPositionalArgument(QStringLiteral("inputs"),
                                 QStringLiteral("Files or folders of them, or links with their scheme (https://…), "
                                                "a playlist's standing for its videos. Put -- before a file whose "
                                                "name starts with -."),
                                 QStringLiteral("FILE|LINK…"));
    english.reset();

    const QString program = arguments.isEmpty() ? QStringLiteral("quorvel-cli")
                                                : QFileInfo(arguments.first()).fileName();
    CliOptions options;
    const auto fail = [&](const QString &reason) {
        options.action = Action::Fail;
        options.text = program + QStringLiteral(": ") + reason + QLatin1Char('\n');
        return options;
    };
    if (!parser.parse(arguments))
        //: After Qt's sentence (%1) on a bad option; %2 is the command that shows the help.
        return fail(tr("%1 Try '%2'.").arg(parser.errorText(), program + QStringLiteral(" --help")));
    if (parser.isSet(help)) {
        const SourceTexts untranslated;
        options.action = Action::Print;
        options.text = ProgramArguments::helpText(parser.helpText(), program);
        return options;
    }
    if (parser.isSet(version)) {
        options.action = Action::Print;
        options.text = program + QLatin1Char(' ') + QStringLiteral(QUORVEL_VERSION) + QLatin1Char('\n');
        return options;
    }

    if (parser.isSet(engine)) {
        const QStringList known = EngineRegistry::ids();
        const QString value = parser.value(engine);
        if (!known.contains(value))
            //: %1 is what the user gave, %2 the engines' ids (they stay as they are).
            return fail(tr("unknown engine \"%1\"; use one of %2.").arg(value, known.join(QStringLiteral(", "))));
        options.run.engine = value;
    }
    if (parser.isSet(model)) {
        const QStringList known = modelIds();
        const QString value = parser.value(model);
        if (!known.contains(value))
            //: %1 is what the user gave, %2 the models' ids (they stay as they are).
            return fail(tr("unknown model \"%1\"; use one of %2.").arg(value, known.join(QStringLiteral(", "))));
        options.run.model = value;
    }
    if (parser.isSet(language)) {
        const QString value = parser.value(language);
        if (!languageCodes().contains(value))
            //: %1 is what the user gave; "auto", "en", "de" and "ja" are values of the option and stay as they are.
            return fail(tr("unknown language \"%1\"; use auto or a code such as en, de or ja.").arg(value));
        options.run.language = value;
    }
    if (parser.isSet(subtitles)) {
        const QStringList known = subtitleIds();
        const QString value = parser.value(subtitles);
        if (!known.contains(value))
            //: %1 is what the user gave, %2 the choices' ids (they stay as they are).
            return fail(
                tr("unknown subtitle lines \"%1\"; use one of %2.").arg(value, known.join(QStringLiteral(", "))));
        options.run.subtitleLines = value;
    }
    if (parser.isSet(format)) {
        const QStringList known = OutputFormats::ids();
        QStringList chosen;
        for (const QString &value : parser.values(format)) {
            for (const QString &id : value.split(u',')) {
                if (!known.contains(id.trimmed()))
                    //: %1 is what the user gave, %2 the formats' ids (they stay as they are).
                    return fail(tr("unknown format \"%1\"; use one or more of %2.")
                                    .arg(id.trimmed(), known.join(QStringLiteral(", "))));
                chosen.append(id.trimmed());
            }
        }
        options.run.alsoSave = chosen;
    }
    if (parser.isSet(translate))
        options.run.translate = true;
    if (parser.isSet(vad)) {
        // Asked for by name, so not quietly dropped: the engine in use must be able to.
        const std::optional<Engine> chosen = EngineRegistry::find(options.run.engine.value_or(Settings::engine()));
        if (chosen && !chosen->canSkipSilence())
            //: %1 is an engine's name; the options stay as they are.
            return fail(tr("%1 cannot skip silence; --vad works with --engine whisper-cpp or --engine faster-whisper.")
                            .arg(chosen->name()));
        options.run.skipSilence = true;
    }
    if (parser.isSet(output)) {
        const QString value = parser.value(output);
        if (value.trimmed().isEmpty())
            return fail(tr("no output folder is given: --output is empty."));
        if (const std::optional<QString> user = FileSystem::unknownTildeUser(value))
            //: %1 is the user name after "~", %2 the folder as given.
            return fail(tr("unknown user \"%1\" in the output folder \"%2\".").arg(*user, value));
        // "~" is expanded later, as for the setting.
        options.run.outputDirectory = value.startsWith(u'~')
                                          ? value
                                          : QDir::cleanPath(QDir(currentDirectory).absoluteFilePath(value));
    }
    options.streamLog = parser.isSet(log);

    const int verbs = int(parser.isSet(models)) + int(parser.isSet(downloadModel)) + int(parser.isSet(deleteModel));
    if (verbs > 1)
        //: The options stay as they are.
        return fail(tr("--models, --download-model and --delete-model go one at a time."));
    if (verbs == 1) {
        if (!parser.positionalArguments().isEmpty())
            return fail(tr("a model option takes no file or link."));
        for (const QCommandLineOption *jobOption :
             {&model, &language, &subtitles, &format, &translate, &vad, &output, &log}) {
            if (parser.isSet(*jobOption))
                //: %1 is an option's name, such as "language".
                return fail(tr("--%1 is for jobs, not for a model option.").arg(jobOption->names().last()));
        }
        if (parser.isSet(models)) {
            options.modelVerb = ModelVerb::List;
            return options;
        }
        options.modelVerb = parser.isSet(downloadModel) ? ModelVerb::Download : ModelVerb::Delete;
        options.modelName = parser.value(parser.isSet(downloadModel) ? downloadModel : deleteModel);
        const QStringList known = modelIds();
        if (!known.contains(options.modelName))
            return fail(
                tr("unknown model \"%1\"; use one of %2.").arg(options.modelName, known.join(QStringLiteral(", "))));
        return options;
    }

    options.inputs = parser.positionalArguments();
    if (std::all_of(options.inputs.cbegin(), options.inputs.cend(),
                    [](const QString &input) { return input.isEmpty(); }))
        //: %1 is the command that shows the help.
        return fail(tr("no file or link given. Try '%1'.").arg(program + QStringLiteral(" --help")));
    return options;
}
