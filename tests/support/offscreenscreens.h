// SPDX-License-Identifier: MIT
#pragma once

#include <QSize>
#include <QTemporaryDir>

#include <initializer_list>
#include <utility>

// The screens of Qt's offscreen platform for a test program, side by side from the left, the
// first the primary one, each framing its windows as a desktop would. The platform reads them
// when the application object is made: call this before it, and keep `folder` (where the
// configuration is written) until the program ends. False when the file cannot be written.
bool useOffscreenScreens(std::initializer_list<std::pair<const char *, QSize>> screens, const QTemporaryDir &folder);
