// SPDX-License-Identifier: MIT
#include "job/stage.h"
#include "ui/jobrow.h"
#include "ui/style.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

namespace {

// The rows in addPalettes fill this by position, and all six fields share one type, so reordering
// them still compiles but swaps colours silently. The order is each background followed by the
// text drawn on it.
struct Colours
{
    QColor window;
    QColor windowText;
    QColor base;
    QColor text;
    QColor highlight;
    QColor highlightedText;
};

// A palette as a theme sets it; placeholder text at half alpha, as Qt makes it.
QPalette themed(const Colours &colours)
{
    // This constructor takes window text, window, light, dark, mid, text and base, in that order,
    // so the foreground comes first here and not second as in Colours. Dark and mid get the same
    // shade.
    QPalette palette(colours.windowText, colours.window, colours.window.lighter(), colours.window.darker(),
                     colours.window.darker(), colours.text, colours.base);
    // The constructor has no argument for the highlight pair. Without a colour group, setColor
    // sets a role in the active, inactive and disabled groups alike.
    palette.setColor(QPalette::Highlight, colours.highlight);
    palette.setColor(QPalette::HighlightedText, colours.highlightedText);
    QColor placeholder = colours.text;
    placeholder.setAlpha(128);
    palette.setColor(QPalette::PlaceholderText, placeholder);
    return palette;
}

// The list is kept by hand: a kind added to Stage is not checked by jobRowsStandOut until it is
// added here too.
const QList<Stage::Kind> &stageKinds()
{
    static const QList<Stage::Kind> kinds = {
        Stage::Kind::Queued,       Stage::Kind::Downloading, Stage::Kind::DownloadingModel, Stage::Kind::Converting,
        Stage::Kind::Transcribing, Stage::Kind::Done,        Stage::Kind::Failed,           Stage::Kind::Cancelled,
    };
    return kinds;
}

QString ratioMessage(const QString &what, qreal ratio)
{
    // Two decimals are rounded, so a ratio of 4.497 that misses a limit of 4.5 is reported as
    // "4.50:1".
    return QStringLiteral("%1: %2:1").arg(what).arg(ratio, 0, 'f', 2);
}

} // namespace

// Four of the checks run once for each palette: Qt Test calls the slot ending in _data first,
// which fills the table through addPalettes, and then calls the test for each row. The remaining
// three need no table. Colours are judged by Style::contrast against the minimums that Style
// itself declares, so a changed minimum moves these tests with it.
class TestStyle final : public QObject
{
    Q_OBJECT

private slots:
    void textRolesStandOut_data();
    void textRolesStandOut();
    void namedColoursStandOut_data();
    void namedColoursStandOut();
    void jobRowsStandOut_data();
    void jobRowsStandOut();
    void placeholdersStandOut_data();
    void placeholdersStandOut();
    void legibleKeepsAColourThatStandsOut();
    void fontsScaleOnlyThePointSize();
    void setTextColourKeepsTheOtherRoles();

private:
    // This stays outside the private slots section, as Qt Test would otherwise run it as a test of
    // its own.
    static void addPalettes();
};

void TestStyle::addPalettes()
{
    // The name and type here have to match the QFETCH(QPalette, palette) of every test that uses
    // these rows.
    QTest::addColumn<QPalette>("palette");
    // Qt's Fusion palettes (the dark one as Qt 6.5 and later make it for a dark desktop), GNOME's
    // Adwaita as the GTK platform theme hands it over, and the palette of this platform.
    QTest::newRow("Fusion light") << themed(
        {QColor(239, 239, 239), Qt::black, Qt::white, Qt::black, QColor(48, 140, 198), Qt::white});
    QTest::newRow("Fusion dark") << themed({QColor(50, 50, 50), QColor(240, 240, 240), QColor(36, 36, 36),
                                            QColor(240, 240, 240), QColor(48, 140, 198), QColor(240, 240, 240)});
    QTest::newRow("GTK Adwaita") << themed({QColor(0xf6, 0xf5, 0xf4), QColor(0x2e, 0x34, 0x36), Qt::white, Qt::black,
                                            QColor(0x35, 0x84, 0xe4), Qt::white});
    QTest::newRow("GTK Adwaita dark") << themed({QColor(0x35, 0x35, 0x35), QColor(0xee, 0xee, 0xec),
                                                 QColor(0x2d, 0x2d, 0x2d), Qt::white, QColor(0x15, 0x53, 0x9e),
                                                 Qt::white});
    // This row depends on the machine and its theme, so it can fail on one desktop and pass on
    // another. It needs the application object, which exists by the time data slots run.
    QTest::newRow("this platform") << QApplication::palette();
}

