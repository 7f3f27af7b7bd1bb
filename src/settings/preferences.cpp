// SPDX-License-Identifier: MIT
#include "settings/preferences.h"

#include "settings/settings.h"

// Passes reads and writes on to Settings and keeps no copy, so a getter also sees a value written
// there directly, though such a write emits nothing here. Each setter stores first and emits
// changed() after, so a directly connected slot that reads back gets the new value. The signal
// names the choice but does not carry its value.
Preferences &Preferences::shared()
{
    static Preferences preferences;
    return preferences;
}

QString Preferences::engine() const
{
    return Settings::engine();
}

void Preferences::setEngine(const QString &id)
{
    Settings::setEngine(id);
    // Emitted without comparing values, so a directly connected slot that sets the engine again on
    // this signal would recurse without end.
    emit changed(Choice::Engine);
}

QString Preferences::whisperModel() const
{
    return Settings::whisperModel();
}

void Preferences::setWhisperModel(const QString &id)
{
    Settings::setWhisperModel(id);
    emit changed(Choice::Model);
}

QString Preferences::language() const
{
    return Settings::language();
}

void Preferences::setLanguage(const QString &code)
{
    Settings::setLanguage(code);
    emit changed(Choice::Language);
}

bool Preferences::translateToEnglish() const
{
    return Settings::translateToEnglish();
}

void Preferences::setTranslateToEnglish(bool translate)
{
    Settings::setTranslateToEnglish(translate);
    emit changed(Choice::Translate);
}

bool Preferences::skipSilence() const
{
    return Settings::skipSilence();
}

void Preferences::setSkipSilence(bool skip)
{
    Settings::setSkipSilence(skip);
    emit changed(Choice::SkipSilence);
}

QString Preferences::subtitleLines() const
{
    return Settings::subtitleLines();
}

void Preferences::setSubtitleLines(const QString &id)
{
    Settings::setSubtitleLines(id);
    emit changed(Choice::SubtitleLines);
}

QStringList Preferences::alsoSave() const
{
    return Settings::alsoSave();
}

void Preferences::setAlsoSave(const QStringList &ids)
{
    Settings::setAlsoSave(ids);
    emit changed(Choice::AlsoSave);
}

QString Preferences::outputDirectory() const
{
    return Settings::outputDirectory();
}

QString Preferences::outputFolder() const
{
    return Settings::outputFolder();
}

// A blank path is stored as given, but outputDirectory() then answers with the run's default, so
// listeners should read back.
void Preferences::setOutputDirectory(const QString &path)
{
    Settings::setOutputDirectory(path);
    emit changed(Choice::OutputDirectory);
}
