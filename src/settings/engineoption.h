#pragma once

#include <QString>
#include <QStringView>

// An entry of the engine catalog: the id stored under "engine" and the text of the picker.
struct EngineOption
{
    QString id;
    QString label;
};

// The engine catalog's ids, for the code that picks a program and a way of running it by them.
namespace EngineId {

inline constexpr QStringView whisper = u"whisper";
inline constexpr QStringView whisperCpp = u"whisper-cpp";
inline constexpr QStringView fasterWhisper = u"faster-whisper";

} // namespace EngineId
