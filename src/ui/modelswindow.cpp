// SPDX-License-Identifier: MIT
#include "ui/modelswindow.h"

#include "base/usererror.h"
#include "engines/engineregistry.h"
#include "model/modeldownloads.h"
#include "pipeline/modelentrytext.h"
#include "pipeline/modelfoldermove.h"
#include "pipeline/modelinventory.h"
#include "pipeline/modelplaces.h"
#include "pipeline/modelstore.h"
#include "pipeline/pipelineerror.h"
#include "pipeline/whispercppmodels.h"
#include "settings/preferences.h"
#include "settings/settings.h"
#include "ui/filedialogs.h"
#include "ui/openfolder.h"
#include "ui/style.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace {

constexpr int kWindowWidth = 760;
constexpr int kWindowHeight = 440;
constexpr int kWholePercent = 100;
// A download's part and lock come and go together: one listing for the lot.
constexpr int kRefreshDelayMs = 200;
const QString kNoSize = QStringLiteral("\u2014");

QPointer<ModelsWindow> &sharedWindow()
{
    static QPointer<ModelsWindow> window;
    return window;
}

QString engineNote(const Engine &engine)
{
    switch (engine.modelCache()) {
    case EngineDescriptor::ModelCache::Quorvel:
        return QCoreApplication::translate("ModelsWindow",
                                           "Quorvel downloads whisper.cpp's models when a job needs one; download "
                                           "them here ahead of time. Files other programs downloaded are used where "
                                           "they are.");
    case EngineDescriptor::ModelCache::Whisper:
        //: %1 is the engine's name, such as OpenAI whisper.
        return QCoreApplication::translate("ModelsWindow",
                                           "%1 downloads its own models the first time one is used, into its cache; "
                                           "Quorvel shows and deletes them here.")
            .arg(engine.name());
    case EngineDescriptor::ModelCache::HuggingFace:
        //: %1 is the engine's name, such as faster-whisper.
        return QCoreApplication::translate("ModelsWindow",
                                           "%1 downloads its own models into the Hugging Face cache the first time "
                                           "one is used; Quorvel shows and deletes them here.")
            .arg(engine.name());
    }
    Q_UNREACHABLE();
}

// The setting's value for a folder: empty for the default one, so that the default follows
// XDG_DATA_HOME.
QString storedFolder(const QString &folder)
{
    return QDir::cleanPath(folder) == QDir::cleanPath(ModelStore::defaultFolder()) ? QString() : folder;
}

QString downloadText()
{
    //: Downloads the selected model's file.
    return QCoreApplication::translate("ModelsWindow", "&Download");
}

QString cancelText()
{
    //: Closes the question and leaves everything as it is.
    return QCoreApplication::translate("ModelsWindow", "&Cancel");
}

} // namespace

ModelsWindow::ModelsWindow(QWidget *parent)
    : QDialog(parent)
    , m_downloads(new ModelDownloads(this))
    , m_dialogs(std::make_unique<FileDialogs>())
    , m_watcher(new QFileSystemWatcher(this))
{
    m_refreshSoon.setSingleShot(true);
    m_refreshSoon.setInterval(kRefreshDelayMs);
    connect(&m_refreshSoon, &QTimer::timeout, this, [this] {
        if (isVisible())
            refresh();
    });
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] { m_refreshSoon.start(); });
    //: The window's title: the speech models on disk.
    setWindowTitle(tr("Models"));
    setObjectName(QStringLiteral("modelsWindow"));
    setModal(false);
    buildLayout();
    resize(kWindowWidth, kWindowHeight);

    connect(m_downloads, &ModelDownloads::progressed, this, [this](const QString &modelId) {
        for (int row = 0; row < m_entries.size(); ++row) {
            if (m_entries.at(row).modelId == modelId)
                updateRow(row);
        }
        updateActions();
    });
    connect(m_downloads, &ModelDownloads::finished, this,
            [this](const QString &modelId, const QString &, bool cancelled, const QString &error) {
                downloadEnded(modelId, cancelled, error);
            });
    showEngine(Preferences::shared().engine());
}

