// SPDX-License-Identifier: MIT
#include "ui/jobdetail.h"

#include "ui/elidedlabel.h"
#include "ui/filedrag.h"
#include "ui/findbar.h"
#include "ui/flowlayout.h"
#include "ui/frameinterval.h"
#include "ui/namedtabbar.h"
#include "ui/textpane.h"

#include "engines/engineregistry.h"
#include "job/job.h"
#include "job/transcripttext.h"
#include "model/appmodel.h"
#include "model/queueestimate.h"
#include "outputs/outputformats.h"
#include "settings/settings.h"
#include "ui/focusring.h"
#include "ui/openfolder.h"
#include "ui/opensetup.h"
#include "ui/singleline.h"
#include "ui/style.h"
#include "ui/symbolicon.h"
#include "ui/waitreason.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStringDecoder>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kInset = 16;
constexpr int kSpacing = 10;
constexpr int kStageSpacing = 8;
constexpr int kFileSpacing = 8;
// The tab bar's width at the least; wider where a tab's name needs more.
constexpr int kTabWidth = 220;
constexpr int kTitleLines = 2;
constexpr int kTextMinimumLines = 4;
// The determinate bar counts in tenths of a percent.
constexpr int kProgressSteps = 1000;
// These follow the order in which the tabs are added and are also the values exchanged with the
// model through detailTab() and setDetailTab().
constexpr int kTranscriptTab = 0;
constexpr int kLogTab = 1;

QString transcriptText()
{
    //: The tab, and the text area's name, of a job's transcript.
    return QCoreApplication::translate("JobDetail", "Transcript");
}

QString logText()
{
    //: The tab, and the text area's name, of a job's log.
    return QCoreApplication::translate("JobDetail", "Log");
}

// The stage line's part that says how far a running job is.
QString stageLinePercent(const QString &percent)
{
    //: In a job's stage line; %1 is its progress, such as 45%.
    return QCoreApplication::translate("JobDetail", "\u00b7 %1", "progress").arg(percent);
}

// A width at which each of the expanding `bar`'s tabs, all as wide, holds its whole name.
int evenTabsWidth(const QTabBar &bar)
{
    if (bar.count() == 0)
        return kTabWidth;
    const QFontMetrics metrics(bar.font());
    int names = 0;
    int widest = 0;
    for (int index = 0; index < bar.count(); ++index) {
        const int name = metrics.horizontalAdvance(bar.tabText(index));
        names += name;
        widest = std::max(widest, name);
    }
    // What each tab adds to its name (padding, frame) is what the bar's natural width holds
    // beyond the names.
    const int chrome = std::max(0, bar.sizeHint().width() - names) / bar.count();
    return std::max(kTabWidth, bar.count() * (widest + chrome));
}

} // namespace