void TestStyle::textRolesStandOut_data()
{
    addPalettes();
}

void TestStyle::textRolesStandOut()
{
    // Every text role on every surface reads at 4.5:1 at least, and each role is quieter than
    // the one before it: a darker (or lighter) mix, never a translucent colour.
    QFETCH(QPalette, palette);
    for (const Style::Surface surface : Style::kSurfaces) {
        const QColor background = Style::surface(palette, surface);
        // A translucent colour has no contrast of its own, since the result depends on what lies
        // beneath. The surface, and each role below, therefore has to be opaque before its ratio
        // means anything.
        QCOMPARE(background.alpha(), 255);
        // WCAG contrast ends at 21:1, black on white, so 22 lets the first role of each surface
        // pass the comparison below. It is reset for every surface because ratios are compared
        // only within one.
        qreal louder = 22;
        for (const Style::Text role : Style::kTextRoles) {
            const QColor colour = Style::text(palette, role, surface);
            QCOMPARE(colour.alpha(), 255);
            const qreal ratio = Style::contrast(colour, background);
            const QString what = QStringLiteral("role %1 on surface %2").arg(int(role)).arg(int(surface));
            QVERIFY2(ratio >= Style::kMinimumContrast, qPrintable(ratioMessage(what, ratio)));
            // The order of kTextRoles matters: ratios of 12, 7 and 4.6 pass, while 12, 7 and 7
            // fail at the third role because equal is not quieter. Primary is exempt from the
            // comparison.
            QVERIFY2(ratio < louder || role == Style::Text::Primary, qPrintable(ratioMessage(what, ratio)));
            louder = ratio;
        }
    }
    // The shorthands have to give the same colours as the general call. Called without a surface,
    // tertiary stands for the one on the window.
    QCOMPARE(Style::secondary(palette, Style::Surface::Base),
             Style::text(palette, Style::Text::Secondary, Style::Surface::Base));
    QCOMPARE(Style::tertiary(palette), Style::text(palette, Style::Text::Tertiary, Style::Surface::Window));
}

void TestStyle::namedColoursStandOut_data()
{
    addPalettes();
}

void TestStyle::namedColoursStandOut()
{
    // A named colour as text (a failure's stage line) and as a glyph (the stage icons, the
    // loop mark, the setup sheet's checks) on every surface.
    QFETCH(QPalette, palette);
    // The braces hold the colours for the whole loop, so the references stay valid. A further
    // named colour has to be added here to be checked.
    for (const QColor &named : {Style::blue(), Style::purple(), Style::orange(), Style::green(), Style::red()}) {
        for (const Style::Surface surface : Style::kSurfaces) {
            const QColor background = Style::surface(palette, surface);
            const QString what = named.name() + QStringLiteral(" on surface %1").arg(int(surface));
            // The same named colour is adapted twice, because text has to reach a higher contrast
            // than a glyph. Each result is measured on the surface it was adapted for.
            const qreal text = Style::contrast(Style::textIn(named, palette, surface), background);
            QVERIFY2(text >= Style::kMinimumContrast, qPrintable(ratioMessage(what + " as text", text)));
            const qreal glyph = Style::contrast(Style::glyphIn(named, palette, surface), background);
            QVERIFY2(glyph >= Style::kGlyphContrast, qPrintable(ratioMessage(what + " as a glyph", glyph)));
        }
    }
}

void TestStyle::jobRowsStandOut_data()
{
    addPalettes();
}