ModelsWindow::~ModelsWindow() = default;

ModelsWindow *ModelsWindow::open(QWidget *from, const QString &engineId)
{
    QPointer<ModelsWindow> &window = sharedWindow();
    if (!window) {
        window = new ModelsWindow(from ? from->window() : nullptr);
        window->fitScreen(from ? from->window() : nullptr);
    }
    window->showEngine(engineId.isEmpty() ? Preferences::shared().engine() : engineId);
    window->show();
    window->raise();
    window->activateWindow();
    window->m_table->setFocus(Qt::OtherFocusReason);
    return window;
}

void ModelsWindow::fitScreen(const QWidget *over)
{
    const QWidget *anchor = over ? over : this;
    // Framed as the window it opens over is; the window manager adds the frame around the size.
    QMargins frame;
    if (const QWindow *handle = anchor->windowHandle())
        frame = handle->frameMargins();
    const QSize room = anchor->screen()->availableGeometry().size()
                       - QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    resize(QSize(kWindowWidth, kWindowHeight).boundedTo(room).expandedTo(minimumSizeHint()));
}

ModelsWindow *ModelsWindow::shared()
{
    return sharedWindow();
}

void ModelsWindow::buildLayout()
{
    auto *column = new QVBoxLayout(this);

    auto *engineRow = new QHBoxLayout;
    //: The speech-to-text engine whose models the window shows.
    auto *engineLabel = new QLabel(tr("&Engine:"), this);
    m_enginePicker = new QComboBox(this);
    m_enginePicker->setObjectName(QStringLiteral("engine"));
    m_enginePicker->setAccessibleName(tr("Engine"));
    for (const Engine &engine : EngineRegistry::all())
        m_enginePicker->addItem(engine.label(), engine.id());
    engineLabel->setBuddy(m_enginePicker);
    engineRow->addWidget(engineLabel);
    engineRow->addWidget(m_enginePicker);
    engineRow->addStretch(1);
    column->addLayout(engineRow);

    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("note"));
    m_note->setWordWrap(true);
    m_note->setFont(Style::font(font(), Style::Size::Callout));
    Style::setTextColour(m_note, Style::secondary(m_note->palette()));
    column->addWidget(m_note);

    m_table = new QTreeWidget(this);
    m_table->setObjectName(QStringLiteral("models"));
    m_table->setAccessibleName(tr("Models"));
    m_table->setColumnCount(ColumnCount);
    //: A column header of the models table: the model's name.
    const QString model = tr("Model");
    //: A column header of the models table: where the model is on disk.
    const QString place = tr("File or folder");
    //: A column header of the models table: the model's size on disk or to download.
    const QString size = tr("Size");
    //: A column header of the models table: downloaded, not downloaded, downloading…
    const QString state = tr("State");
    m_table->setHeaderLabels({model, place, size, state});
    m_table->setRootIsDecorated(false);
    m_table->setUniformRowHeights(true);
    m_table->setAllColumnsShowFocus(true);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setTextElideMode(Qt::ElideMiddle);
    m_table->header()->setStretchLastSection(false);
    m_table->header()->setSectionResizeMode(PathColumn, QHeaderView::Stretch);
    for (const int fitted : {NameColumn, SizeColumn, StateColumn})
        m_table->header()->setSectionResizeMode(fitted, QHeaderView::ResizeToContents);
    column->addWidget(m_table, 1);

    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("progress"));
    m_progress->setAccessibleName(tr("Download progress"));
    m_progress->setRange(0, kWholePercent);
    m_progress->setVisible(false);
    column->addWidget(m_progress);

    auto *actions = new QHBoxLayout;
    m_download = new QPushButton(downloadText(), this);
    m_download->setObjectName(QStringLiteral("download"));
    m_cancel = new QPushButton(tr("&Cancel Download"), this);
    m_cancel->setObjectName(QStringLiteral("cancel"));
    //: Deletes the selected model's file, after asking.
    m_delete = new QPushButton(tr("De&lete\u2026"), this);
    m_delete->setObjectName(QStringLiteral("delete"));
    for (QPushButton *button : {m_download, m_cancel, m_delete}) {
        button->setAutoDefault(false);
        actions->addWidget(button);
    }
    actions->addStretch(1);
    column->addLayout(actions);

    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("message"));
    m_message->setWordWrap(true);
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_message->setVisible(false);
    column->addWidget(m_message);

    auto *mirrorRow = new QHBoxLayout;
    //: Where whisper.cpp's models are downloaded from: the model repository or a mirror.
    m_mirrorLabel = new QLabel(tr("Download &from:"), this);
    m_mirror = new QLineEdit(this);
    m_mirror->setObjectName(QStringLiteral("mirror"));
    m_mirror->setAccessibleName(tr("Download from"));
    m_mirror->setPlaceholderText(tr("The model repository (leave blank), or a mirror's folder address"));
    m_mirror->setClearButtonEnabled(true);
    m_mirror->setText(Settings::modelMirror());
    m_mirrorLabel->setBuddy(m_mirror);
    mirrorRow->addWidget(m_mirrorLabel);
    mirrorRow->addWidget(m_mirror, 1);
    column->addLayout(mirrorRow);

    auto *footer = new QHBoxLayout;
    m_folder = new QLabel(this);
    m_folder->setObjectName(QStringLiteral("folder"));
    m_folder->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_folder->setWordWrap(true);
    //: Chooses another folder for the models.
    m_change = new QPushButton(tr("C&hange\u2026"), this);
    m_change->setObjectName(QStringLiteral("change"));
    m_change->setAccessibleName(tr("Change the models folder"));
    //: Opens the models folder in the file manager.
    m_open = new QPushButton(tr("&Open", "folder"), this);
    m_open->setObjectName(QStringLiteral("open"));
    m_open->setAccessibleName(tr("Open the models folder"));
    footer->addWidget(m_folder, 1);
    for (QPushButton *button : {m_change, m_open}) {
        button->setAutoDefault(false);
        footer->addWidget(button);
    }
    column->addLayout(footer);

    auto *close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The platform's own text may have no access key.
    //: Closes the Models window; the access key differs from the engine picker's.
    close->button(QDialogButtonBox::Close)->setText(tr("Clo&se"));
    column->addWidget(close);

    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_enginePicker, &QComboBox::activated, this,
            [this](int index) { showEngine(m_enginePicker->itemData(index).toString()); });
    connect(m_table, &QTreeWidget::currentItemChanged, this, [this] { updateActions(); });
    connect(m_download, &QPushButton::clicked, this, &ModelsWindow::download);
    connect(m_cancel, &QPushButton::clicked, this, &ModelsWindow::cancel);
    connect(m_delete, &QPushButton::clicked, this, &ModelsWindow::deleteSelected);
    connect(m_change, &QPushButton::clicked, this, &ModelsWindow::changeFolder);
    connect(m_open, &QPushButton::clicked, this,
            [this] { openFolder(QUrl::fromLocalFile(ModelPlaces::folderFor(engineId()))); });
    connect(m_mirror, &QLineEdit::editingFinished, this, &ModelsWindow::storeMirror);

    // Delete in the table asks, as the button does.
    //: Deletes the selected model's file, after asking.
    auto *remove = new QAction(tr("Delete"), m_table);
    remove->setShortcut(QKeySequence::Delete);
    remove->setShortcutContext(Qt::WidgetShortcut);
    m_table->addAction(remove);
    connect(remove, &QAction::triggered, this, [this] {
        if (m_delete->isEnabled())
            deleteSelected();
    });

    setTabOrder(m_enginePicker, m_table);
    setTabOrder(m_table, m_download);
    setTabOrder(m_download, m_cancel);
    setTabOrder(m_cancel, m_delete);
    setTabOrder(m_delete, m_mirror);
    setTabOrder(m_mirror, m_change);
    setTabOrder(m_change, m_open);
}

