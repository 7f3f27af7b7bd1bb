#pragma once

class QUrl;

// Creates the folder with any missing parents (a failure is ignored) and asks the desktop to
// show it in the file manager, whether or not the creation worked.
void openFolder(const QUrl &url);
