// SPDX-License-Identifier: MIT
// Paints the job list's rows, one job in every stage, with the real JobRow in the real JobList,
// and saves them side by side: each row unselected, then the same row selected; in the
// platform's palette, then in Fusion's dark one. scripts/screenshot.sh runs it; not a test.
//
//   quorvel_rowgallery OUTPUT.png

#include "base/translations.h"
#include "job/job.h"
#include "job/stage.h"
#include "job/transcriptloop.h"
#include "ui/joblist.h"
#include "uifixture.h"

#include <QApplication>
#include <QListView>
#include <QPainter>
#include <QPixmap>
#include <QTest>

#include <cstdio>

namespace {

constexpr int kListWidth = 300;
constexpr int kGap = 12;
// A list tall enough for every row.
constexpr int kListHeight = 900;
constexpr double kHalfDone = 0.45;

// Fusion's dark palette, as Qt 6.5 and later make it for a dark desktop.
QPalette darkPalette()
{
    const QColor text(240, 240, 240);
    const QColor window(50, 50, 50);
    QPalette palette(text, window, window.lighter(), window.darker(), window.darker(), text, window.darker(140));
    palette.setColor(QPalette::Highlight, QColor(48, 140, 198));
    palette.setColor(QPalette::HighlightedText, text);
    return palette;
}

// The rows of `list`, each unselected and then selected, as one picture per row pair.
QList<std::pair<QPixmap, QPixmap>> rowPictures(UiFixture &fixture, JobList &list)
{
    QListView *view = list.view();
    QList<std::pair<QPixmap, QPixmap>> pictures;
    const QList<std::shared_ptr<Job>> jobs = fixture.model.jobs();
    for (int row = 0; row < jobs.size(); ++row) {
        fixture.model.setSelection(std::nullopt);
        view->clearSelection();
        QCoreApplication::processEvents();
        const QRect rect = view->visualRect(view->model()->index(row, 0));
        const QPixmap unselected = view->viewport()->grab(rect);
        fixture.model.setSelection(jobs.at(row)->id());
        QCoreApplication::processEvents();
        pictures.append({unselected, view->viewport()->grab(rect)});
    }
    return pictures;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // In the user's language, as the window is.
    Translations::install(application);
    if (argc != 2) {
        std::fputs("usage: quorvel_rowgallery OUTPUT.png\n", stderr);
        return 2;
    }
    UiFixture fixture;
    const std::pair<const char *, Stage> stages[] = {
        {"waiting.wav", Stage::queued()},
        {"a link being fetched", Stage::downloading()},
        {"model fetch.wav", Stage::downloadingModel(200 << 20, 547 << 20)},
        {"converting.mov", Stage::converting()},
        {"transcribing.wav", Stage::transcribing()},
        {"done.wav", Stage::done()},
        {"looping transcript.wav", Stage::done()},
        {"missing file.mov", Stage::failed(QStringLiteral("The file is gone."))},
        {"cancelled.wav", Stage::cancelled()},
    };
    for (const auto &[name, stage] : stages) {
        const std::shared_ptr<Job> job = fixture.addFile(QString::fromUtf8(name));
        job->setStage(stage);
        if (Stage::isActive(stage.kind()))
            job->setProgress(kHalfDone);
    }
    constexpr int kLoopingJob = 6;
    constexpr qsizetype kRepeats = 12;
    fixture.model.jobs()
        .at(kLoopingJob)
        ->setLoop(TranscriptLoop(TranscriptLoop::Kind::RepeatedLines, QStringLiteral("Thank you."), kRepeats,
                                 QStringLiteral("03:10"), QStringLiteral("03:40"), 0, 0, 0));

    QList<QList<std::pair<QPixmap, QPixmap>>> columns;
    for (const bool dark : {false, true}) {
        JobList list(&fixture.model);
        if (dark)
            list.setPalette(darkPalette());
        list.resize(kListWidth, kListHeight);
        list.show();
        if (!QTest::qWaitForWindowExposed(&list))
            return 1;
        columns.append(rowPictures(fixture, list));
    }

    const QSize row = columns.first().first().first.deviceIndependentSize().toSize();
    const int rows = int(columns.first().size());
    QPixmap gallery(4 * row.width() + 3 * kGap, rows * row.height());
    gallery.fill(Qt::gray);
    QPainter painter(&gallery);
    for (int column = 0; column < columns.size(); ++column) {
        for (int index = 0; index < rows; ++index) {
            const int x = column * 2 * (row.width() + kGap);
            const int y = index * row.height();
            painter.drawPixmap(x, y, columns.at(column).at(index).first);
            painter.drawPixmap(x + row.width() + kGap, y, columns.at(column).at(index).second);
        }
    }
    painter.end();
    return gallery.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