void ModelsWindow::showEngine(const QString &engineId)
{
    int index = m_enginePicker->findData(engineId);
    if (index < 0)
        index = std::max(m_enginePicker->findData(Preferences::shared().engine()), 0);
    m_enginePicker->setCurrentIndex(index);
    const std::optional<Engine> engine = EngineRegistry::find(this->engineId());
    m_note->setText(engine ? engineNote(*engine) : QString());
    const bool own = engine && engine->modelCache() == EngineDescriptor::ModelCache::Quorvel;
    m_download->setVisible(own);
    m_cancel->setVisible(own);
    m_progress->setVisible(false);
    m_mirrorLabel->setVisible(own);
    m_mirror->setVisible(own);
    // The other engines' folders are their programs' own.
    m_change->setVisible(own);
    say({});
    refresh();
}

void ModelsWindow::refresh()
{
    ++m_generation;
    m_refreshSoon.stop();
    watchFolder();
    m_freeBytes = ModelPlaces::freeBytes(ModelPlaces::folderFor(engineId()));
    const QList<ModelEntry> listed = ModelInventory::list(engineId());
    showEntries(listed);
    const bool unsettled = std::any_of(listed.cbegin(), listed.cend(), [](const ModelEntry &entry) {
        return entry.state == ModelEntry::State::Checking;
    });
    if (unsettled)
        settle(this, engineId(), m_generation);
}

