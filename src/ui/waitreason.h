// SPDX-License-Identifier: MIT
#pragma once

#include "tools/tool.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

class AppModel;
class Job;

// What a job held back by missing tools tells the user, in its row and its detail.
class WaitReason final
{
    Q_DECLARE_TR_FUNCTIONS(WaitReason)

public:
    WaitReason() = delete;

    // "Waiting for whisper", "Waiting for whisper and ffmpeg", "Waiting for whisper, ffmpeg
    // and yt-dlp"; empty when nothing is missing.
    static QString label(const QList<Tool> &missing);
    // The label followed by where to get the tools ("— install it from Tools"); empty when
    // nothing is missing.
    static QString advice(const QList<Tool> &missing);
    // The job's line in the list and the detail: the wait label while the job waits for
    // tools, else its stage's label.
    static QString stageLabel(const AppModel &model, const Job &job);
};
