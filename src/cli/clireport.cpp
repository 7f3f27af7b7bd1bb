// SPDX-License-Identifier: MIT
#include "cli/clireport.h"

#include "base/displaytext.h"
#include "job/job.h"

#include <QUrl>

#include <algorithm>
#include <cmath>

namespace {

const QString kSeparator = QStringLiteral(" \u2014 ");
constexpr double kPercent = 100.0;

// Titles, file names, messages and tool lines come from outside; none may act on the terminal.
QString shown(QStringView text)
{
    return DisplayText::forTerminal(text);
}

} // namespace

QString CliReport::progressLine(const Job &job)
{
    QString line = shown(job.title()) + kSeparator + shown(job.stage().label());
    // Clamped before the conversion: a fraction out of range would not fit an int.
    if (const std::optional<double> progress = job.progress();
        progress && std::isfinite(*progress) && job.stage().isActive())
        //: A running job's progress on the terminal's line: %1 is a whole percentage.
        line += u' ' + tr("%1%").arg(static_cast<int>(std::floor(std::clamp(*progress, 0.0, 1.0) * kPercent)));
    if (const std::optional<QString> language = job.detectedLanguage())
        //: The language the engine detected in the speech: %1 is its name or code.
        line += kSeparator + tr("language: %1").arg(shown(*language));
    return line;
}

QString CliReport::stageLine(const Job &job)
{
    return shown(job.title()) + QStringLiteral(": ") + shown(job.stage().label());
}

QStringList CliReport::resultLines(const Job &job)
{
    QStringList lines;
    for (const OutputFile &output : job.outputs())
        lines.append(shown(job.title()) + QStringLiteral(": ") + shown(output.file.toLocalFile()));
    return lines;
}

QString CliReport::logLine(const Job &job, QStringView line)
{
    return QLatin1Char('[') + shown(job.title()) + QStringLiteral("] ") + shown(line);
}

QString CliReport::failureLine(const Job &job)
{
    return shown(job.title()) + QStringLiteral(": ") + shown(job.stage().message());
}

QString CliReport::fitted(const QString &line, int columns)
{
    // With 79 columns, a line of 85 keeps its first 79 and one of 79 is returned whole.
    if (columns <= 0 || line.size() <= columns)
        return line;
    return line.first(columns);
}
