#include "fonts.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace app {
namespace {

struct LayoutFace
{
    const char *family;
    QStringList files;       // in fonts-wine's folder
    QStringList substitutes; // when neither the system nor fonts-wine has the face
};

const QString wineFonts = QStringLiteral("/usr/share/wine/fonts/");

} // namespace

void installLayoutFonts()
{
    const LayoutFace faces[] = {
        // fonts-wine's bold Tahoma is a wide face of regular stroke; the regular face with
        // the rasteriser's emboldening looks far more like the real bold.
        {"Tahoma", {"tahoma.ttf"}, {"DejaVu Sans", "Noto Sans"}},
        {"MS Sans Serif", {"ms_sans_serif.ttf"}, {"Tahoma", "DejaVu Sans", "Noto Sans"}},
        {"Fixedsys", {"fixedsys.ttf"}, {"DejaVu Sans Mono", "Noto Sans Mono"}},
    };
    // Look the faces up in the family list: QFontDatabase::hasFamily() has fontconfig
    // resolve an alias on every call, which costs more than building the whole window.
    const QStringList installed = QFontDatabase::families();
    for (const auto &face : faces) {
        const QString family = QString::fromLatin1(face.family);
        if (installed.contains(family, Qt::CaseInsensitive))
            continue;
        bool added = false;
        for (const QString &file : face.files) {
            if (!QFile::exists(wineFonts + file))
                continue;
            const int id = QFontDatabase::addApplicationFont(wineFonts + file);
            added = added || QFontDatabase::applicationFontFamilies(id).contains(
                                 family, Qt::CaseInsensitive);
        }
        if (!added)
            QFont::insertSubstitutions(family, face.substitutes);
    }
}

} // namespace app
