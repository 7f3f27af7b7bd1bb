// SPDX-License-Identifier: MIT
// The window's style: the bars' overflow icons are made when first drawn, and then look as the
// desktop's style draws them; every other icon comes from that style directly.

#include "ui/deferredicon.h"
#include "ui/windowstyle.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QStyleOption>
#include <QTest>

namespace {

constexpr int kIconSize = 16;

// Both sides of a comparison pass through here, because QImage treats images of different formats
// as unequal.
QImage drawn(const QIcon &icon)
{
    return icon.pixmap(kIconSize, kIconSize).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// Qt Test runs initTestCase first, so the later tests find the WindowStyle installed and m_desktop
// set as the reference to compare with.
class TestWindowStyle final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void anIconIsMadeOnceWhenFirstDrawn();
    void overflowIconsLookAsTheDesktopDrawsThem_data();
    void overflowIconsLookAsTheDesktopDrawsThem();

private:
    QStyle *m_desktop = nullptr;
};

void TestWindowStyle::initTestCase()
{
    m_desktop = QApplication::style();
    QApplication::setStyle(new WindowStyle);
    // Pointer equality shows that the new style wraps the very object captured above, which
    // m_desktop relies on later.
    QCOMPARE(qobject_cast<QProxyStyle *>(QApplication::style())->baseStyle(), m_desktop);
}

// The maker counts its calls: 0 after creating, copying and the null check, 1 once a size is asked
// for, and still 1 after both copies are drawn.
void TestWindowStyle::anIconIsMadeOnceWhenFirstDrawn()
{
    int made = 0;
    // The lambda holds a reference to made, which is declared first so that it outlives the icons.
    const QIcon icon = DeferredIcon::icon([&made] {
        ++made;
        return QIcon(QPixmap(kIconSize, kIconSize));
    });
    const QIcon copy = icon;
    QCOMPARE(made, 0);
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.actualSize(QSize(kIconSize, kIconSize)), QSize(kIconSize, kIconSize));
    QCOMPARE(made, 1);
    (void)copy.pixmap(kIconSize, kIconSize);
    (void)icon.pixmap(kIconSize, kIconSize);
    QCOMPARE(made, 1);
}

void TestWindowStyle::overflowIconsLookAsTheDesktopDrawsThem_data()
{
    QTest::addColumn<QStyle::StandardPixmap>("which");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("horizontal bar") << QStyle::SP_ToolBarHorizontalExtensionButton << Qt::LeftToRight;
    QTest::newRow("horizontal bar, right to left") << QStyle::SP_ToolBarHorizontalExtensionButton << Qt::RightToLeft;
    QTest::newRow("vertical bar") << QStyle::SP_ToolBarVerticalExtensionButton << Qt::LeftToRight;
    // This row covers an icon outside the two overflow kinds.
    QTest::newRow("any other icon") << QStyle::SP_DialogOkButton << Qt::LeftToRight;
}

void TestWindowStyle::overflowIconsLookAsTheDesktopDrawsThem()
{
    QFETCH(QStyle::StandardPixmap, which);
    QFETCH(Qt::LayoutDirection, direction);
    QStyleOption option;
    option.direction = direction;
    const QImage expected = drawn(m_desktop->standardIcon(which, &option));
    // Two null images compare equal, so without this check a style lacking the icon would pass.
    QVERIFY(!expected.isNull());
    // The option is gone before the icon is first drawn, as a bar's would be.
    QIcon icon;
    {
        QStyleOption passing;
        passing.direction = direction;
        icon = QApplication::style()->standardIcon(which, &passing);
    }
    // The first drawing happens here, after passing is destroyed, so the right-to-left row needs
    // the direction to have been kept by value.
    QCOMPARE(drawn(icon), expected);
}

QTEST_MAIN(TestWindowStyle)
#include "tst_windowstyle.moc"
