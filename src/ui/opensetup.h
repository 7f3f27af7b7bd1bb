// SPDX-License-Identifier: MIT
#pragma once

class AppModel;

// Checks the tools again and asks for the setup sheet, whether or not something is missing:
// what "Tools" in the toolbar and the menu, and a waiting job's "Open Tools…", do.
void openSetup(AppModel &model);
