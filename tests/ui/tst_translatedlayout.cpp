// SPDX-License-Identifier: MIT
// The window and the setup sheet in the languages whose words run longest, German and Russian,
// at the window's preferred size (820x640) and on the smallest screen (640x480): every label,
// button, tab and menu shows its whole text.

#include "base/translations.h"
#include "job/job.h"
#include "offscreenscreens.h"
#include "ui/contentview.h"
#include "ui/elidedlabel.h"
#include "ui/mainwindow.h"
#include "ui/setupview.h"
#include "uifixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QWindow>

namespace {

// A screen with room for the window's preferred size, and the smallest screen it must fit.
constexpr QSize kRoomy(1280, 800);
constexpr QSize kSmallest(640, 480);
constexpr QSize kPreferred(820, 640);
// What a combo box leaves between its entry's icon and its text.
constexpr int kIconGap = 4;

QScreen *screenOfSize(const QSize &size)
{
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->geometry().size() == size)
            return screen;
    }
    return nullptr;
}

QString named(const QWidget *widget, const QString &text)
{
    const QString name = widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                        : widget->objectName();
    return QStringLiteral("%1 “%2” (%3 wide, needs %4)").arg(name, text);
}

// The texts under `root` that are shown cut: a label or button narrower than its text, a
// wrapped label shorter than its lines, a picker's chosen entry wider than its field, a tab
// narrower than its name, a menu title pushed out of the menu bar. Labels that shorten their text with an ellipsis on
// purpose are left out.
QStringList cutTexts(const QWidget *root)
{
    QStringList cut;
    for (const QWidget *widget : root->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(root))
            continue;
        if (const auto *label = qobject_cast<const QLabel *>(widget)) {
            if (qobject_cast<const ElidedLabel *>(label) || label->text().isEmpty())
                continue;
            if (label->wordWrap()) {
                if (label->height() < label->heightForWidth(label->width()))
                    cut << named(label, label->text())
                               .arg(label->height())
                               .arg(label->heightForWidth(label->width()))
                               .replace(QStringLiteral(" wide"), QStringLiteral(" high"));
            } else if (label->width() < label->sizeHint().width()) {
                cut << named(label, label->text()).arg(label->width()).arg(label->sizeHint().width());
            }
        } else if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
            if (!button->text().isEmpty() && button->width() < button->sizeHint().width())
                cut << named(button, button->text()).arg(button->width()).arg(button->sizeHint().width());
        } else if (const auto *picker = qobject_cast<const QComboBox *>(widget)) {
            // The chosen entry, in the field the picker draws it in.
            QStyleOptionComboBox option;
            option.initFrom(picker);
            option.currentText = picker->currentText();
            option.currentIcon = picker->itemIcon(picker->currentIndex());
            option.iconSize = picker->iconSize();
            const int room = picker->style()
                                 ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, picker)
                                 .width()
                             - (option.currentIcon.isNull() ? 0 : option.iconSize.width() + kIconGap);
            const int needed = picker->fontMetrics().horizontalAdvance(picker->currentText());
            if (room < needed)
                cut << named(picker, picker->currentText()).arg(room).arg(needed);
        } else if (const auto *tabs = qobject_cast<const QTabBar *>(widget)) {
            for (int index = 0; index < tabs->count(); ++index) {
                // The name without its access key's mark, which is drawn as an underline.
                const QString name = QString(tabs->tabText(index)).remove(QRegularExpression(QStringLiteral("&(?!&)")));
                const int needed = tabs->fontMetrics().horizontalAdvance(name);
                const QRect place = tabs->tabRect(index);
                if (tabs->isTabVisible(index) && place.width() < needed)
                    cut << named(tabs, name).arg(place.width()).arg(needed);
            }
        } else if (const auto *bar = qobject_cast<const QMenuBar *>(widget)) {
            for (QAction *menu : bar->actions()) {
                const QRect place = bar->actionGeometry(menu);
                if (menu->isVisible() && !bar->rect().contains(place))
                    cut << named(bar, menu->text()).arg(bar->width()).arg(place.right() + 1);
            }
        }
    }
    return cut;
}

