// SPDX-License-Identifier: MIT
// Every text the window, the setup sheet, the Models window and the About box show goes
// through a translator: with a pseudo-translation installed before they are built, no text
// of theirs has words outside its markers but the data they show (file names, paths,
// numbers, program names).

#include "job/job.h"
#include "job/outputfile.h"
#include "job/stage.h"
#include "job/transcriptsegment.h"
#include "pseudotranslator.h"
#include "ui/aboutdialog.h"
#include "ui/contentview.h"
#include "ui/findbar.h"
#include "ui/jobdetail.h"
#include "ui/joblist.h"
#include "ui/mainwindow.h"
#include "ui/modelswindow.h"
#include "ui/quitconfirmation.h"
#include "ui/removeconfirmation.h"
#include "ui/setupview.h"
#include "uifixture.h"
#include "widgettexts.h"

#include <QApplication>
#include <QHash>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

constexpr double kRunningProgress = 0.45;
constexpr double kMediaSeconds = 754.0;
constexpr double kWorkSeconds = 61.0;
constexpr QSize kWideWindow(1600, 900);

// A failed job's reason in the words of the tool that failed, shown as the tool wrote them.
const QString kToolLine = QStringLiteral("failed.mov: Invalid data found when processing input");
// The language the done job's transcript was detected in, shown as its code.
const QString kDetectedLanguage = QStringLiteral("en");

// What a window shows that is data, not words of ours: numbers and sizes, the fixture's file
// names, paths and links, a tool's own line, a language code, the names of programs, models
// and file formats, and a command to type, which no language translates.
bool isData(QString piece)
{
    // Rich text's markup is no word of anyone's.
    static const QRegularExpression kMarkup(QStringLiteral("<[^>]*>"));
    piece = piece.remove(kMarkup).trimmed();
    static const QRegularExpression kData(QStringLiteral(
        "^(?:"
        "[^\\p{L}]*"                                                // numbers, times, signs
        "|\\d+(?:\\.\\d+)? [kMGT]B"                                 // a size
        "|[~/]\\S*"                                                 // a path
        "|https?://\\S+"                                            // a link
        "|[\\w .-]+\\.(?:wav|mp4|mov|mp3|txt|srt|vtt|json|csv|bin)" // a file name
        "|Quorvel|(?:OpenAI )?Whisper|whisper|whisper\\.cpp|whisper-cli|faster-whisper|ffmpeg|ffprobe|yt-dlp"
        "|(?:tiny|base|small|medium|turbo|large-v\\d)(?:\\.en)?"            // Whisper's models
        "|(?:TXT|SRT|VTT|JSON|CSV|MP3)(?: · (?:TXT|SRT|VTT|JSON|CSV|MP3))*" // formats
        "|(?:sudo|pipx) .+"                                                 // a command for a terminal
        ")$"));
    return piece == kToolLine || piece == kDetectedLanguage || kData.match(piece).hasMatch();
}

// Each text of `root` with words outside the markers: one line for each object and text, with
// the properties that hold it.
QStringList unwrapped(const QWidget *root)
{
    QStringList order;
    QHash<QString, QStringList> properties;
    for (const WidgetTexts::Text &text : WidgetTexts::of(root)) {
        const QStringList pieces = PseudoTranslator::outside(text.text);
        if (std::all_of(pieces.begin(), pieces.end(), isData))
            continue;
        const QString fault = QStringLiteral("%1: \"%2\"").arg(text.where, text.text);
        if (!properties.contains(fault))
            order.append(fault);
        if (!properties[fault].contains(text.property))
            properties[fault].append(text.property);
    }
    QStringList faults;
    for (const QString &fault : std::as_const(order))
        faults.append(fault + QStringLiteral(" (") + properties.value(fault).join(QStringLiteral(", ")) + u')');
    return faults;
}

// Lists the faults one a line (a failure message would cut them short); the message to fail with.
QByteArray report(const QStringList &faults)
{
    for (const QString &fault : faults)
        qInfo().noquote() << "untranslated:" << fault;
    return QByteArray::number(faults.size()) + " texts with words outside a translation, listed above";
}

// Reads the texts of each question box as it shows, then closes it as Escape would.
class QuestionReader final : public QObject
{
public:
    QuestionReader() { qApp->installEventFilter(this); }
    ~QuestionReader() override { qApp->removeEventFilter(this); }
    Q_DISABLE_COPY_MOVE(QuestionReader)

    int read = 0;
    QStringList faults;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *box = qobject_cast<QMessageBox *>(watched)) {
                QMetaObject::invokeMethod(
                    box,
                    [this, box] {
                        ++read;
                        faults += unwrapped(box);
                        box->reject();
                    },
                    Qt::QueuedConnection);
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

class TestTranslatedTexts final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void markersAroundEveryLiteral_data();
    void markersAroundEveryLiteral();
    void mainWindow();
    void setupSheet();
    void modelsWindow();
    void aboutBox();
    void questions();

private:
    PseudoTranslator m_translator;
};

void TestTranslatedTexts::initTestCase()
{
    QVERIFY(QCoreApplication::installTranslator(&m_translator));
}

