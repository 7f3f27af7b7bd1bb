// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

// How a value read from the settings store becomes a setting's type. A value of another type
// yields nothing, and the setting then falls back to its default.
class StoredValue final
{
public:
    StoredValue() = delete;

    // The value as text; nothing unless it holds text.
    static std::optional<QString> text(const QVariant &value);
    // A list of words: a stored list, or one text with the words between commas (what a
    // hand-written "a, b" in the settings file reads as either way). Blanks around each word
    // and empty words are dropped.
    static std::optional<QStringList> words(const QVariant &value);
    // The value as a boolean; nothing unless it holds a boolean or exactly the word "true" or
    // "false", which is how a text store hands booleans back.
    static std::optional<bool> boolean(const QVariant &value);
    // The value as a whole number; nothing unless it holds one, or text that is exactly one in
    // decimal (as a text store hands numbers back).
    static std::optional<int> integer(const QVariant &value);
    // The value as bytes; nothing unless it holds a byte array.
    static std::optional<QByteArray> bytes(const QVariant &value);
};