// A job of every kind the detail shows, each with a long title.
QList<std::shared_ptr<Job>> jobsOfEveryKind(UiFixture &fixture)
{
    QList<std::shared_ptr<Job>> jobs;
    const QString title = QStringLiteral("Interview with the mayor about the harbour and the new bridge.mov");
    const auto add = [&](const std::function<void(Job &)> &setup) {
        jobs.append(fixture.addFile(QStringLiteral("talk %1.mov").arg(jobs.size())));
        jobs.last()->setTitle(title);
        jobs.last()->setOutputDir(QUrl::fromLocalFile(fixture.path(QStringLiteral("out"))));
        setup(*jobs.last());
    };
    add([](Job &) {});
    add([](Job &job) {
        job.setStage(Stage::transcribing());
        job.setProgress(0.42);
        job.setDetectedLanguage(QStringLiteral("de"));
    });
    add([](Job &job) { job.setStage(Stage::downloadingModel(200 * 1024 * 1024, 1500 * 1024 * 1024)); });
    add([&fixture](Job &job) {
        job.setStage(Stage::done());
        job.setMediaSeconds(3725.0);
        job.setWorkSeconds(412.0);
        for (const QString &format : {QStringLiteral("txt"), QStringLiteral("srt"), QStringLiteral("vtt")})
            job.addOutput(OutputFile{format, QUrl::fromLocalFile(fixture.path(QStringLiteral("out/talk.") + format))});
        job.setSegments({TranscriptSegment{0.0, 2.0, QStringLiteral("Guten Abend."), {}}});
    });
    add([](Job &job) { job.setStage(Stage::failed(QStringLiteral("whisper exited with code 1"))); });
    add([](Job &job) { job.setStage(Stage::cancelled()); });
    return jobs;
}

} // namespace

class TestTranslatedLayout final : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void everyTextShowsWhole_data();
    void everyTextShowsWhole();
};

void TestTranslatedLayout::cleanup()
{
    qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator *>());
}

void TestTranslatedLayout::everyTextShowsWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("screen");
    for (const char *language : {"de-DE", "ru-RU"}) {
        QTest::addRow("%s, 820x640", language) << QString::fromLatin1(language) << kRoomy;
        QTest::addRow("%s, 640x480", language) << QString::fromLatin1(language) << kSmallest;
    }
}

void TestTranslatedLayout::everyTextShowsWhole()
{
    QFETCH(QString, language);
    QFETCH(QSize, screen);
    QVERIFY(!Translations::install(*QCoreApplication::instance(), {language}).ours.isEmpty());
    UiFixture fixture;
    const QList<std::shared_ptr<Job>> jobs = jobsOfEveryKind(fixture);
    MainWindow window(&fixture.model);
    window.setScreen(screenOfSize(screen));
    window.move(window.screen()->availableGeometry().topLeft());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(window.screen()->availableGeometry().contains(window.frameGeometry()));
    if (screen == kRoomy)
        QCOMPARE(window.size(), kPreferred);

    QStringList cut;
    const auto look = [&cut](const QWidget *root, const QString &where) {
        QTest::qWait(50);
        for (const QString &text : cutTexts(root))
            cut << where + QStringLiteral(": ") + text;
    };
    fixture.model.setSelection(std::nullopt);
    look(&window, QStringLiteral("no job chosen"));
    for (const std::shared_ptr<Job> &job : jobs) {
        fixture.model.setSelection(job->id());
        look(&window, job->stage().label());
    }
    SetupView sheet(&fixture.model, &window);
    sheet.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sheet));
    look(&sheet, QStringLiteral("setup sheet"));
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
}

int main(int argc, char **argv)
{
    // The screens are the platform's own configuration, read when the application starts.
    QTemporaryDir dir;
    if (!useOffscreenScreens({{"roomy", kRoomy}, {"smallest", kSmallest}}, dir))
        return 1;
    QApplication app(argc, argv);
    TestTranslatedLayout test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_translatedlayout.moc"