// The pseudo-translation itself: arguments and counts still go in, and what is left outside
// the markers is exactly what did not come through it.
void TestTranslatedTexts::markersAroundEveryLiteral_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("outside");

    const auto open = PseudoTranslator::kOpen;
    const auto close = PseudoTranslator::kClose;
    QTest::newRow("whole") << QCoreApplication::translate("Test", "&Retry") << QStringList{};
    QTest::newRow("an argument") << QCoreApplication::translate("Test", "Failed: %1").arg(QStringLiteral("gone"))
                                 << QStringList{QStringLiteral("gone")};
    QTest::newRow("a translated argument")
        << QCoreApplication::translate("Test", "Failed: %1").arg(QCoreApplication::translate("Test", "gone"))
        << QStringList{};
    QTest::newRow("a count") << QCoreApplication::translate("Test", "%n job(s) waiting", nullptr, 3)
                             << QStringList{QStringLiteral("3")};
    QTest::newRow("not translated") << QStringLiteral("Retry") << QStringList{QStringLiteral("Retry")};
    QTest::newRow("joined") << QString(QCoreApplication::translate("Test", "a") + QStringLiteral(" and "))
                            << QStringList{QStringLiteral("and")};
    QTest::newRow("nested") << QString(open + QStringLiteral("a ") + open + QStringLiteral("b") + close
                                       + QStringLiteral(" c") + close + QStringLiteral(" d"))
                            << QStringList{QStringLiteral("d")};
}

void TestTranslatedTexts::markersAroundEveryLiteral()
{
    QFETCH(QString, shown);
    QFETCH(QStringList, outside);
    QCOMPARE(PseudoTranslator::outside(shown), outside);
}

void TestTranslatedTexts::mainWindow()
{
    UiFixture fixture;
    const QList<TranscriptSegment> segments{TranscriptSegment{0.0, 2.0, QStringLiteral("We met once."), {}},
                                            TranscriptSegment{2.0, 4.0, QStringLiteral("Then we met again."), {}}};
    const std::shared_ptr<Job> waiting = fixture.addFile(QStringLiteral("waiting.wav"));
    waiting->setStage(Stage::queued());
    const std::shared_ptr<Job> running = fixture.addFile(QStringLiteral("running.mp4"));
    running->setStage(Stage::transcribing());
    running->setProgress(kRunningProgress);
    running->setSegments(segments.mid(0, 1));
    const std::shared_ptr<Job> failed = fixture.addFile(QStringLiteral("failed.mov"));
    failed->setStage(Stage::failed(kToolLine));
    const std::shared_ptr<Job> done = fixture.addFile(QStringLiteral("done.wav"));
    done->setSegments(segments);
    done->setDetectedLanguage(kDetectedLanguage);
    done->setMediaSeconds(kMediaSeconds);
    done->setWorkSeconds(kWorkSeconds);
    for (const QString &format : {QStringLiteral("txt"), QStringLiteral("srt"), QStringLiteral("vtt")}) {
        done->addOutput(OutputFile{format, QUrl::fromLocalFile(fixture.path(QStringLiteral("done.") + format))});
    }
    done->setStage(Stage::done());

    MainWindow window(&fixture.model);
    // Wide enough that no text of theirs is elided.
    window.resize(kWideWindow);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QStringList faults;
    for (const std::shared_ptr<Job> &job : fixture.model.jobs()) {
        fixture.model.setSelection(job->id());
        QCoreApplication::processEvents();
        faults += unwrapped(&window);
        // The job's own menu, as its stage makes it.
        const std::unique_ptr<QMenu> menu(window.contentView()->jobList()->createMenu(job, &window));
        faults += unwrapped(menu.get());
    }
    // The find bar, with a count of matches.
    JobDetail *detail = window.contentView()->jobDetail();
    QVERIFY(detail);
    window.action(MainWindow::Item::Find)->trigger();
    QTRY_VERIFY(detail->findBar()->isVisible());
    QTest::keyClicks(detail->findBar()->field(), QStringLiteral("met"));
    QCoreApplication::processEvents();
    faults += unwrapped(&window);
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), report(faults).constData());
}

void TestTranslatedTexts::setupSheet()
{
    UiFixture fixture;
    MainWindow window(&fixture.model);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.toolsAction()->trigger();
    QTRY_VERIFY(fixture.model.showSetup());
    QCoreApplication::processEvents();
    QStringList faults = unwrapped(&window);
    // Every button of the sheet, shown now or not.
    SetupView sheet(&fixture.model);
    faults += unwrapped(&sheet);
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), report(faults).constData());
}

void TestTranslatedTexts::modelsWindow()
{
    UiFixture fixture;
    ModelsWindow models;
    models.show();
    QVERIFY(QTest::qWaitForWindowExposed(&models));
    QCoreApplication::processEvents();
    const QStringList faults = unwrapped(&models);
    QVERIFY2(faults.isEmpty(), report(faults).constData());
}

void TestTranslatedTexts::aboutBox()
{
    UiFixture fixture;
    AboutDialog about(fixture.locator, fixture.model.engineInUse());
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    const QStringList faults = unwrapped(&about);
    QVERIFY2(faults.isEmpty(), report(faults).constData());
}

// The questions before quitting and before removing a running job, Qt's buttons among them.
void TestTranslatedTexts::questions()
{
    UiFixture fixture;
    const std::shared_ptr<Job> running = fixture.addFile(QStringLiteral("running.mp4"));
    running->setStage(Stage::transcribing());
    fixture.addFile(QStringLiteral("waiting.wav"))->setStage(Stage::queued());
    MainWindow window(&fixture.model);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QuestionReader reader;
    QVERIFY(!QuitConfirmation::ask(&window, QuitConfirmation::message(fixture.model)));
    RemoveConfirmation::remove(&window, fixture.model, running);
    QCOMPARE(reader.read, 2);
    QVERIFY2(reader.faults.isEmpty(), report(reader.faults).constData());
}

QTEST_MAIN(TestTranslatedTexts)
#include "tst_translatedtexts.moc"