QCoro::Task<> ModelsWindow::settle(QPointer<ModelsWindow> window, QString engineId, quint64 generation)
{
    const QList<ModelEntry> checked = co_await ModelInventory::checked(engineId);
    if (window && window->m_generation == generation)
        window->showEntries(checked);
}

void ModelsWindow::showEntries(const QList<ModelEntry> &entries)
{
    const ModelEntry *selected = selectedEntry();
    const QString selectedId = selected ? selected->modelId : QString();
    m_entries = entries;
    if (m_table->topLevelItemCount() != m_entries.size()) {
        m_table->clear();
        for (int row = 0; row < m_entries.size(); ++row)
            m_table->addTopLevelItem(new QTreeWidgetItem);
    }
    int selectedRow = 0;
    for (int row = 0; row < m_entries.size(); ++row) {
        updateRow(row);
        if (m_entries.at(row).modelId == selectedId)
            selectedRow = row;
    }
    if (!m_entries.isEmpty())
        m_table->setCurrentItem(m_table->topLevelItem(selectedRow));
    updateFooter();
    updateActions();
}

void ModelsWindow::updateRow(int row)
{
    const ModelEntry &entry = m_entries.at(row);
    QTreeWidgetItem *item = m_table->topLevelItem(row);
    if (!item)
        return;
    item->setText(NameColumn, entry.modelId);
    item->setText(PathColumn, QDir::toNativeSeparators(entry.path));
    item->setToolTip(PathColumn, QDir::toNativeSeparators(entry.path));
    const bool known = entry.bytes > 0;
    item->setText(SizeColumn, known ? ModelEntryText::size(entry.bytes) : kNoSize);
    item->setData(SizeColumn, Qt::AccessibleTextRole,
                  //: Read by screen readers for a model whose size is not known.
                  known ? ModelEntryText::size(entry.bytes) : tr("unknown size"));
    item->setTextAlignment(SizeColumn, Qt::AlignRight | Qt::AlignVCenter);
    item->setText(StateColumn, stateText(entry));
}

QString ModelsWindow::stateText(const ModelEntry &entry) const
{
    if (m_downloads->isRunning(entry.modelId)) {
        const qint64 received = m_downloads->received(entry.modelId);
        const qint64 total = m_downloads->total(entry.modelId);
        if (m_downloads->waitsForAnother(entry.modelId))
            //: A model's state: another window or quorvel-cli downloads the same file.
            return tr("waiting for another download");
        if (total <= 0)
            //: A model's state; %1 is the size received so far, such as 12.5 MB.
            return tr("downloading (%1)").arg(ModelEntryText::size(received));
        //: A model's state; %1 is the percentage done, %2 the size received, %3 the file's size.
        return tr("downloading %1% (%2 of %3)")
            .arg(std::min<qint64>(received * kWholePercent / total, kWholePercent))
            .arg(ModelEntryText::size(received), ModelEntryText::size(total));
    }
    const QString state = ModelEntryText::state(entry);
    if (lacksSpace(entry))
        //: %1 is a model's state, such as "not downloaded".
        return tr("%1 \u2014 not enough free space").arg(state);
    return state;
}

