// SPDX-License-Identifier: MIT
#include "uifixture.h"

#include "job/job.h"
#include "settings/settings.h"

#include <QDesktopServices>
#include <QDir>
#include <QSettings>

namespace {

// Creates the folder as well as naming it, so the search path exists but holds no tools.
QString makeEmptyBin(const QTemporaryDir &dir)
{
    const QString bin = dir.filePath(QStringLiteral("bin"));
    QDir().mkpath(bin);
    return bin;
}

} // namespace

UrlRecorder::UrlRecorder(QObject *parent)
    : QObject(parent)
{
}

UrlRecorder::~UrlRecorder() = default;

void UrlRecorder::openUrl(const QUrl &url)
{
    opened.append(url);
}

// Members are built in declaration order: dir must exist before makeEmptyBin uses it, and locator
// before model takes its address.
UiFixture::UiFixture()
    : locator(QStringList{makeEmptyBin(dir)}, QProcessEnvironment())
    , model(&locator)
{
    QSettings::setDefaultFormat(QSettings::IniFormat);
    // Paths are redirected before registerDefaults runs, so that settings opened from there on use
    // the temporary folder.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.filePath(QStringLiteral("settings")));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.filePath(QStringLiteral("settings")));
    Settings::registerDefaults();
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &urls, "openUrl");
}

UiFixture::~UiFixture()
{
    // The handler refers to urls, which is destroyed after this body, so it is removed while still
    // valid.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

QString UiFixture::path(const QString &name) const
{
    return dir.filePath(name);
}

std::shared_ptr<Job> UiFixture::addFile(const QString &name)
{
    model.add(QList<QUrl>{QUrl::fromLocalFile(path(name))});
    // Taking the last job relies on add having appended one; last() must not be called on an empty
    // list.
    return model.jobs().last();
}

std::shared_ptr<Job> UiFixture::addLink(const QString &link)
{
    model.add(link);
    return model.jobs().last();
}
