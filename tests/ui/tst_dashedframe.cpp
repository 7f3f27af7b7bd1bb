// SPDX-License-Identifier: MIT
#include "ui/dashedframe.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTest>

#include <cstdlib>

namespace {

const QSize kCanvas(300, 90);

QImage blank()
{
    QImage image(kCanvas, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

// What the frame stands in for: the rounded rectangle stroked as one dashed path.
QImage stroked(const QRectF &box, double radius, const QPen &pen)
{
    QImage image = blank();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(box, radius, radius);
    painter.strokePath(path, pen);
    return image;
}

QImage framed(const QRectF &box, double radius, const QPen &pen)
{
    QImage image = blank();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    DashedFrame::draw(painter, box, radius, pen);
    return image;
}

// The sum over pixels and channels of how far each is from white: how much was drawn.
qint64 ink(const QImage &image)
{
    qint64 sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            sum += 3 * 255 - qRed(pixel) - qGreen(pixel) - qBlue(pixel);
        }
    }
    return sum;
}

qint64 difference(const QImage &a, const QImage &b)
{
    qint64 sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum;
}

QPen dashed(const QColor &colour, double width, const QList<qreal> &pattern, double offset = 0)
{
    QPen pen(colour, width);
    pen.setDashPattern(pattern);
    pen.setDashOffset(offset);
    return pen;
}

} // namespace

class TestDashedFrame : public QObject
{
    Q_OBJECT

private slots:
    void drawsAsOneDashedStroke_data();
    void drawsAsOneDashedStroke();
    void aSolidPenStrokesTheWholeFrame();
};

void TestDashedFrame::drawsAsOneDashedStroke_data()
{
    QTest::addColumn<QRectF>("box");
    QTest::addColumn<double>("radius");
    QTest::addColumn<QPen>("pen");

    QColor translucent(80, 80, 80);
    translucent.setAlphaF(0.5);
    // The drop zone's own frame: 7 on, 5 off, two pixels wide, half a stroke in from the edge.
    QTest::newRow("drop zone") << QRectF(1, 1, 288, 80) << 12.0 << dashed(translucent, 2, {3.5, 2.5});
    QTest::newRow("off the pixel grid") << QRectF(4.3, 5.6, 250.2, 70.1) << 8.0 << dashed(Qt::darkBlue, 1.5, {4, 3});
    QTest::newRow("a pixel wide") << QRectF(4.5, 5.5, 250, 70) << 8.0 << dashed(Qt::darkBlue, 1, {4, 3});
    QTest::newRow("thick, dash offset") << QRectF(6, 6, 280, 70) << 20.0 << dashed(Qt::black, 4, {2, 1.5}, 1.25);
    QTest::newRow("corners half the height") << QRectF(10, 10, 120, 30) << 15.0 << dashed(Qt::red, 2, {3, 2});
    QTest::newRow("gaps the caps close") << QRectF(3, 3, 200, 60) << 10.0 << dashed(Qt::black, 2, {3, 0.5});
    QTest::newRow("two-part pattern") << QRectF(2, 2, 200, 60) << 10.0 << dashed(Qt::black, 2, {4, 2, 1, 2});
}

// Dash for dash where the one stroke puts them: a shift of one pixel anywhere, a dash too many
// or a seam where two pieces meet would differ by far more than the anti-aliased edges do.
void TestDashedFrame::drawsAsOneDashedStroke()
{
    QFETCH(QRectF, box);
    QFETCH(double, radius);
    QFETCH(QPen, pen);

    const QImage expected = stroked(box, radius, pen);
    const QImage actual = framed(box, radius, pen);
    const qint64 drawn = ink(expected);
    QVERIFY(drawn > 0);
    const qint64 off = difference(expected, actual);
    QVERIFY2(off * 10 < drawn, qPrintable(QStringLiteral("%1 of %2 differs").arg(off).arg(drawn)));
}

void TestDashedFrame::aSolidPenStrokesTheWholeFrame()
{
    const QRectF box(3, 3, 200, 60);
    const QPen pen(Qt::black, 2);
    QCOMPARE(framed(box, 10, pen), stroked(box, 10, pen));
}

QTEST_MAIN(TestDashedFrame)
#include "tst_dashedframe.moc"
