// SPDX-License-Identifier: MIT
// Opening the Models window over 20 models on disk, over 12 GB of (sparse) files, nine of
// them other programs' whisper.cpp files that must be checked by SHA-1 before they count: the
// longest stall of the main thread while the window opens and the files are hashed, the same
// when the window opens again, and how many rows still have to be checked then (the SHA-1s are
// remembered by size and time, so none). The time to hash the files is printed beside the time
// the window took to list them.

#include "eventwait.h"
#include "figure.h"
#include "stallmeter.h"

#include "pipeline/modelentry.h"
#include "pipeline/modelplaces.h"
#include "pipeline/modelstore.h"
#include "pipeline/whispercppmodels.h"
#include "pipelinefixture.h"
#include "settings/preferences.h"
#include "settings/settings.h"
#include "ui/modelswindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>

namespace {

constexpr double kStallTargetMs = 50;
// Opened again, every row is known at once.
constexpr double kRowsCheckedAgainTarget = 0;
constexpr int kSettleMs = 300;
constexpr int kPollMs = 20;
constexpr int kWaitMs = 600'000;
constexpr double kBytesPerGigabyte = 1024.0 * 1024.0 * 1024.0;
const QString kWhisperCpp = QStringLiteral("whisper-cpp");
// Quorvel's own folder holds these; other programs' folders hold the rest.
const QStringList kOwnModels = {QStringLiteral("tiny"), QStringLiteral("base"), QStringLiteral("small")};
const QStringList kWhisperModels = {QStringLiteral("tiny"), QStringLiteral("base"), QStringLiteral("small"),
                                    QStringLiteral("medium")};
const QStringList kFasterWhisperModels = kWhisperModels;

qint64 makeSparse(const QString &path, qint64 bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(bytes) ? bytes : 0;
}

struct Tree
{
    int models = 0;
    qint64 bytes = 0;
};

// The models a user of three programs and two other whisper.cpp front ends has collected.
Tree makeModels()
{
    Tree tree;
    const auto add = [&tree](const QString &path, qint64 bytes) {
        tree.bytes += makeSparse(path, bytes);
        ++tree.models;
    };
    for (const QString &modelId : WhisperCppModels::modelIds()) {
        const ModelFile file = *WhisperCppModels::forModel(modelId);
        if (kOwnModels.contains(modelId)) {
            add(ModelStore::path(ModelStore::folder(), file), file.size);
            continue;
        }
        for (const QString &folder : ModelPlaces::otherWhisperCppFolders())
            add(ModelStore::path(folder, file), file.size);
    }
    for (const QString &modelId : kWhisperModels)
        add(QDir(ModelPlaces::whisperCache()).filePath(ModelPlaces::whisperFileName(modelId)),
            ModelPlaces::downloadBytes(QStringLiteral("whisper"), modelId));
    for (const QString &modelId : kFasterWhisperModels) {
        const QString repository
            = QDir(ModelPlaces::huggingFaceHub()).filePath(ModelPlaces::fasterWhisperFolderName(modelId));
        add(QDir(repository).filePath(QStringLiteral("blobs/weights")),
            ModelPlaces::downloadBytes(QStringLiteral("faster-whisper"), modelId));
        QDir().mkpath(QDir(repository).filePath(QStringLiteral("snapshots/main")));
        QFile::link(QStringLiteral("../../blobs/weights"),
                    QDir(repository).filePath(QStringLiteral("snapshots/main/model.bin")));
    }
    return tree;
}

int rowsChecking(const ModelsWindow &window)
{
    const QList<ModelEntry> &entries = window.entries();
    return int(std::count_if(entries.cbegin(), entries.cend(),
                             [](const ModelEntry &entry) { return entry.state == ModelEntry::State::Checking; }));
}

struct Opening
{
    double shownMs = 0;
    double settledMs = 0;
    double longestStallMs = 0;
    int checkingAtFirst = 0;
};

// Opens the window, waits until no row is being checked, shows the other engines, and keeps
// measuring a little after.
Opening open()
{
    StallMeter meter;
    meter.start();
    QElapsedTimer clock;
    clock.start();
    ModelsWindow *window = ModelsWindow::open(nullptr, kWhisperCpp);
    Opening opening;
    opening.shownMs = clock.nsecsElapsed() / 1e6;
    opening.checkingAtFirst = rowsChecking(*window);
    QEventLoop settled;
    QTimer poll;
    poll.setInterval(kPollMs);
    QObject::connect(&poll, &QTimer::timeout, &settled, [window, &settled] {
        if (rowsChecking(*window) == 0)
            settled.quit();
    });
    poll.start();
    QTimer::singleShot(kWaitMs, &settled, &QEventLoop::quit);
    if (opening.checkingAtFirst > 0)
        settled.exec();
    opening.settledMs = clock.nsecsElapsed() / 1e6;
    // The other engines' models are listed from their sizes alone.
    window->showEngine(QStringLiteral("whisper"));
    window->showEngine(QStringLiteral("faster-whisper"));
    EventWait::settle(kSettleMs);
    meter.stop();
    opening.longestStallMs = meter.longestStallMs();
    window->close();
    delete window;
    return opening;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir home;
    PipelineFixture::isolateHomeAndSettings(home.path(), QStringLiteral("bench_window_models"));
    for (const char *name : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "HF_HOME", "HF_HUB_CACHE"})
        qunsetenv(name);
    Settings::registerDefaults();
    Preferences::shared().setEngine(kWhisperCpp);
    const Tree tree = makeModels();

    const Opening first = open();
    const Opening again = open();

    QTextStream out(stdout);
    out << tree.models << " models, " << tree.bytes / kBytesPerGigabyte << " GB: the window showed its rows after "
        << first.shownMs << " ms with " << first.checkingAtFirst << " being checked, all settled after "
        << first.settledMs << " ms; opened again: rows after " << again.shownMs << " ms, settled after "
        << again.settledMs << " ms" << Qt::endl;
    const QList<Figure> figures = {
        Figure(QStringLiteral("longest main-thread stall while the window opens and checks other programs' files"),
               first.longestStallMs, QStringLiteral(" ms"), kStallTargetMs),
        Figure(QStringLiteral("longest main-thread stall when the window opens again"), again.longestStallMs,
               QStringLiteral(" ms"), kStallTargetMs),
        Figure(QStringLiteral("rows checked again when the window opens again"), again.checkingAtFirst,
               QStringLiteral(" rows"), kRowsCheckedAgainTarget),
    };
    bool allHold = first.checkingAtFirst > 0;
    for (const Figure &figure : figures) {
        figure.print();
        allHold &= figure.holds();
    }
    if (first.checkingAtFirst == 0)
        out << "no row was being checked at first: the files were not set up as meant" << Qt::endl;
    return allHold ? 0 : 1;
}
