// SPDX-License-Identifier: MIT
#include "settings/applicationnames.h"

#include <QCoreApplication>
#include <QString>

// Sets the process-wide names from which a default-constructed QSettings derives its store.
void ApplicationNames::apply()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Quorvel"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("quorvel.github.io"));
    QCoreApplication::setApplicationName(QStringLiteral("Quorvel"));
    // The version plays no part in where the store lies, so an upgrade keeps the settings.
    QCoreApplication::setApplicationVersion(QStringLiteral(QUORVEL_VERSION));
}
