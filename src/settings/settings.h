// SPDX-License-Identifier: MIT
#pragma once

#include "settings/languageoption.h"
#include "settings/modeloption.h"
#include "settings/subtitleoption.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// The user settings in the per-user store, with defaults registered for the run in an in-memory
// layer in front of it, and the model, language and subtitle-lines catalogs. Each setting is declared once, with
// its key, type and default, in settings.cpp; these accessors are the only way to it.
// Every getter returns the stored value when it has the setting's type, else the default
// (a text store's "true" and "false" count as booleans); it never fails. Main thread only.
class Settings final
{
public:
    Settings() = delete;

    // Registers every declared setting's default for this run; writes nothing to the store.
    static void registerDefaults();

    // The speech-to-text engine: an id of the engine registry ("whisper", "whisper-cpp",
    // "faster-whisper"), not checked against it (the registry refuses an unknown one where a job
    // resolves it). Default "whisper", the registry's first.
    static QString engine();
    static void setEngine(const QString &id);
    // The transcription model: an id of the model catalog, not checked against it. Default "turbo".
    static QString whisperModel();
    static void setWhisperModel(const QString &id);
    // The spoken language: a code of the language catalog, not checked against it. Default "auto".
    static QString language();
    static void setLanguage(const QString &code);
    // Whether the transcriber translates into English. Default false.
    static bool translateToEnglish();
    static void setTranslateToEnglish(bool translate);
    // Whether the engine leaves out the stretches without speech (voice-activity detection),
    // for the engines that can. Default false.
    static bool skipSilence();
    static void setSkipSilence(bool skip);
    // The output folder as a plain path, stored as given (it may start with "~").
    // Default defaultOutputDirectory(), which also stands in for an empty or blank stored path.
    static QString outputDirectory();
    static void setOutputDirectory(const QString &path);
    // The folder the jobs' folders go into: `chosen` (a run's own choice) when given, else
    // outputDirectory(), with a leading tilde expanded (FileSystem::expandTilde). Everything
    // that reads the output folder takes it from here, so that a stored "~/x" is one folder to
    // the jobs, to "Open" and to the folder scan. Never fails; the folder need not exist.
    static QString outputFolder(const std::optional<QString> &chosen = std::nullopt);
    // How long subtitle lines may be: an id of the subtitle-lines catalog, not checked against
    // it. Default kSubtitlesAsMade, which adds nothing to the engine's arguments.
    static QString subtitleLines();
    static void setSubtitleLines(const QString &id);
    // The files a job also saves besides the engine's TXT, SRT and VTT: ids of the output
    // formats ("json", "csv"), not checked against them (a job refuses one no format has).
    // Stored as a list; a hand-written "json, csv" reads as the same. Default none.
    static QStringList alsoSave();
    static void setAlsoSave(const QStringList &ids);

    // The folder Quorvel keeps whisper.cpp's model files in, as a plain path; empty (the
    // default) for the default folder of ModelStore.
    static QString modelsDirectory();
    static void setModelsDirectory(const QString &path);
    // The "Download from" address of the Models window: a folder of model files that replaces
    // the model repository's; empty (the default) for the repository itself.
    static QString modelMirror();
    static void setModelMirror(const QString &address);

    // The size of the job detail's text, in percent of its font's own (kDefaultTextZoom), as
    // stored; the pane keeps it within its range.
    static int textZoom();
    static void setTextZoom(int percent);
    static constexpr int kDefaultTextZoom = 100;

    // The window's place and size as QWidget::saveGeometry() wrote them; empty (the default)
    // until the window was first closed.
    static QByteArray windowGeometry();
    static void setWindowGeometry(const QByteArray &geometry);
    // The job list's width as QSplitter::saveState() wrote it; empty (the default) until the
    // divider was first moved.
    static QByteArray splitterState();
    static void setSplitterState(const QByteArray &state);
    // Whether the window shows its toolbar. Default true.
    static bool toolbarShown();
    static void setToolbarShown(bool shown);

    // The kinds of job state the detail keeps a tab for.
    enum class JobState {
        Active, // waiting or being worked on
        Done,
        Stopped, // failed or cancelled
    };
    // The detail's tab for jobs in `state`: kTranscriptTab or kLogTab; any other stored word
    // reads as the default, which is the log for stopped jobs and the transcript otherwise.
    static QString detailTab(JobState state);
    static void setDetailTab(JobState state, const QString &tab);
    static constexpr QStringView kTranscriptTab = u"transcript";
    static constexpr QStringView kLogTab = u"log";

    // The home folder joined with "Documents/Quorvel", as a plain path.
    static QString defaultOutputDirectory();

    // The catalogs, in the pickers' order (the engines are the engine registry's): the models
    // (ids every engine maps to a model of its own) and the languages ("auto" for detection).
    // Their names and notes are made on each call in the language of the translators
    // installed then; the ids never change. Never fail.
    static QList<ModelOption> models();
    static QList<LanguageOption> languages();
    // The language whose code, name in the installed language or English name is `word`,
    // case aside: what an engine or a job names a language by. None for any other word, and
    // for detection's "auto".
    static std::optional<LanguageOption> language(const QString &word);
    // The first entry, lines as the engine makes them, is the default.
    static QList<SubtitleOption> subtitleOptions();
    // The catalog entry with this id; the default entry for an id the catalog does not have.
    static SubtitleOption subtitleOption(const QString &id);
    // The picker's text of `option` when its subtitles have at most `lines` lines, in the
    // installed language: "Short: 42 characters, 2 line(s)" in the source's words (an English
    // translation picks "line" or "lines"); the name alone for the default.
    static QString subtitleLabel(const SubtitleOption &option, int lines);

    static constexpr QStringView kSubtitlesAsMade = u"asMade";
};
