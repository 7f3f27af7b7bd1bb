// SPDX-License-Identifier: MIT
#include "ui/aboutdialog.h"

#include "engines/engineregistry.h"
#include "engines/enginetools.h"
#include "tools/tool.h"
#include "tools/toollocator.h"
#include "tools/toolversion.h"
#include "ui/style.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

namespace {

constexpr int kSpacing = 12;

} // namespace

AboutDialog::AboutDialog(const ToolLocator &locator, const QString &engineId, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("About Quorvel"));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(kSpacing);

    auto *name = new QLabel(QStringLiteral("Quorvel"), this);
    QFont nameFont = Style::font(font(), Style::Size::Title2);
    nameFont.setBold(true);
    name->setFont(nameFont);
    layout->addWidget(name);

    auto *version = new QLabel(versionText(), this);
    version->setObjectName(QStringLiteral("version"));
    version->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    layout->addWidget(version);

    auto *summary = new QLabel(tr("Turns the speech in video and audio into text."), this);
    Style::setTextColour(summary, Style::secondary(summary->palette()));
    layout->addWidget(summary);

    auto *licence = new QLabel(licenceText(), this);
    licence->setObjectName(QStringLiteral("licence"));
    layout->addWidget(licence);

    QFont bold = font();
    bold.setBold(true);
    //: A heading: the speech-to-text engine the window uses now.
    auto *engineTitle = new QLabel(tr("Engine in use"), this);
    engineTitle->setFont(bold);
    layout->addWidget(engineTitle);
    auto *engine = new QLabel(engineText(engineId, locator), this);
    engine->setObjectName(QStringLiteral("engine"));
    engine->setTextFormat(Qt::PlainText);
    engine->setWordWrap(true);
    engine->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    layout->addWidget(engine);

    // A list, one tool an item, so that a screen reader reads each line and the paths can be
    // gone through with the arrow keys.
    //: A heading over the list of outside programs and where each was found.
    auto *toolsTitle = new QLabel(tr("&Tools found"), this);
    toolsTitle->setFont(bold);
    layout->addWidget(toolsTitle);
    auto *tools = new QListWidget(this);
    tools->setObjectName(QStringLiteral("tools"));
    tools->setAccessibleName(tr("Tools found"));
    tools->addItems(toolLines(locator));
    tools->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    tools->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    toolsTitle->setBuddy(tools);
    layout->addWidget(tools);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setDefault(true);
    buttons->button(QDialogButtonBox::Close)->setText(tr("&Close"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

AboutDialog::~AboutDialog() = default;

QString AboutDialog::versionText()
{
    //: %1 is Quorvel's version number, such as 0.1.0.
    return tr("Version %1").arg(QStringLiteral(QUORVEL_VERSION));
}

QString AboutDialog::licenceText()
{
    return tr("Free software under the MIT licence.");
}

QString AboutDialog::engineText(const QString &engineId, const ToolLocator &locator)
{
    const std::optional<Engine> engine = EngineRegistry::find(engineId);
    if (!engine)
        //: %1 is the engine's id as the settings hold it.
        return tr("\u201c%1\u201d, an engine Quorvel does not know").arg(engineId);
    const QString program = engine->tool().rawValue();
    const std::optional<QString> path = locator.find(program);
    if (!path)
        //: %1 is the engine's name, such as OpenAI whisper; %2 its program, such as whisper.
        return tr("%1: %2 not found").arg(engine->name(), program);
    const std::optional<QString> version = ToolVersion::of(engine->tool(), locator);
    //: %1 is the engine's program, such as whisper-cli, whose version cannot be read.
    const QString unknownVersion = tr("%1 (version not known)").arg(program);
    // The program's name and version are the program's own words.
    const QString named = version ? QStringLiteral("%1 %2").arg(program, *version) : unknownVersion;
    if (locator.isBundled(program))
        //: %1 is the engine's name, %2 its program and version, %3 the program's path.
        return tr("%1: %2, %3, the one that comes with Quorvel").arg(engine->name(), named, *path);
    //: %1 is the engine's name, %2 its program and version, %3 the program's path.
    return tr("%1: %2, %3").arg(engine->name(), named, *path);
}

QStringList AboutDialog::toolLines(const ToolLocator &locator)
{
    QStringList lines;
    for (const Tool &tool : EngineTools::allCases()) {
        const std::optional<QString> path = locator.find(tool.rawValue());
        if (path)
            //: %1 is a program, such as ffmpeg; %2 where it was found.
            lines.append(tr("%1: %2").arg(tool.rawValue(), *path));
        else
            //: %1 is a program, such as ffmpeg.
            lines.append(tr("%1: not found").arg(tool.rawValue()));
    }
    return lines;
}