JobDetail::JobDetail(AppModel *model, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_title(new ElidedLabel(this))
    , m_stageLabel(new ElidedLabel(this))
    , m_languageLabel(new QLabel(this))
    , m_percentLabel(new QLabel(this))
    , m_summaryLabel(new QLabel(this))
    , m_actionButton(new QPushButton(this))
    , m_waitRow(new QWidget(this))
    , m_waitLabel(new QLabel(m_waitRow))
    , m_openTools(new QPushButton(tr("Open Tools\u2026"), m_waitRow))
    , m_progress(new QProgressBar(this))
    , m_fileRow(new QWidget(this))
    , m_showInFolder(new QPushButton(showInFolderText(), m_fileRow))
    , m_loopRow(new QWidget(this))
    , m_loopWarning(new QLabel(m_loopRow))
    , m_showLoop(new QPushButton(
          //: Beside the warning of a loop in the transcript: selects the first repeated line.
          tr("Show"), m_loopRow))
    , m_tabs(new NamedTabBar(this))
    , m_text(new TextPane(this))
    , m_findBar(new FindBar(m_text, this))
{
    // One update per frame at most, however often the job changes.
    m_updateTimer.setSingleShot(true);
    m_updateTimer.setInterval(kFrameIntervalMs);
    connect(&m_updateTimer, &QTimer::timeout, this, &JobDetail::refresh);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(kInset, kInset, kInset, kInset);
    layout->setSpacing(kSpacing);

    auto *header = new QHBoxLayout;
    auto *titleColumn = new QVBoxLayout;
    titleColumn->setSpacing(2);
    m_title->setObjectName(QStringLiteral("title"));
    QFont titleFont = Style::font(font(), Style::Size::Title3);
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    m_title->setMaximumLines(kTitleLines);
    m_title->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // The title gives way to the pane's width instead of widening it.
    QSizePolicy titlePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    titlePolicy.setHeightForWidth(true);
    m_title->setSizePolicy(titlePolicy);
    titleColumn->addWidget(m_title);

    // The stage line wraps where the pane is too narrow for it, rather than cutting it off.
    auto *stageLine = new QWidget(this);
    auto *stageRow = new FlowLayout(stageLine, kStageSpacing);
    m_stageLabel->setObjectName(QStringLiteral("stage"));
    m_languageLabel->setObjectName(QStringLiteral("language"));
    m_percentLabel->setObjectName(QStringLiteral("percent"));
    m_summaryLabel->setObjectName(QStringLiteral("summary"));
    for (QLabel *label : {static_cast<QLabel *>(m_stageLabel), m_languageLabel, m_percentLabel, m_summaryLabel}) {
        label->setParent(stageLine);
        label->setTextFormat(Qt::PlainText);
        Style::setTextColour(label, Style::secondary(label->palette()));
        stageRow->addWidget(label);
    }
    // The percentage keeps one width from 0 to 100 %, so the line does not wobble.
    m_percentLabel->setMinimumWidth(
        QFontMetrics(m_percentLabel->font()).horizontalAdvance(stageLinePercent(percentText(1.0))));
    // A long failure message gives way at its end (its full text is the tooltip) instead of
    // widening the pane.
    m_stageLabel->setElideMode(Qt::ElideRight);
    titleColumn->addWidget(stageLine);
    header->addLayout(titleColumn, 1);
    m_actionButton->setObjectName(QStringLiteral("action"));
    header->addWidget(m_actionButton, 0, Qt::AlignTop);
    layout->addLayout(header);

    // A job held back by missing tools says which, and leads to the setup sheet.
    m_waitRow->setObjectName(QStringLiteral("wait"));
    auto *waitLayout = new QHBoxLayout(m_waitRow);
    waitLayout->setContentsMargins(0, 0, 0, 0);
    m_waitLabel->setObjectName(QStringLiteral("waitReason"));
    m_waitLabel->setTextFormat(Qt::PlainText);
    m_waitLabel->setWordWrap(true);
    m_openTools->setObjectName(QStringLiteral("openTools"));
    m_openTools->setAccessibleName(tr("Open Tools"));
    m_openTools->setAutoDefault(false);
    waitLayout->addWidget(m_waitLabel, 1);
    waitLayout->addWidget(m_openTools, 0, Qt::AlignTop);
    layout->addWidget(m_waitRow);
    connect(m_openTools, &QPushButton::clicked, this, [this] { openSetup(*m_model); });

    m_progress->setObjectName(QStringLiteral("progress"));
    m_progress->setAccessibleName(tr("Progress"));
    m_progress->setTextVisible(false);
    layout->addWidget(m_progress);

    m_fileRow->setObjectName(QStringLiteral("files"));
    // The buttons wrap to another line where the pane is too narrow for them all, each whole.
    auto *files = new FlowLayout(m_fileRow, kFileSpacing);
    m_showInFolder->setIcon(SymbolIcon::icon(QStringLiteral("folder")));
    const QFont small = Style::font(font(), Style::Size::Small);
    // In the order they are made, which is also the order assistive technology reads them in.
    // One button for each format a job may write, in the registry's order, then the MP3.
    std::vector<QPushButton *> buttons = {m_showInFolder};
    for (const OutputFormat &format : OutputFormats::all()) {
        m_outputButtons.emplace_back(format.id, makeFileButton(format.label, format.symbol));
        buttons.push_back(m_outputButtons.back().second);
    }
    //: The button that opens the job's audio file; the name of the file format.
    m_mp3 = makeFileButton(tr("MP3"), QStringLiteral("music.note"));
    //: Puts the whole transcript's text on the clipboard.
    m_copyText = new QPushButton(SymbolIcon::icon(QStringLiteral("doc.on.doc")), tr("Copy Text"), m_fileRow);
    //: Puts the SRT subtitles' text on the clipboard; SRT is the file format's name.
    m_copySrt = new QPushButton(SymbolIcon::icon(QStringLiteral("doc.on.doc")), tr("Copy SRT"), m_fileRow);
    buttons.insert(buttons.end(), {m_mp3, m_copyText, m_copySrt});
    for (QPushButton *button : buttons) {
        button->setFont(small);
        button->setAutoDefault(false);
        button->setAccessibleName(button->text());
        files->addWidget(button);
    }
    layout->addWidget(m_fileRow);

    m_loopRow->setObjectName(QStringLiteral("loop"));
    auto *loop = new QHBoxLayout(m_loopRow);
    loop->setContentsMargins(0, 0, 0, 0);
    loop->setSpacing(kFileSpacing);
    auto *loopMark = new QLabel(m_loopRow);
    const int markSize = QFontMetrics(font()).height();
    loopMark->setPixmap(
        SymbolIcon::glyph(QStringLiteral("exclamationmark.triangle.fill"), Style::glyphIn(Style::orange(), palette()))
            .pixmap(markSize, markSize));
    loop->addWidget(loopMark, 0, Qt::AlignTop);
    m_loopWarning->setObjectName(QStringLiteral("loopWarning"));
    m_loopWarning->setTextFormat(Qt::PlainText);
    m_loopWarning->setWordWrap(true);
    m_loopWarning->setTextInteractionFlags(Qt::TextSelectableByMouse);
    loop->addWidget(m_loopWarning, 1);
    m_showLoop->setObjectName(QStringLiteral("showLoop"));
    m_showLoop->setAutoDefault(false);
    m_showLoop->setAccessibleName(tr("Show the repeated line"));
    m_showLoop->setToolTip(tr("Select the first repeated line in the transcript"));
    loop->addWidget(m_showLoop, 0, Qt::AlignTop);
    layout->addWidget(m_loopRow);

    m_tabs->setObjectName(QStringLiteral("tabs"));
    m_tabs->setAccessibleName(tr("Transcript or log"));
    m_tabs->addTab(transcriptText());
    m_tabs->addTab(logText());
    m_tabs->setFixedWidth(evenTabsWidth(*m_tabs));
    m_tabs->setExpanding(true);
    m_tabs->setDrawBase(false);
    layout->addWidget(m_tabs);

    m_text->setObjectName(QStringLiteral("text"));
    m_text->setAccessibleName(transcriptText());
    // Read-only text is selectable with the mouse only, unless told otherwise.
    m_text->setAcceptDrops(false);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FocusRing::attach(m_text);
    layout->addWidget(m_findBar);
    // The text takes the room the rows above leave it, down to a few lines.
    m_text->setMinimumHeight(kTextMinimumLines * QFontMetrics(m_text->font()).lineSpacing());
    layout->addWidget(m_text, 1);
    m_text->setZoom(Settings::textZoom());
    connect(m_text, &TextPane::zoomChanged, this, [](int percent) { Settings::setTextZoom(percent); });

    connect(m_actionButton, &QPushButton::clicked, this, [this] {
        if (!m_job)
            return;
        const std::shared_ptr<Job> job = m_job;
        if (job->stage().kind() == Stage::Kind::Failed || job->stage().kind() == Stage::Kind::Cancelled)
            m_model->retry(job);
        else
            m_model->cancel(job);
    });
    connect(m_showInFolder, &QPushButton::clicked, this, [this] {
        if (m_job)
            showJobInFolder(*m_job);
    });
    connect(m_copyText, &QPushButton::clicked, this, [this] {
        if (const std::optional<QUrl> text = m_job ? m_job->output(OutputFormats::kText) : std::nullopt)
            copyText(*text);
    });
    connect(m_copySrt, &QPushButton::clicked, this, [this] {
        if (const std::optional<QUrl> subtitles = m_job ? m_job->output(OutputFormats::kSubRip) : std::nullopt)
            copyText(*subtitles);
    });
    connect(m_showLoop, &QPushButton::clicked, this, &JobDetail::showLoop);
    // The choice is the shown job's state's: it holds for the other jobs in that state.
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) {
        if (m_updatingTabs || index < 0 || !m_job)
            return;
        m_model->setDetailTab(m_job->stage().kind(), index);
    });
    connect(m_model, &AppModel::changed, this, [this] {
        const int tab = m_job ? tabFor(*m_job) : m_tabs->currentIndex();
        const bool tabChanged = tab != m_tabs->currentIndex() || (m_job && (m_shown == Shown::Log) != (tab == kLogTab));
        // A new tool check changes what a waiting job waits for.
        const bool waitChanged = m_job && waitAdvice(*m_job) != m_waitLabel->text();
        if (tabChanged || waitChanged)
            refresh();
    });
    setJob(nullptr);
}

