// SPDX-License-Identifier: GPL-3.0-or-later
#include "KnownRun.h"

#include <QtGlobal>

namespace mokupita {

TimeOfDay timeDrawing(const std::vector<ShownDivision>& problems)
{
    TimeOfDay now;
    Drill drill([&now] { return now; });
    for (int ms = 0; ms < 24 * 60 * 60 * 1000; ++ms) {
        now = {ms / 3600000, ms / 60000 % 60, ms / 1000 % 60, ms % 1000};
        drill.reset();
        drill.reseed();
        bool all = true;
        for (const ShownDivision& wanted : problems) {
            const auto drawn = drill.drawNext();
            if (drawn->dividend != wanted.dividend || drawn->divisor != wanted.divisor) {
                all = false;
                break;
            }
        }
        if (all)
            return now;
    }
    qFatal("no time of day draws these problems");
}

Clock stoppedClock(TimeOfDay time)
{
    return [time] { return time; };
}

Drill playTwoAnswers()
{
    static const TimeOfDay kStart = timeDrawing(kTwoAnswerProblems);
    Drill drill(stoppedClock(kStart));
    drill.reseed();
    drill.drawNext();
    if (drill.checkAnswer("4", "3").kind == CheckOutcome::Kind::Right)
        drill.countRightAnswer();
    drill.drawNext();
    if (drill.checkAnswer("4", "2").kind == CheckOutcome::Kind::Right)
        drill.countRightAnswer();
    drill.drawNext();
    return drill;
}

QByteArray twoAnswersFileBytes()
{
    // "もんだい数：2 せいかい数：1" / "1","○","23÷5=4 あまり 3" / "2","×","17÷3=4 あまり 2"
    const auto cp932 = [](const char* hex) { return QByteArray::fromHex(hex); };
    return "\"" + cp932("82e082f182be82a290948146") + "2" + cp932("2082b982a282a982a290948146") + "1\"\r\n"
           + "\"1\",\"" + cp932("819b") + "\",\"23" + cp932("8180") + "5=4 " + cp932("82a082dc82e8") + " 3\"\r\n"
           + "\"2\",\"" + cp932("817e") + "\",\"17" + cp932("8180") + "3=4 " + cp932("82a082dc82e8") + " 2\"\r\n";
}

QStringList twoAnswersReport(const QString& name)
{
    return {
        QStringLiteral("    あまりのある わりざん の れんしゅう　[") + name + QStringLiteral(" ]"),
        QString(),
        QStringLiteral("       もんだい数：2   せいかい数： 1   せいとう率：50.0 %"),
        QString(),
        QStringLiteral("[○]( 1)23 ÷  5 =  4 あまり [ 3]     ( 1)23 ÷  5 = [        ] あまり [        ]"),
        QStringLiteral("[×]( 2)17 ÷  3 =  4 あまり [ 2]     ( 2)17 ÷  3 = [        ] あまり [        ]"),
    };
}

}  // namespace mokupita
