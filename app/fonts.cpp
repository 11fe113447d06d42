// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "fonts.h"

#include "emboldenedadvance.h"
#include "facemetrics.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>

#include <cstdio>

namespace app {
namespace {

struct LayoutFace
{
    const char *family;
    const char *file;        // in fonts-wine's folder
    QStringList substitutes; // when neither the system nor fonts-wine has the face
};

// Faces and scripts that the look needs besides the layout's own faces, and their packages.
struct Requirement
{
    const char *what;
    const char *package;
    bool (*present)();
};

bool hasFamily(const QStringList &installed, const char *family)
{
    return installed.contains(QString::fromLatin1(family), Qt::CaseInsensitive);
}

bool hasScript(QFontDatabase::WritingSystem script)
{
    return !QFontDatabase::families(script).isEmpty();
}

const Requirement requirements[] = {
    {"the font Noto Sans Mono (Fixedsys at high pixel ratios)", "fonts-noto-mono",
     [] { return hasFamily(QFontDatabase::families(), "Noto Sans Mono"); }},
    {"a font for Thai script", "fonts-thai-tlwg", [] { return hasScript(QFontDatabase::Thai); }},
    {"a font for Hebrew script", "fonts-noto-core",
     [] { return hasScript(QFontDatabase::Hebrew); }},
};

bool isSmoothlyScalable(const QFont &font)
{
    // The database answers slowly, and a window holds few faces.
    static QHash<QString, bool> known;
    const QFontInfo info(font);
    const QString face = info.family() + u'/' + info.styleName();
    auto it = known.constFind(face);
    if (it == known.constEnd())
        it = known.insert(face, QFontDatabase::isSmoothlyScalable(info.family(), info.styleName()));
    return *it;
}

// A scalable face of the same build for a bitmap one.
QFont scalableSubstitute(const QFont &font)
{
    QFont substitute = font;
    if (QFontInfo(font).fixedPitch()) {
        // Fixedsys: heavy strokes on 8 px cells; a 13 px em gives its capitals' height.
        substitute.setFamilies({QStringLiteral("Noto Sans Mono")});
        substitute.setPixelSize(emPixels(font) + 1);
        substitute.setWeight(QFont::Bold);
    } else {
        substitute.setFamilies(QStringList{QStringLiteral("Tahoma")} + font.families().mid(1));
    }
    return substitute;
}

QFont computeDrawingFont(const QFont &font, qreal devicePixelRatio)
{
    const bool substituted = devicePixelRatio >= 1.5 && !isSmoothlyScalable(font);
    QFont drawn = substituted ? scalableSubstitute(font) : font;
    // Hinting a logical pixel's outline helps nothing at these ratios, and under full hinting
    // Qt has drawn fonts-wine's emboldened Tahoma without its emboldening.
    if (devicePixelRatio >= 1.5)
        drawn.setHintingPreference(QFont::PreferNoHinting);
    const auto figures = namedFaceFigures(font.families().value(0, font.family()));
    // Only an outline face is respaced. Above 1.5 the face drawn is one; below, a bitmap face
    // tells itself by answering with its strike's size instead of the one asked (asking the
    // font database costs more than laying out the window).
    const bool outline = devicePixelRatio >= 1.5 || QFontInfo(drawn).pixelSize() == emPixels(drawn);
    if (!figures || !outline)
        return drawn;
    // fonts-wine's Tahoma has no bold of Tahoma's build: its bold is the regular emboldened,
    // and takes the regular's correction. A real bold face keeps its own advances: no
    // average of it is at hand.
    qreal natural = 0;
    if (font.bold()) {
        const QFontInfo face(drawn);
        if (face.styleName() != QLatin1String("Regular"))
            return drawn;
        // Nothing draws the regular face at this size: its average is taken from the figures
        // known, where the emboldened face measures as it did when they were taken.
        const auto known =
            knownRegularAdvance(face.family(), emPixels(drawn), drawn.hintingPreference(),
                                averageAdvance(drawn, figures->average));
        if (known) {
            natural = *known;
        } else {
            QFont regular = drawn;
            regular.setWeight(QFont::Normal);
            natural = averageAdvance(regular, figures->average);
        }
    } else {
        natural = averageAdvance(drawn, figures->average);
    }
    // Widen or narrow the spacing, not the glyphs: the face's own font engine serves, and the
    // glyphs keep their shapes and stems on whole pixels.
    const qreal target = figures->averageAdvance * emPixels(font);
    if (natural > 0 && qAbs(natural - target) >= target * 0.01)
        drawn.setLetterSpacing(QFont::AbsoluteSpacing, target - natural);
    return drawn;
}

} // namespace

QStringList installLayoutFonts(const QString &wineFolder)
{
    const LayoutFace faces[] = {
        // fonts-wine's bold Tahoma is a wide face of regular stroke; the regular face with
        // the rasteriser's emboldening looks far more like the real bold.
        {"Tahoma", "tahoma.ttf", {"DejaVu Sans", "Noto Sans"}},
        {"MS Sans Serif", "ms_sans_serif.ttf", {"Tahoma", "DejaVu Sans", "Noto Sans"}},
        {"Fixedsys", "fixedsys.ttf", {"Noto Sans Mono", "DejaVu Sans Mono"}},
    };
    QStringList missing;
    // Look the faces up in the family list: QFontDatabase::hasFamily() has fontconfig
    // resolve an alias on every call, which costs more than building the whole window.
    const QStringList installed = QFontDatabase::families();
    for (const auto &face : faces) {
        const QString family = QString::fromLatin1(face.family);
        if (installed.contains(family, Qt::CaseInsensitive))
            continue;
        const QString file = wineFolder + QLatin1String(face.file);
        bool added = false;
        if (QFile::exists(file)) {
            const int id = QFontDatabase::addApplicationFont(file);
            added =
                QFontDatabase::applicationFontFamilies(id).contains(family, Qt::CaseInsensitive);
        }
        if (!added) {
            QFont::insertSubstitutions(family, face.substitutes);
            QFont probe(family);
            missing << QStringLiteral("the font %1 is missing (drawn in %2 instead); install the "
                                      "Debian package fonts-wine")
                           .arg(family, QFontInfo(probe).family());
        }
    }
    for (const Requirement &r : requirements) {
        if (!r.present())
            missing << QStringLiteral("%1 is missing; install the Debian package %2")
                           .arg(QLatin1String(r.what), QLatin1String(r.package));
    }
    static bool reported = false;
    if (!reported) {
        reported = true;
        const QByteArray program = QCoreApplication::applicationName().toLocal8Bit();
        for (const QString &line : missing)
            std::fprintf(stderr, "%s: %s\n", program.constData(), qPrintable(line));
    }
    return missing;
}

QFont drawingFont(const QFont &font, qreal devicePixelRatio)
{
    static QHash<QString, QFont> known;
    const QString key = font.key() + (devicePixelRatio >= 1.5 ? u'H' : u'L');
    auto it = known.constFind(key);
    if (it == known.constEnd())
        it = known.insert(key, computeDrawingFont(font, devicePixelRatio));
    return *it;
}

} // namespace app
