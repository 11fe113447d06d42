// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "loadtexts.h"

#include <QStringList>

#include <initializer_list>

using namespace Qt::Literals::StringLiterals;

namespace layout {
namespace {

// Supplies the long captions as ready strings. The two feature lists are joined anew with
// lineBreak on each call, while the native-script captions are built once and returned by
// reference. Those are spelled as code points, so the encoding of the source does not affect them.
constexpr QStringView lineBreak = u"\r\n";

// Every code point of the captions is a single UTF-16 code unit.
QString fromCodePoints(std::initializer_list<char16_t> codePoints)
{
    // The list has no terminating zero, so its length is passed along. A constant above 65535
    // would not compile in the braces.
    return QString::fromUtf16(codePoints.begin(), qsizetype(codePoints.size()));
}

} // namespace

QString mainInfoFeatureList()
{
    return QStringList{
        u"Corvanta v1"_s,
        u"Fast and stable component,"_s,
        u"New features like Drop Down mode,"_s,
        u"Picture effects,"_s,
        u"XP Themes autodetect,"_s,
        u"Support all Themes,"_s,
        u"Advanced ToolTips,"_s,
        u"Unicode,"_s,
        u"..."_s,
    }
        .join(lineBreak);
}

QString otherFeatureList()
{
    // A comma ends an entry, not the source line: the first two literals form one text, so ten
    // literals make eight lines.
    return QStringList{
        u"- Set BackColor and Text color for each button state "
        u"(normal/disabled/focus/mouse over)"_s,
        u"- Apply effect to caption like Shadow, engraved,..., for the events you want (on focus, "
        u"on mouse over,...)"_s,
        u"- Draw border, border size, color..."_s,
        u"- Adjust caption and picture position in pixel"_s,
        u"- Set on events if you want the caption and/or picture move"_s,
        u"- Stretch picture to fit button"_s,
        u"- Showfocus or not"_s,
        u"- and more..."_s,
    }
        .join(lineBreak);
}

const std::vector<UnicodeCaption> &unicodeCaptions()
{
    // The code points stand in reading order, also for Hebrew; showing it right to left is up to
    // the text drawing.
    static const std::vector<UnicodeCaption> captions = {
        {"cmdUnicode_Thai", fromCodePoints({3616, 3634, 3625, 3634, 3652, 3607, 3618})},
        {"cmdUnicode_Hebrew", fromCodePoints({1506, 1489, 1512, 1497, 1514})},
        {"cmdUnicode_Russian", fromCodePoints({1056, 1091, 1089, 1089, 1082, 1080, 1081})},
        {"cmdUnicode_Greek", fromCodePoints({917, 955, 955, 951, 957, 953, 954, 940})},
    };
    return captions;
}

} // namespace layout
