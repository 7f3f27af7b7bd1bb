// SPDX-License-Identifier: MIT
#include "base/usertext.h"

#include "base/translations.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTranslator>

#include <cstring>
#include <utility>

namespace {

// The placeholders QString::arg() knows: %1 to %99.
constexpr int kLastPlaceholder = 99;
constexpr int kDecimal = 10;

// `pattern` with each %k replaced by arguments[k - 1] in one pass, so that an argument holding
// "%2" is never taken for a placeholder, and a translation may put the placeholders in any
// order. A placeholder without its argument stays as it is.
QString substituted(const QString &pattern, const QStringList &arguments)
{
    QString result;
    result.reserve(pattern.size());
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c != u'%' || i + 1 >= pattern.size() || !pattern.at(i + 1).isDigit()) {
            result.append(c);
            continue;
        }
        int number = pattern.at(i + 1).digitValue();
        qsizetype end = i + 2;
        if (end < pattern.size() && pattern.at(end).isDigit()
            && number * kDecimal + pattern.at(end).digitValue() <= kLastPlaceholder) {
            number = number * kDecimal + pattern.at(end).digitValue();
            ++end;
        }
        if (number >= 1 && number <= arguments.size()) {
            result.append(arguments.at(number - 1));
            i = end - 1;
        } else {
            result.append(c);
        }
    }
    return result;
}

} // namespace

UserText::UserText(const char *context, const char *source, int count)
    : m_context(context)
    , m_source(source)
    , m_count(count)
{
}

UserText UserText::translate(const char *context, const char *source, const char *disambiguation, int count)
{
    UserText result(context, source, count);
    result.m_disambiguation = disambiguation;
    return result;
}

UserText UserText::verbatim(QString text)
{
    UserText result;
    result.m_verbatim = std::move(text);
    return result;
}

UserText UserText::arg(const QString &argument) const
{
    return arg(verbatim(argument));
}

UserText UserText::arg(const UserText &argument) const
{
    UserText result = *this;
    result.m_arguments.push_back(argument);
    return result;
}

QString UserText::text() const
{
    return made(Language::Installed);
}

QString UserText::english() const
{
    return made(Language::English);
}

bool UserText::isEmpty() const
{
    return m_source == nullptr && m_verbatim.isEmpty();
}

QString UserText::made(Language language) const
{
    if (m_source == nullptr)
        return m_verbatim;
    QString pattern;
    if (language == Language::Installed) {
        // translate() puts the count in for "%n" itself, translated or not.
        pattern = QCoreApplication::translate(m_context, m_source, m_disambiguation, m_count);
    } else {
        // English's own forms of a counted text ("1 file", "2 files" for "%n file(s)"), and
        // the count in plain digits, as a program reading it expects.
        const QTranslator *plurals = Translations::sharedEnglishPlurals();
        if (m_count >= 0 && plurals)
            pattern = plurals->translate(m_context, m_source, m_disambiguation, m_count);
        if (pattern.isEmpty())
            pattern = QString::fromUtf8(m_source);
        if (m_count >= 0) {
            pattern.replace(QStringLiteral("%Ln"), QString::number(m_count));
            pattern.replace(QStringLiteral("%n"), QString::number(m_count));
        }
    }
    QStringList arguments;
    arguments.reserve(qsizetype(m_arguments.size()));
    for (const UserText &argument : m_arguments)
        arguments.append(argument.made(language));
    return substituted(pattern, arguments);
}

bool operator==(const UserText &a, const UserText &b)
{
    const auto same = [](const char *x, const char *y) {
        return x == y || (x != nullptr && y != nullptr && std::strcmp(x, y) == 0);
    };
    return same(a.m_context, b.m_context) && same(a.m_source, b.m_source)
           && same(a.m_disambiguation, b.m_disambiguation) && a.m_count == b.m_count && a.m_verbatim == b.m_verbatim
           && a.m_arguments == b.m_arguments;
}
