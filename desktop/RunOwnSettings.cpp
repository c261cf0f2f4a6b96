// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunOwnSettings.h"

#include <QDir>
#include <QSettings>

namespace mokupita {

namespace {

// A folder under a device file: none can be made there.
const char* const kNowhere = "/dev/null";

// The private folder's name pattern in the temporary folder. Qt gives no
// temporary folder when TMPDIR names one that does not exist; the folder is
// then looked for where none can be made, rather than at the root.
QString folderPattern()
{
    const QString temporary = QDir::tempPath();
    const QString base = temporary.isEmpty() ? QString::fromLatin1(kNowhere) : temporary;
    return base + QStringLiteral("/mokupita-XXXXXX");
}

void keepSettingsIn(const QString& user)
{
    // The system scope (/etc/xdg) is read behind the user's own file; here a
    // folder that stays empty.
    const QString system = user + QStringLiteral("/system");
    // On Linux the native format is the INI format; both are set, since Qt
    // falls back from one to the other.
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, user);
        QSettings::setPath(format, QSettings::SystemScope, system);
    }
}

}  // namespace

RunOwnSettings::RunOwnSettings() : m_folder(folderPattern())
{
    // Should no private folder be had, the settings go where no folder can
    // be made either: nothing is written or read at all.
    keepSettingsIn(m_folder.isValid() ? m_folder.path() : QString::fromLatin1(kNowhere));
}

RunOwnSettings::~RunOwnSettings()
{
    // Settings made after this (there are none in the program) must not make
    // the folder again once it is removed, nor reach the user's own.
    keepSettingsIn(QString::fromLatin1(kNowhere));
}

}  // namespace mokupita