JobDetail::~JobDetail() = default;

QPushButton *JobDetail::makeFileButton(const QString &text, const QString &symbol)
{
    auto *button = new QPushButton(SymbolIcon::icon(symbol), text, m_fileRow);
    // A click opens the file; a drag takes it to another program.
    FileDrag::attach(button);
    connect(button, &QPushButton::clicked, this, [button] {
        const QUrl url = button->property("url").toUrl();
        if (url.isValid())
            QDesktopServices::openUrl(url);
    });
    return button;
}

void JobDetail::setAccessibleNameIfChanged(QWidget *widget, const QString &name)
{
    // A new name is announced to assistive technology, and refresh() can run once per frame, so an
    // unchanged name is not set again.
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
}

std::shared_ptr<Job> JobDetail::job() const
{
    return m_job;
}

TextPane *JobDetail::textPane() const
{
    return m_text;
}

FindBar *JobDetail::findBar() const
{
    return m_findBar;
}

QString JobDetail::percentText(std::optional<double> progress)
{
    if (!progress || !std::isfinite(*progress) || *progress < 0.0 || *progress > 1.0)
        return {};
    const auto percent = static_cast<long long>(std::trunc(*progress * 100.0));
    //: A job's progress; %1 is a whole number from 0 to 100.
    return tr("%1%").arg(percent);
}

