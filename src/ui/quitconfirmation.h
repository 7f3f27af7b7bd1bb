// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QString>

class AppModel;
class QWidget;

// The question asked before quitting would cancel the running job or drop waiting ones.
class QuitConfirmation final
{
    Q_DECLARE_TR_FUNCTIONS(QuitConfirmation)

public:
    QuitConfirmation() = delete;

    // The sentence that says what quitting now loses: "The running job will be cancelled and
    // 3 waiting job(s) dropped." (the plural form the language's translation gives), adapted
    // when nothing runs; empty when nothing runs or waits (quitting loses nothing).
    static QString message(int running, int waiting);
    // The same for the jobs of `model`: its active jobs and its queued ones.
    static QString message(const AppModel &model);

    // Asks "Quit Quorvel?" with `message`, modal over `parent`, with "Quit" (object name
    // "quit") and "Cancel"; Return and Escape mean Cancel. True when the user chose "Quit".
    static bool ask(QWidget *parent, const QString &message);
};
