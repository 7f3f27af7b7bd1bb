// SPDX-License-Identifier: MIT
// Texts in the source's words while a scope lives, whatever translators are installed, and the
// user's language again after it.

#include "base/sourcetexts.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

namespace {

// Every text in capitals, its count picking between two forms.
class Shouting final : public QTranslator
{
public:
    QString translate(const char *, const char *source, const char *, int n) const override
    {
        const QString text = QString::fromUtf8(source).toUpper().replace(QStringLiteral("%N"), QStringLiteral("%n"));
        return n == 1 ? text + QStringLiteral(" (ONE)") : text;
    }
    bool isEmpty() const override { return false; }
};

QString waiting(int count)
{
    return QCoreApplication::translate("Test", "%n job(s) waiting", nullptr, count);
}

} // namespace

class TestSourceTexts final : public QObject
{
    Q_OBJECT

private slots:
    void sourceWordsWhileInScope();
};

void TestSourceTexts::sourceWordsWhileInScope()
{
    Shouting shouting;
    QVERIFY(QCoreApplication::installTranslator(&shouting));
    QCOMPARE(waiting(1), QStringLiteral("1 JOB(S) WAITING (ONE)"));
    {
        const SourceTexts outer;
        QCOMPARE(waiting(1), QStringLiteral("1 job(s) waiting"));
        {
            const SourceTexts inner;
            QCOMPARE(waiting(5), QStringLiteral("5 job(s) waiting"));
        }
        // The outer scope still holds once the inner one has gone.
        QCOMPARE(waiting(2), QStringLiteral("2 job(s) waiting"));
    }
    QCOMPARE(waiting(2), QStringLiteral("2 JOB(S) WAITING"));
    QCoreApplication::removeTranslator(&shouting);
}

QTEST_GUILESS_MAIN(TestSourceTexts)
#include "tst_sourcetexts.moc"