QString JobDetail::placeholder(const Stage &stage, const std::optional<Engine> &engine)
{
    switch (stage.kind()) {
    case Stage::Kind::Queued:
        return tr("Waiting in queue\u2026");
    case Stage::Kind::Downloading:
    case Stage::Kind::Converting:
        return tr("Preparing audio\u2026");
    case Stage::Kind::DownloadingModel:
        return tr("Fetching the speech model (only the first time)\u2026");
    case Stage::Kind::Transcribing:
        // whisper.cpp's model file arrives in a stage of its own before this one.
        if (!engine)
            return tr("Loading the model\u2026");
        if (engine->needsModelFile())
            //: %1 is the speech-to-text engine's name, such as whisper.cpp.
            return tr("Loading %1 model\u2026").arg(engine->name());
        //: %1 is the speech-to-text engine's name, such as faster-whisper, which fetches its model itself.
        return tr("Loading %1 model\u2026 (the first run downloads it)").arg(engine->name());
    case Stage::Kind::Failed:
        //: "Log" is the name of the tab that shows the job's log.
        return tr("Something went wrong \u2014 see the Log tab.");
    case Stage::Kind::Done:
    case Stage::Kind::Cancelled:
        break;
    }
    return {};
}

void JobDetail::setJob(const std::shared_ptr<Job> &job)
{
    if (m_job)
        disconnect(m_job.get(), nullptr, this, nullptr);
    m_job = job;
    m_updateTimer.stop();
    // The pane starts empty for the new job. What it was set up for (m_shown: its font and
    // name) stays, so a job with no text of its own shows its placeholder, not the last job's
    // text, and one with text is appended whole to the empty pane.
    m_text->clear();
    m_shownLength = 0;
    m_shownGeneration = 0;
    m_shownTrimmed = 0;
    m_pending = {};
    if (m_job)
        connect(m_job.get(), &Job::changed, this, &JobDetail::scheduleUpdate);
    refresh();
}

void JobDetail::scheduleUpdate(Job::Changes what)
{
    m_pending |= what;
    if (!m_updateTimer.isActive())
        m_updateTimer.start();
}

void JobDetail::refresh()
{
    m_updateTimer.stop();
    if (!m_job) {
        m_text->clear();
        m_loopRow->hide();
        return;
    }
    const std::shared_ptr<Job> job = m_job;

    // A failure while the job is shown brings up its log; one that was already there does not.
    const bool failedNow = (m_pending & Job::Change::StageKind) && job->stage().kind() == Stage::Kind::Failed;
    m_pending.setFlag(Job::Change::StageKind, false);
    if (failedNow && tabFor(*job) != kLogTab) {
        // The model's change notification brings this pane up to date.
        m_model->setDetailTab(Stage::Kind::Failed, kLogTab);
        return;
    }

    updateHeader(*job);
    updateFiles(*job);
    updateLoopWarning(*job);
    updateText(*job);
}

