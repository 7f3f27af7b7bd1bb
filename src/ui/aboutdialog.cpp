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
    setWindowTitle(QStringLiteral("About Quorvel"));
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

    auto *summary = new QLabel(QStringLiteral("Turns the speech in video and audio into text."), this);
    Style::setTextColour(summary, Style::secondary(summary->palette()));
    layout->addWidget(summary);

    auto *licence = new QLabel(licenceText(), this);
    licence->setObjectName(QStringLiteral("licence"));
    layout->addWidget(licence);

    QFont bold = font();
    bold.setBold(true);
    auto *engineTitle = new QLabel(QStringLiteral("Engine in use"), this);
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
    auto *toolsTitle = new QLabel(QStringLiteral("&Tools found"), this);
    toolsTitle->setFont(bold);
    layout->addWidget(toolsTitle);
    auto *tools = new QListWidget(this);
    tools->setObjectName(QStringLiteral("tools"));
    tools->setAccessibleName(QStringLiteral("Tools found"));
    tools->addItems(toolLines(locator));
    tools->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    tools->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    toolsTitle->setBuddy(tools);
    layout->addWidget(tools);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setDefault(true);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("&Close"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

AboutDialog::~AboutDialog() = default;

QString AboutDialog::versionText()
{
    return QStringLiteral("Version ") + QStringLiteral(QUORVEL_VERSION);
}

QString AboutDialog::licenceText()
{
    return QStringLiteral("Free software under the MIT licence.");
}

QString AboutDialog::engineText(const QString &engineId, const ToolLocator &locator)
{
    const std::optional<Engine> engine = EngineRegistry::find(engineId);
    if (!engine)
        return QStringLiteral("\u201c%1\u201d, an engine Quorvel does not know").arg(engineId);
    const QString program = engine->tool().rawValue();
    const std::optional<QString> path = locator.find(program);
    if (!path)
        return QStringLiteral("%1: %2 not found").arg(engine->name(), program);
    const std::optional<QString> version = ToolVersion::of(engine->tool(), locator);
    const QString named = version ? QStringLiteral("%1 %2").arg(program, *version)
                                  : QStringLiteral("%1 (version not known)").arg(program);
    const QString origin = locator.isBundled(program) ? QStringLiteral(", the one that comes with Quorvel") : QString();
    return QStringLiteral("%1: %2, %3%4").arg(engine->name(), named, *path, origin);
}

QStringList AboutDialog::toolLines(const ToolLocator &locator)
{
    QStringList lines;
    for (const Tool &tool : EngineTools::allCases()) {
        const std::optional<QString> path = locator.find(tool.rawValue());
        lines.append(tool.rawValue() + QStringLiteral(": ") + path.value_or(QStringLiteral("not found")));
    }
    return lines;
}