bool ModelsWindow::lacksSpace(const ModelEntry &entry) const
{
    if (!entry.downloadable || m_freeBytes < 0)
        return false;
    if (entry.state == ModelEntry::State::NotDownloaded)
        return entry.bytes > m_freeBytes;
    if (entry.state == ModelEntry::State::Partial) {
        const std::optional<ModelFile> file = WhisperCppModels::forModel(entry.modelId);
        return file && file->size - entry.bytes > m_freeBytes;
    }
    return false;
}

const ModelEntry *ModelsWindow::selectedEntry() const
{
    QTreeWidgetItem *item = m_table->currentItem();
    const int row = item ? m_table->indexOfTopLevelItem(item) : -1;
    if (row < 0 || row >= m_entries.size())
        return nullptr;
    return &m_entries.at(row);
}

void ModelsWindow::updateActions()
{
    const ModelEntry *entry = selectedEntry();
    const bool running = entry && m_downloads->isRunning(entry->modelId);
    using State = ModelEntry::State;
    const bool fetchable = entry && entry->downloadable
                           && (entry->state == State::NotDownloaded || entry->state == State::Partial);
    m_download->setEnabled(!m_moving && fetchable && !running && !lacksSpace(*entry));
    //: Goes on with a model's download that was stopped part of the way.
    const QString resume = tr("&Resume Download");
    m_download->setText(entry && entry->state == State::Partial ? resume : downloadText());
    m_cancel->setEnabled(running);
    // Another program's file is that program's to delete.
    m_delete->setEnabled(!m_moving && entry && !running
                         && (entry->state == State::OnDisk || entry->state == State::Partial));
    m_change->setEnabled(!m_moving && !m_downloads->anyRunning());
    m_enginePicker->setEnabled(!m_moving);

    m_progress->setVisible(running);
    if (running) {
        const qint64 total = m_downloads->total(entry->modelId);
        const qint64 received = m_downloads->received(entry->modelId);
        m_progress->setValue(total > 0 ? int(std::min<qint64>(received * kWholePercent / total, kWholePercent)) : 0);
        m_progress->setAccessibleDescription(stateText(*entry));
    }
}

void ModelsWindow::watchFolder()
{
    QString folder = QDir::cleanPath(ModelPlaces::folderFor(engineId()));
    while (!folder.isEmpty() && !QFileInfo(folder).isDir() && QFileInfo(folder).path() != folder)
        folder = QFileInfo(folder).path();
    const QStringList watched = m_watcher->directories();
    if (watched == QStringList{folder})
        return;
    if (!watched.isEmpty())
        m_watcher->removePaths(watched);
    if (!folder.isEmpty())
        m_watcher->addPath(folder);
}

void ModelsWindow::updateFooter()
{
    const QString folder = QDir::toNativeSeparators(ModelPlaces::folderFor(engineId()));
    if (m_freeBytes >= 0)
        //: %1 is the models folder, %2 the free space on its disk, such as 12.5 GB.
        m_folder->setText(tr("Folder: %1 (%2 free)").arg(folder, ModelEntryText::size(m_freeBytes)));
    else
        //: %1 is the models folder.
        m_folder->setText(tr("Folder: %1 (free space unknown)").arg(folder));
    m_open->setEnabled(!folder.isEmpty());
}

void ModelsWindow::download()
{
    const ModelEntry *entry = selectedEntry();
    if (!entry)
        return;
    say({});
    m_downloads->start(entry->modelId);
    refresh();
}