void TestStyle::jobRowsStandOut()
{
    // Each state's row, selected or not: its texts at 4.5:1, its glyph, its warning mark and
    // its progress bar at 3:1 against what they are drawn on, the bar against its track too.
    QFETCH(QPalette, palette);
    for (const Stage::Kind kind : stageKinds()) {
        for (const bool selected : {false, true}) {
            const JobRow::Colours row = JobRow::colours(kind, palette, selected);
            const QString what = QStringLiteral("stage %1%2: ").arg(int(kind)).arg(selected ? ", selected" : "");
            // QVERIFY returns from the function it stands in, so inside this lambda it could not
            // end the test. The lambda records the ratio itself, for example "stage 2, selected:
            // title: 4.20:1", and returns false so that the QVERIFY around the call stops the
            // test.
            const auto check = [&](const QString &part, const QColor &colour, const QColor &background, qreal minimum) {
                const qreal ratio = Style::contrast(colour, background);
                if (ratio < minimum)
                    QTest::qFail(qPrintable(ratioMessage(what + part, ratio)), __FILE__, __LINE__);
                return ratio >= minimum;
            };
            QVERIFY(check(QStringLiteral("title"), row.title, row.background, Style::kMinimumContrast));
            QVERIFY(check(QStringLiteral("label"), row.label, row.background, Style::kMinimumContrast));
            // An invalid badge colour means the row has no badge, and the glyph is then drawn
            // straight on the row's background.
            QVERIFY(check(QStringLiteral("glyph"), row.glyph, row.badge.isValid() ? row.badge : row.background,
                          Style::kGlyphContrast));
            QVERIFY(check(QStringLiteral("mark"), row.mark, row.background, Style::kGlyphContrast));
            QVERIFY(check(QStringLiteral("bar on its track"), row.bar, row.track, Style::kGlyphContrast));
            QVERIFY(check(QStringLiteral("bar on the row"), row.bar, row.background, Style::kGlyphContrast));
        }
    }
}

void TestStyle::placeholdersStandOut_data()
{
    addPalettes();
}

void TestStyle::placeholdersStandOut()
{
    QFETCH(QPalette, palette);
    // Qt's half-alpha placeholder reads at 3.9:1 on white.
    const QColor base = palette.color(QPalette::Base);
    const QPalette legible = Style::withLegiblePlaceholders(palette);
    const qreal ratio = Style::contrast(legible.color(QPalette::PlaceholderText), base);
    QVERIFY2(ratio >= Style::kMinimumContrast, qPrintable(ratioMessage(QStringLiteral("placeholder"), ratio)));
    // In the themed palettes the placeholder is the text colour with a lower alpha, so this makes
    // sure that raising the one leaves the other as it was.
    QCOMPARE(legible.color(QPalette::Text), palette.color(QPalette::Text));
}

void TestStyle::legibleKeepsAColourThatStandsOut()
{
    // Red already reads on white; orange does not and turns darker, keeping its hue.
    QCOMPARE(Style::legible(Style::red(), Qt::white, Style::kMinimumContrast), Style::red());
    const QColor orange = Style::legible(Style::orange(), Qt::white, Style::kGlyphContrast);
    QVERIFY(orange.lightness() < Style::orange().lightness());
    QCOMPARE(orange.hslHue(), Style::orange().hslHue());
    // The upper bound keeps the change small: with a minimum of 3:1 the result has to stay below
    // 3.1:1, so black would not do as an answer.
    QVERIFY(Style::contrast(orange, Qt::white) < Style::kGlyphContrast + 0.1);
}

void TestStyle::fontsScaleOnlyThePointSize()
{
    // The bold flag and the family are set to see that they survive scaling. QFont reports the
    // family that was asked for, so no font called Sans has to be installed.
    QFont base(QStringLiteral("Sans"), 20);
    base.setBold(true);
    const QFont caption = Style::font(base, Style::Size::Caption);
    QCOMPARE(caption.pointSizeF(), 20 * Style::scale(Style::Size::Caption));
    QCOMPARE(caption.family(), base.family());
    QVERIFY(caption.bold());
    // From the largest to the smallest.
    const Style::Size sizes[] = {Style::Size::Title2, Style::Size::Title3, Style::Size::Callout, Style::Size::Small,
                                 Style::Size::Caption};
    // Starting at 1 gives each size a predecessor, so five sizes make four comparisons. Two equal
    // scales fail.
    for (std::size_t i = 1; i < std::size(sizes); ++i)
        QVERIFY(Style::scale(sizes[i]) < Style::scale(sizes[i - 1]));
}

void TestStyle::setTextColourKeepsTheOtherRoles()
{
    QLabel label;
    // Read before the call, since the label's palette is what the call changes.
    const QColor base = label.palette().color(QPalette::Base);
    Style::setTextColour(&label, Style::red());
    // A plain QLabel draws its text with WindowText, so this is the role that has to change.
    QCOMPARE(label.palette().color(QPalette::WindowText), Style::red());
    QCOMPARE(label.palette().color(QPalette::Base), base);
}

// The application object made here has to be a QApplication, as the tests create a QLabel and read
// the application's palette.
QTEST_MAIN(TestStyle)
#include "tst_style.moc"
