// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// The user's choices as the window shows and changes them: the one place that writes the job
// settings and tells its listeners which one changed, so that a picker, the tool check and
// the tools button follow a change wherever it was made. Reads and writes go to Settings (its
// getters' defaults and rules hold here too). Main thread only.
class Preferences final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Preferences)

public:
    enum class Choice { Engine, Model, Language, Translate, SkipSilence, SubtitleLines, AlsoSave, OutputDirectory };
    Q_ENUM(Choice)

    // The program's one instance, made on first use. Never fails.
    static Preferences &shared();

    // An id of the engine registry, not checked against it.
    QString engine() const;
    void setEngine(const QString &id);
    // An id of the model catalog.
    QString whisperModel() const;
    void setWhisperModel(const QString &id);
    // A code of the language catalog, "auto" for detection.
    QString language() const;
    void setLanguage(const QString &code);
    bool translateToEnglish() const;
    void setTranslateToEnglish(bool translate);
    // Kept as chosen whatever the engine; only the engines that can skip silence use it.
    bool skipSilence() const;
    void setSkipSilence(bool skip);
    // An id of the subtitle-lines catalog.
    QString subtitleLines() const;
    void setSubtitleLines(const QString &id);
    // Ids of the output formats a job also saves.
    QStringList alsoSave() const;
    void setAlsoSave(const QStringList &ids);
    // A plain path, as stored (it may start with "~"); never blank.
    QString outputDirectory() const;
    void setOutputDirectory(const QString &path);
    // The folder itself, a stored "~" expanded (Settings::outputFolder): what "Open" opens.
    QString outputFolder() const;

signals:
    // After every write through this object, also when the value stays the same.
    void changed(Preferences::Choice choice);

private:
    Preferences() = default;
};