void JobDetail::updateHeader(const Job &job)
{
    const Stage stage = job.stage();
    m_title->setFullText(singleLine(job.title()));
    // The stage line is one line: a failure message's line breaks show as spaces.
    m_stageLabel->setFullText(singleLine(WaitReason::stageLabel(*m_model, job)));
    const QString advice = waitAdvice(job);
    m_waitRow->setVisible(!advice.isEmpty());
    m_waitLabel->setText(advice);
    const std::optional<QString> language = job.detectedLanguage();
    m_languageLabel->setVisible(language.has_value());
    if (language)
        //: In a job's stage line; %1 is the language the engine detected in the speech.
        m_languageLabel->setText(tr("\u00b7 Language: %1").arg(*language));
    const QString percent = stage.isActive() ? percentText(job.progress()) : QString();
    m_percentLabel->setVisible(!percent.isEmpty());
    m_percentLabel->setText(percent.isEmpty() ? QString() : stageLinePercent(percent));
    const std::optional<double> audio = job.mediaSeconds();
    const std::optional<double> work = job.workSeconds();
    const bool summary = stage.kind() == Stage::Kind::Done && audio && work;
    m_summaryLabel->setVisible(summary);
    QString summaryText;
    if (summary)
        //: In a done job's stage line; %1 says how long its audio was and how fast it went.
        summaryText = tr("\u00b7 %1", "summary").arg(QueueEstimate::jobSummary(*audio, *work));
    m_summaryLabel->setText(summaryText);

    const bool retry = stage.kind() == Stage::Kind::Failed || stage.kind() == Stage::Kind::Cancelled;
    const bool cancel = stage.kind() == Stage::Kind::Queued || stage.isActive();
    m_actionButton->setVisible(retry || cancel);
    //: Cancels the selected job.
    const QString cancelText = tr("Cancel", "job");
    m_actionButton->setText(retry ? tr("Retry") : cancelText);
    setAccessibleNameIfChanged(m_actionButton, m_actionButton->text());

    m_progress->setVisible(stage.isActive());
    const std::optional<double> progress = job.progress();
    if (progress && std::isfinite(*progress)) {
        m_progress->setRange(0, kProgressSteps);
        m_progress->setValue(int(std::lround(std::clamp(*progress, 0.0, 1.0) * kProgressSteps)));
    } else {
        m_progress->setRange(0, 0);
    }
}

int JobDetail::tabFor(const Job &job) const
{
    return m_model->detailTab(job.stage().kind()) == kTranscriptTab ? kTranscriptTab : kLogTab;
}

QString JobDetail::waitAdvice(const Job &job) const
{
    return WaitReason::advice(m_model->missingToolsFor(job));
}

void JobDetail::updateFiles(const Job &job)
{
    m_fileRow->setVisible(!job.outputs().isEmpty() || job.mp3());
    m_showInFolder->setVisible(job.outputDir().has_value());
    for (const auto &[format, button] : m_outputButtons)
        showFileButton(button, job.output(format));
    showFileButton(m_mp3, job.mp3());
    m_copyText->setVisible(job.output(OutputFormats::kText).has_value());
    m_copySrt->setVisible(job.output(OutputFormats::kSubRip).has_value());
}

void JobDetail::showFileButton(QPushButton *button, const std::optional<QUrl> &url)
{
    button->setVisible(url.has_value());
    button->setProperty("url", url.value_or(QUrl()));
    button->setToolTip(url ? url->toLocalFile() : QString());
}

void JobDetail::updateLoopWarning(const Job &job)
{
    const std::optional<TranscriptLoop> &loop = job.loop();
    m_loopRow->setVisible(loop.has_value());
    const QString warning = loop ? loop->warning() : QString();
    m_loopWarning->setText(warning);
    m_loopWarning->setAccessibleName(warning);
}

void JobDetail::showLoop()
{
    if (!m_job || !m_job->loop())
        return;
    const TranscriptLoop loop = *m_job->loop();
    // The model's change notification switches the pane to the transcript; refreshing again
    // makes sure it holds it before the selection goes in.
    m_model->setDetailTab(m_job->stage().kind(), kTranscriptTab);
    refresh();
    if (m_shown != Shown::Transcript)
        return;
    m_text->setSelection(loop.lineStart(), loop.lineStart() + loop.lineLength());
    m_text->ensureVisible(loop.lineStart());
    m_text->setFocus(Qt::OtherFocusReason);
}

