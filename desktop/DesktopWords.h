// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words of what both programs share, shown in the error box.
#include <QString>

namespace mokupita {

struct DesktopWords {
    // A file that cannot be made (%1: its path), and one written only in part.
    static inline const QString kCannotCreateFile = QStringLiteral("ファイル %1 を作成できません");
    static inline const QString kWriteFailed = QStringLiteral("ストリームへの書き込みエラー");
};

}  // namespace mokupita
