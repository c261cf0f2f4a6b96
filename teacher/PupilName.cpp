// SPDX-License-Identifier: GPL-3.0-or-later
#include "PupilName.h"

#include <QChar>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>

namespace mokupita {

namespace {

// One addition at the end of a name, as a whole tail of the name after NFKC
// and case folding (so "（２）" is "(2)", "Ｃｏｐｙ" is "copy" and a full-width
// space is a space). The separators a pupil puts before a number or between
// the parts of a date: "_", ".", a space and the hyphens an input method
// gives for "-" (U+2010, U+2011, U+2013 and the minus U+2212; the full-width
// hyphen-minus is "-" after NFKC). "ー", the long vowel mark, is a letter of
// names (ルーシー) and no separator. One pattern a thread: the class reads
// its folder off the window's thread.
const QRegularExpression& additionPattern()
{
    static thread_local const QRegularExpression kPattern = [] {
        const QString hyphen = QStringLiteral("\\-\\x{2010}\\x{2011}\\x{2013}\\x{2212}");
        const QString separator = QStringLiteral("[ _.%1]").arg(hyphen);
        const QStringList additions{
            // a number, or a date: year-month(-day) or month-day
            QStringLiteral("%1*(?:[0-9]{4}%1[0-9]{1,2}(?:%1[0-9]{1,2})?|[0-9]{1,2}%1[0-9]{1,2}|[0-9]+)")
                .arg(separator),
            // a number or a copy mark in parentheses: the second file of a
            // name (Windows, GNOME Files, KDE, ChromeOS) and GNOME Files'
            // copies
            QStringLiteral(" *\\( *(?:[0-9]+|コピー|copy|(?:コピー|copy) *[0-9]+|別のコピー|another copy"
                           "|[0-9]+ *(?:st|nd|rd|th) copy|[0-9]+ *番目のコピー) *\\)"),
            // Windows' copy: " - コピー", " - Copy"
            QStringLiteral(" *[%1] *(?:コピー|copy)").arg(hyphen),
            // the Mac's copy: " のコピー", " copy"
            QStringLiteral(" *のコピー"),
            QStringLiteral(" +copy"),
        };
        return QRegularExpression(QRegularExpression::anchoredPattern(additions.join(u'|')));
    }();
    return kPattern;
}

QString folded(QStringView text)
{
    return text.toString().normalized(QString::NormalizationForm_KC).toCaseFolded();
}

bool isSeparator(QChar c)
{
    switch (c.unicode()) {
    case u'_':
    case u'-':
    case u'.':
    case 0x2010:
    case 0x2011:
    case 0x2013:
    case 0x2212:
    case 0xff0d:  // －
    case 0xff0e:  // ．
    case 0xff3f:  // ＿
        return true;
    default:
        return c.isSpace();
    }
}

QStringView withoutTrailingSeparators(QStringView text)
{
    while (!text.isEmpty() && isSeparator(text.back()))
        text.chop(1);
    return text;
}

// Where the longest addition at the end of `name` begins, or -1 for none.
qsizetype additionStart(QStringView name)
{
    if (name.isEmpty())
        return -1;
    // Every addition ends in a digit, ")", "ー" (コピー) or "y" (copy): most
    // names end otherwise and are done here.
    const qsizetype lastStart = name.size() >= 2 && name.back().isLowSurrogate() ? name.size() - 2 : name.size() - 1;
    const QString last = folded(name.sliced(lastStart));
    if (last.isEmpty())
        return -1;
    const QChar end = last.back();
    if (!end.isDigit() && end != u')' && end != u'ー' && end != u'y')
        return -1;
    const QRegularExpression& pattern = additionPattern();
    for (qsizetype start = 0; start < name.size(); ++start) {
        // A tail begins at a whole character: not within a surrogate pair,
        // not on a mark that belongs to the character before it.
        const QChar first = name[start];
        if (first.isLowSurrogate() || first.isMark())
            continue;
        if (pattern.match(folded(name.sliced(start))).hasMatch())
            return start;
    }
    return -1;
}

QString withoutAdditions(QStringView name)
{
    QStringView stem = name.trimmed();
    for (;;) {
        const qsizetype start = additionStart(stem);
        if (start < 0)
            break;
        const QStringView rest = withoutTrailingSeparators(stem.first(start));
        if (rest.isEmpty())
            break;  // the addition is all the name there is: it is the name
        stem = rest;
    }
    return stem.toString();
}

}  // namespace

QString pupilOfRun(QStringView shownName)
{
    const qsizetype slash = shownName.indexOf(u'/');
    const QStringView name = slash >= 0 ? shownName.first(slash) : shownName;
    if (name.trimmed().isEmpty())
        return shownName.trimmed().toString();
    return withoutAdditions(name);
}

QString pupilKey(QStringView pupil)
{
    return folded(pupil).simplified();
}

QString shownPupilName(const QStringList& forms)
{
    QHash<QString, int> runs;
    for (const QString& form : forms)
        ++runs[form];
    QString shown;
    int most = 0;
    for (auto it = runs.cbegin(); it != runs.cend(); ++it) {
        if (it.value() > most || (it.value() == most && it.key() < shown)) {
            shown = it.key();
            most = it.value();
        }
    }
    return shown;
}

}  // namespace mokupita