void JobDetail::updateText(const Job &job)
{
    const int tab = tabFor(job);
    if (m_tabs->currentIndex() != tab) {
        m_updatingTabs = true;
        m_tabs->setCurrentIndex(tab);
        m_updatingTabs = false;
    }

    const QList<TranscriptSegment> &segments = job.segments();
    const QString &log = job.log();
    const bool transcriptChanged(m_pending & Job::Change::Transcript);
    const bool logChanged(m_pending & Job::Change::Log);
    m_pending = {};

    if (tab == kLogTab) {
        showText(Shown::Log, log, 0, job.logTrimmed());
        m_text->setPlaceholderText(QString());
    } else if (!segments.isEmpty()) {
        showTranscript(segments, job.transcriptResets());
        m_text->setPlaceholderText(QString());
    } else {
        showText(Shown::Nothing, QString(), 0, 0);
        // The job's own engine: the picker may name another one since it started.
        const std::optional<Engine> engine = job.options() ? EngineRegistry::find(job.options()->engine) : std::nullopt;
        m_text->setPlaceholderText(placeholder(job.stage(), engine));
    }

    // Follow the end while new text arrives, but leave a finished job where the user put it.
    const bool follow = (transcriptChanged && job.stage().isActive()) || (logChanged && tab == kLogTab);
    if (follow)
        m_text->scrollToEnd();
}

void JobDetail::showText(Shown shown, const QString &text, quint64 generation, qint64 trimmed)
{
    // A log cut since the last look drops the same front from what is shown, and only what is
    // new is appended: the pane never takes in the whole text again while it only grows.
    const qint64 cut = trimmed - m_shownTrimmed;
    const bool sameText = shown == m_shown && generation == m_shownGeneration && cut >= 0 && cut <= m_shownLength
                          && text.size() >= m_shownLength - cut;
    if (sameText) {
        if (cut > 0) {
            m_text->removeFront(cut);
            m_shownLength -= cut;
            m_shownTrimmed = trimmed;
        }
        if (text.size() > m_shownLength) {
            m_text->appendText(QStringView(text).mid(m_shownLength));
            m_shownLength = text.size();
        }
        return;
    }
    showAs(shown);
    m_text->setPlainText(text);
    m_shownLength = text.size();
    m_shownGeneration = generation;
    m_shownTrimmed = trimmed;
}

void JobDetail::showTranscript(const QList<TranscriptSegment> &segments, quint64 generation)
{
    // The lines of the segments that are new are made and appended; the pane's text is made whole
    // only for another job, another text or a transcript replaced.
    if (m_shown == Shown::Transcript && generation == m_shownGeneration && segments.size() >= m_shownLength) {
        if (segments.size() > m_shownLength) {
            m_text->appendText(TranscriptText::of(segments, m_shownLength));
            m_shownLength = segments.size();
        }
        return;
    }
    showAs(Shown::Transcript);
    m_text->setPlainText(TranscriptText::of(segments));
    m_shownLength = segments.size();
    m_shownGeneration = generation;
    m_shownTrimmed = 0;
}

void JobDetail::showAs(Shown shown)
{
    if (shown == m_shown)
        return;
    QFont font = this->font();
    if (shown == Shown::Log) {
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setPointSizeF(this->font().pointSizeF() * Style::scale(Style::Size::Small));
    }
    m_text->setTextFont(font);
    setAccessibleNameIfChanged(m_text, shown == Shown::Log ? logText() : transcriptText());
    m_shown = shown;
}

// Puts a whole file on the clipboard or leaves the clipboard as it was: a failure to open, read or
// decode the file returns before it is touched.
void JobDetail::copyText(const QUrl &url)
{
    QFile file(url.toLocalFile());
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    // readAll() returns what it got before an error, so without this check a partly read file
    // could be copied as if it were complete.
    if (file.error() != QFileDevice::NoError)
        return;
    // Stateless makes a character cut off at the end of the file count as an error instead of
    // being held back for a further call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoding happens when the result is turned into a QString, so hasError() has to be asked
    // after this line.
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return;
    QGuiApplication::clipboard()->setText(text);
}