void ModelsWindow::cancel()
{
    if (const ModelEntry *entry = selectedEntry())
        m_downloads->cancel(entry->modelId);
}

void ModelsWindow::downloadEnded(const QString &modelId, bool cancelled, const QString &error)
{
    if (cancelled)
        //: %1 is the model, such as base.en; "Resume Download" is the name of a button.
        say(tr("The download of %1 was stopped; Resume Download goes on from there.").arg(modelId));
    else if (!error.isEmpty())
        //: %1 is the model, such as base.en; %2 the reason.
        say(tr("Could not download %1: %2").arg(modelId, error));
    else
        //: %1 is the model, such as base.en.
        say(tr("%1 is downloaded.").arg(modelId));
    refresh();
}

void ModelsWindow::deleteSelected()
{
    const ModelEntry *selected = selectedEntry();
    if (!selected)
        return;
    const ModelEntry entry = *selected;
    const std::optional<ModelFile> file = WhisperCppModels::forModel(entry.modelId);
    if (entry.downloadable && file && ModelStore::transferRuns(ModelStore::folder(), *file)) {
        //: %1 is the model, such as base.en.
        say(tr("%1 is being downloaded by another window or quorvel-cli; stop that first.").arg(entry.modelId));
        return;
    }
    QMessageBox box(this);
    box.setObjectName(QStringLiteral("deleteConfirmation"));
    box.setIcon(QMessageBox::Warning);
    box.setWindowTitle(tr("Delete Model"));
    //: %1 is the model, such as base.en; %2 its size, such as 142 MB.
    box.setText(tr("Delete the model %1 (%2)?").arg(entry.modelId, ModelEntryText::size(entry.bytes)));
    //: %1 is the model's file or folder.
    box.setInformativeText(
        tr("%1 will be deleted from the disk. A job that needs the model later will download it again.")
            .arg(QDir::toNativeSeparators(ModelInventory::bytesPath(entry))));
    //: Deletes the model's file.
    box.addButton(tr("&Delete"), QMessageBox::DestructiveRole)->setObjectName(QStringLiteral("delete"));
    QPushButton *keep = box.addButton(QMessageBox::Cancel);
    keep->setText(cancelText());
    keep->setObjectName(QStringLiteral("cancel"));
    box.setDefaultButton(keep);
    box.setEscapeButton(keep);
    box.exec();
    if (box.clickedButton() == keep || !box.clickedButton())
        return;
    try {
        ModelInventory::remove(entry);
        //: %1 is the model, such as base.en.
        say(tr("%1 is deleted.").arg(entry.modelId));
    } catch (const PipelineError &error) {
        say(error.message());
    }
    refresh();
}

void ModelsWindow::changeFolder()
{
    const QString from = ModelStore::folder();
    const std::optional<QString> chosen = m_dialogs->chooseFolder(this, tr("Choose a Folder for whisper.cpp's Models"),
                                                                  from);
    if (!chosen || QDir::cleanPath(*chosen) == QDir::cleanPath(from))
        return;
    const QString to = QDir::cleanPath(*chosen);
    const QStringList files = ModelFolderMove::files(from);
    if (files.isEmpty()) {
        Settings::setModelsDirectory(storedFolder(to));
        say({});
        refresh();
        return;
    }
    QMessageBox box(this);
    box.setObjectName(QStringLiteral("moveConfirmation"));
    box.setIcon(QMessageBox::Question);
    box.setWindowTitle(tr("Move Models"));
    box.setText(tr("Move the models to the new folder?"));
    //: %n is how many model files there are, %1 their size (such as 3 KB), %2 the folder they are
    //: in, %3 the new folder.
    box.setInformativeText(tr("%n file(s) (%1) in %2 can move to %3. Left where they are, they are not used "
                              "any more, and a job downloads again what it needs.",
                              nullptr, int(files.size()))
                               .arg(ModelEntryText::size(ModelFolderMove::bytes(files)), QDir::toNativeSeparators(from),
                                    QDir::toNativeSeparators(to)));
    //: Moves the model files to the new folder.
    QPushButton *moveButton = box.addButton(tr("&Move"), QMessageBox::AcceptRole);
    moveButton->setObjectName(QStringLiteral("move"));
    //: Leaves the model files in the old folder and uses the new one.
    QPushButton *leave = box.addButton(tr("&Leave Them"), QMessageBox::DestructiveRole);
    leave->setObjectName(QStringLiteral("leave"));
    QPushButton *keep = box.addButton(QMessageBox::Cancel);
    keep->setText(cancelText());
    keep->setObjectName(QStringLiteral("cancel"));
    box.setDefaultButton(moveButton);
    box.setEscapeButton(keep);
    box.exec();
    if (box.clickedButton() == leave) {
        Settings::setModelsDirectory(storedFolder(to));
        say({});
        refresh();
    } else if (box.clickedButton() == moveButton) {
        move(this, files, to);
    }
}

