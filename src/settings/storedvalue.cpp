// SPDX-License-Identifier: MIT
#include "settings/storedvalue.h"

// Turns a QVariant read from the settings store into a single setting type. Each converter checks
// the stored type before converting, because QVariant's own lenient conversions would turn a
// mismatched value into a plausible one such as 0 or false. Word lists, booleans and integers
// accept text as a second form; text and bytes accept only their own type.
std::optional<QString> StoredValue::text(const QVariant &value)
{
    if (value.typeId() == QMetaType::QString)
        return value.toString();
    return std::nullopt;
}

std::optional<QStringList> StoredValue::words(const QVariant &value)
{
    QStringList parts;
    if (value.typeId() == QMetaType::QStringList)
        parts = value.toStringList();
    else if (value.typeId() == QMetaType::QString)
        parts = value.toString().split(u',');
    else
        return std::nullopt;
    QStringList words;
    for (const QString &part : parts) {
        if (!part.trimmed().isEmpty())
            words.append(part.trimmed());
    }
    // An empty text or list gives an empty list, not nothing, so it counts as a stored choice
    // rather than a missing one.
    return words;
}

std::optional<bool> StoredValue::boolean(const QVariant &value)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    if (value.typeId() == QMetaType::QString) {
        const QString word = value.toString();
        // The match is exact: "True" or "1" yields nothing.
        if (word == QLatin1String("true"))
            return true;
        if (word == QLatin1String("false"))
            return false;
    }
    return std::nullopt;
}

std::optional<int> StoredValue::integer(const QVariant &value)
{
    if (value.typeId() == QMetaType::Int)
        return value.toInt();
    if (value.typeId() == QMetaType::QString) {
        bool ok = false;
        const int number = value.toString().toInt(&ok);
        // Text such as "12x", or a number too large for int, leaves ok false and falls through to
        // nothing.
        if (ok)
            return number;
    }
    return std::nullopt;
}

std::optional<QByteArray> StoredValue::bytes(const QVariant &value)
{
    if (value.typeId() == QMetaType::QByteArray)
        return value.toByteArray();
    return std::nullopt;
}
