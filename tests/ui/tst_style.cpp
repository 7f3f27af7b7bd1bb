#include "ui/style.h"

#include <QLabel>
#include <QTest>

class TestStyle final : public QObject
{
    Q_OBJECT

private slots:
    void textStrengthsFadeInOrder_data();
    void textStrengthsFadeInOrder();
    void fontsScaleOnlyThePointSize();
    void setTextColourKeepsTheOtherRoles();
};

void TestStyle::textStrengthsFadeInOrder_data()
{
    QTest::addColumn<QColor>("text");
    QTest::newRow("light") << QColor(Qt::black);
    QTest::newRow("dark") << QColor(Qt::white);
}

void TestStyle::textStrengthsFadeInOrder()
{
    QFETCH(QColor, text);
    QPalette palette;
    palette.setColor(QPalette::WindowText, text);
    QColor placeholder = text;
    placeholder.setAlphaF(0.5);
    palette.setColor(QPalette::PlaceholderText, placeholder);

    QCOMPARE(Style::secondary(palette), placeholder);
    const QColor tertiary = Style::tertiary(palette);
    QCOMPARE(tertiary.rgb(), placeholder.rgb());
    QVERIFY(tertiary.alphaF() < placeholder.alphaF());
    const QColor fill = Style::quaternaryFill(palette);
    QCOMPARE(fill.rgb(), text.rgb());
    QVERIFY(fill.alphaF() < tertiary.alphaF());
}

void TestStyle::fontsScaleOnlyThePointSize()
{
    QFont base(QStringLiteral("Sans"), 20);
    base.setBold(true);
    const QFont caption = Style::font(base, Style::Size::Caption);
    QCOMPARE(caption.pointSizeF(), 20 * Style::scale(Style::Size::Caption));
    QCOMPARE(caption.family(), base.family());
    QVERIFY(caption.bold());
    // From the largest to the smallest.
    const Style::Size sizes[] = {Style::Size::Title2, Style::Size::Title3, Style::Size::Callout, Style::Size::Small,
                                 Style::Size::Caption};
    for (std::size_t i = 1; i < std::size(sizes); ++i)
        QVERIFY(Style::scale(sizes[i]) < Style::scale(sizes[i - 1]));
}

void TestStyle::setTextColourKeepsTheOtherRoles()
{
    QLabel label;
    const QColor base = label.palette().color(QPalette::Base);
    Style::setTextColour(&label, Style::red());
    QCOMPARE(label.palette().color(QPalette::WindowText), Style::red());
    QCOMPARE(label.palette().color(QPalette::Base), base);
}

QTEST_MAIN(TestStyle)
#include "tst_style.moc"