QCoro::Task<> ModelsWindow::move(QPointer<ModelsWindow> window, QStringList files, QString to)
{
    window->m_moving = true;
    //: %1 is the new models folder.
    window->say(tr("Moving the models to %1\u2026").arg(QDir::toNativeSeparators(to)));
    window->updateActions();
    QString failure;
    try {
        co_await ModelFolderMove::run(files, to);
    } catch (const UserError &error) {
        failure = error.message();
    }
    if (failure.isEmpty())
        Settings::setModelsDirectory(storedFolder(to));
    if (!window)
        co_return;
    window->m_moving = false;
    //: %1 is the new models folder.
    const QString moved = tr("The models are in %1.").arg(QDir::toNativeSeparators(to));
    window->say(failure.isEmpty() ? moved : failure);
    window->refresh();
}

void ModelsWindow::storeMirror()
{
    const QString text = m_mirror->text().trimmed();
    const QString problem = text.isEmpty() ? QString() : ModelStore::addressProblem(text);
    if (!problem.isEmpty()) {
        //: %1 is the address typed in "Download from"; %2 what is wrong with it.
        say(tr("\u201c%1\u201d cannot be downloaded from: %2.").arg(text, problem));
        return;
    }
    if (text != Settings::modelMirror())
        Settings::setModelMirror(text);
    say({});
}

void ModelsWindow::say(const QString &message)
{
    m_message->setText(message);
    m_message->setVisible(!message.isEmpty());
}

void ModelsWindow::setFileDialogs(std::unique_ptr<FileDialogs> dialogs)
{
    m_dialogs = std::move(dialogs);
}

void ModelsWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Files come and go while the window is hidden (jobs, quorvel-cli, other programs).
    refresh();
}

QString ModelsWindow::engineId() const
{
    return m_enginePicker->currentData().toString();
}

QComboBox *ModelsWindow::enginePicker() const
{
    return m_enginePicker;
}

QTreeWidget *ModelsWindow::table() const
{
    return m_table;
}

QPushButton *ModelsWindow::downloadButton() const
{
    return m_download;
}

QPushButton *ModelsWindow::cancelButton() const
{
    return m_cancel;
}

QPushButton *ModelsWindow::deleteButton() const
{
    return m_delete;
}

QPushButton *ModelsWindow::changeButton() const
{
    return m_change;
}

QPushButton *ModelsWindow::openButton() const
{
    return m_open;
}

QLineEdit *ModelsWindow::mirrorField() const
{
    return m_mirror;
}

QLabel *ModelsWindow::folderLabel() const
{
    return m_folder;
}

QLabel *ModelsWindow::noteLabel() const
{
    return m_note;
}

QLabel *ModelsWindow::messageLabel() const
{
    return m_message;
}

QProgressBar *ModelsWindow::progressBar() const
{
    return m_progress;
}

ModelDownloads *ModelsWindow::downloads() const
{
    return m_downloads;
}

const QList<ModelEntry> &ModelsWindow::entries() const
{
    return m_entries;
}

bool ModelsWindow::isMoving() const
{
    return m_moving;
}
