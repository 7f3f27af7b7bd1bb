// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <vector>

// A sentence for the user, kept as what happened rather than as finished words: its English
// pattern, the context it is translated in, its count and its arguments. The sentence is made
// when it is shown, in the language of the translators installed then; what other programs
// read (a log file, the command line's machine output, an exception's what()) takes english().
//
// The pattern and context are written once, in a call lupdate reads as it reads
// QCoreApplication::translate():
//     UserText::translate("ConversionStage", "Not enough space in %1").arg(folder)
//     UserText::translate("JobQueue", "%n job(s) waiting", nullptr, count)
// They are pointers to string literals: they must outlive every copy, which a literal does.
class UserText final
{
public:
    // Empty: text() and english() give an empty string.
    UserText() = default;
    // The pattern `source` in `context`. With `count` zero or more, "%n" in the pattern stands
    // for it and the translator picks the plural form that fits it.
    UserText(const char *context, const char *source, int count = -1);

    // The pattern `source` in `context`, told apart from the same words elsewhere by
    // `disambiguation` (may be null), with `count` as above. Named and ordered like
    // QCoreApplication::translate() so that lupdate finds the text; nothing is translated
    // until text().
    static UserText translate(const char *context, const char *source, const char *disambiguation = nullptr,
                              int count = -1);

    // Words that are not ours (a tool's line, the system's reason for an error): shown as
    // they are, never translated.
    static UserText verbatim(QString text);

    // A copy with `argument` as the next of %1, %2, …. An argument that is a UserText is made
    // in the same language as this one when shown.
    UserText arg(const QString &argument) const;
    UserText arg(const UserText &argument) const;

    // The sentence in the language of the translators installed on the application now.
    QString text() const;
    // The sentence in English, whatever translators are installed: as written in the source,
    // with a counted text in English's own form for its count ("1 file" for "%n file(s)")
    // and the count in plain digits.
    QString english() const;

    bool isEmpty() const;

    friend bool operator==(const UserText &, const UserText &);

private:
    enum class Language { Installed, English };
    QString made(Language language) const;

    const char *m_context = nullptr;
    const char *m_source = nullptr;
    const char *m_disambiguation = nullptr;
    int m_count = -1;
    QString m_verbatim;
    std::vector<UserText> m_arguments;
};
