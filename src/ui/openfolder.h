// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class Job;
class QDBusConnection;
class QUrl;

// Creates the folder with any missing parents (a failure is ignored) and asks the desktop to
// show it in the file manager, whether or not the creation worked.
void openFolder(const QUrl &url);

// The words for showing a file in the file manager: "Show in Finder" on macOS, "Show in
// Folder" elsewhere, in the user's language.
QString showInFolderText();
// The same words as a menu item, with its access key ("&Show in Folder").
QString showInFolderItem();

// Asks the file manager to open the folder of the local `file` with the file highlighted,
// through the freedesktop org.freedesktop.FileManager1.ShowItems call on the session bus. When
// no file manager answers (no bus, no such service, an error reply or no reply in time), opens
// the folder instead with openFolder. Returns at once; the fallback may run later. On macOS it
// opens the folder.
void showInFolder(const QUrl &file);
// The same on `bus` rather than the session bus; a bus that is not connected opens the folder
// at once.
void showInFolder(const QUrl &file, const QDBusConnection &bus);

// Opens the job's TXT in the desktop's default program for text (an editor). Does nothing for
// a job without one.
void openTranscript(const Job &job);

// Shows a job's output in the file manager: its transcript highlighted, else its MP3, SRT or
// VTT, else its output folder alone. Does nothing for a job without an output folder.
void showJobInFolder(const Job &job);
