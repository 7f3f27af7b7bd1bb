// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Where the test suite's own files live, wherever the build directory is.
namespace TestPaths {

// The tests/ folder of the source tree.
QString testsDir();

// A stand-in program under tests/standins/, e.g. standIn("whisper").
QString standIn(const QString &name);

// The project's shared folder beside the clone (../shared: engine facts, tools, third-party
// sources); it may be absent.
QString sharedDir();

} // namespace TestPaths
