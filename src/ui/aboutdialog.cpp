#include "ui/aboutdialog.h"

#include "engines/enginetools.h"
#include "tools/tool.h"
#include "tools/toollocator.h"
#include "ui/style.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

namespace {

constexpr int kSpacing = 12;

} // namespace

AboutDialog::AboutDialog(const ToolLocator &locator, QWidget *parent)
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

    auto *toolsTitle = new QLabel(QStringLiteral("Tools found"), this);
    QFont bold = toolsTitle->font();
    bold.setBold(true);
    toolsTitle->setFont(bold);
    layout->addWidget(toolsTitle);
    auto *tools = new QLabel(toolsText(locator), this);
    tools->setObjectName(QStringLiteral("tools"));
    tools->setTextFormat(Qt::PlainText);
    tools->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    tools->setAccessibleName(QStringLiteral("Tools found"));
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

QString AboutDialog::toolsText(const ToolLocator &locator)
{
    QStringList lines;
    for (const Tool &tool : EngineTools::allCases()) {
        const std::optional<QString> path = locator.find(tool.rawValue());
        lines.append(tool.rawValue() + QStringLiteral(": ") + path.value_or(QStringLiteral("not found")));
    }
    return lines.join(QLatin1Char('\n'));
}
