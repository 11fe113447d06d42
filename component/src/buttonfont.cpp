// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include <corvanta/buttonfont.h>

#include <QFontDatabase>
#include <QList>
#include <QStringList>

#include <optional>
#include <utility>

namespace corvanta {
namespace {

QFontDatabase::WritingSystem writingSystemOf(int charset)
{
    switch (charset) {
    case 161:
        return QFontDatabase::Greek;
    case 177:
        return QFontDatabase::Hebrew;
    case 204:
        return QFontDatabase::Cyrillic;
    case 222:
        return QFontDatabase::Thai;
    default:
        return QFontDatabase::Latin;
    }
}

} // namespace

QFont toQFont(const FontSpec &fontSpec)
{
    // A window's buttons mostly share one font: they share one QFont too, made once. Only a
    // Latin font is kept, as the fallbacks of another script depend on the fonts installed.
    thread_local std::optional<std::pair<FontSpec, QFont>> last;
    if (last && last->first == fontSpec)
        return last->second;

    QFont font(fontSpec.name);
    // Points at 96 dpi, as the layout was measured: 8.25 pt is an 11 px em.
    font.setPixelSize(qMax(1, qRound(fontSpec.size * 96.0 / 72.0)));
    font.setWeight(QFont::Weight(qBound(1, fontSpec.weight, 1000)));
    font.setItalic(fontSpec.italic);
    font.setUnderline(fontSpec.underline);
    font.setStrikeOut(fontSpec.strikethrough);
    // Bitmap-era faces have no hinting worth keeping at these sizes; full hinting keeps the
    // outlines on whole pixels, as the original metrics assume.
    font.setHintingPreference(QFont::PreferFullHinting);

    const auto system = writingSystemOf(fontSpec.charset);
    if (system != QFontDatabase::Latin &&
        !QFontDatabase::writingSystems(fontSpec.name).contains(system)) {
        // The face lacks the script: keep its metrics for Latin text and let a face that has
        // the script supply the glyphs.
        const auto families = QFontDatabase::families(system);
        if (!families.isEmpty()) {
            QStringList fallbacks{fontSpec.name};
            for (const QString &preferred :
                 {QStringLiteral("Loma"), QStringLiteral("Garuda"), QStringLiteral("Noto Sans"),
                  QStringLiteral("DejaVu Sans")}) {
                if (families.contains(preferred))
                    fallbacks << preferred;
            }
            font.setFamilies(fallbacks);
        }
    }
    if (system == QFontDatabase::Latin)
        last.emplace(fontSpec, font);
    return font;
}

} // namespace corvanta
