// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "letterglyphs.h"

#include "recentring.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QRawFont>

#include <hb-ot.h>
#include <hb.h>

#include <array>
#include <cmath>
#include <memory>

namespace corvanta {
namespace {

// Below the combining marks and spacing modifiers, a character is one letter.
constexpr char16_t lettersEnd = 0x180;

// What HarfBuzz applies to a Latin run unasked, either direction.
constexpr hb_tag_t defaultFeatures[] = {
    HB_TAG('r', 'v', 'r', 'n'), HB_TAG('l', 't', 'r', 'a'), HB_TAG('l', 't', 'r', 'm'),
    HB_TAG('r', 't', 'l', 'a'), HB_TAG('r', 't', 'l', 'm'), HB_TAG('a', 'b', 'v', 'm'),
    HB_TAG('b', 'l', 'w', 'm'), HB_TAG('c', 'c', 'm', 'p'), HB_TAG('l', 'o', 'c', 'l'),
    HB_TAG('m', 'a', 'r', 'k'), HB_TAG('m', 'k', 'm', 'k'), HB_TAG('r', 'l', 'i', 'g'),
    HB_TAG('c', 'a', 'l', 't'), HB_TAG('c', 'l', 'i', 'g'), HB_TAG('c', 'u', 'r', 's'),
    HB_TAG('d', 'i', 's', 't'), HB_TAG('k', 'e', 'r', 'n'), HB_TAG('l', 'i', 'g', 'a'),
    HB_TAG('r', 'c', 'l', 't'), HB_TAG('r', 'a', 'n', 'd'), HB_TAG_NONE};

// Looking through more lookups than this costs more at a face's first caption than the
// faces that have them would save: such a face kerns or joins most of its letters anyway.
constexpr unsigned maxLookups = 16;

struct FaceDeleter
{
    void operator()(hb_face_t *face) const { hb_face_destroy(face); }
};
struct SetDeleter
{
    void operator()(hb_set_t *set) const { hb_set_destroy(set); }
};
using HbFace = std::unique_ptr<hb_face_t, FaceDeleter>;
using HbSet = std::unique_ptr<hb_set_t, SetDeleter>;

HbSet newSet()
{
    return HbSet(hb_set_create());
}

hb_blob_t *tableOf(hb_face_t *, hb_tag_t tag, void *rawFont)
{
    const char name[] = {char(tag >> 24), char(tag >> 16), char(tag >> 8), char(tag), 0};
    auto *data = new QByteArray(static_cast<const QRawFont *>(rawFont)->fontTable(name));
    return hb_blob_create(data->constData(), uint(data->size()), HB_MEMORY_MODE_READONLY, data,
                          [](void *table) { delete static_cast<QByteArray *>(table); });
}

quint16 word(const QByteArray &table, qsizetype at)
{
    if (at < 0 || at + 2 > table.size())
        return 0;
    return quint16(uchar(table.at(at)) << 8 | uchar(table.at(at + 1)));
}

// A lookup's type as its table gives it, an extension's as the subtable it wraps; 0 where the
// table does not say.
int lookupType(const QByteArray &table, unsigned index, int extensionType)
{
    const qsizetype list = word(table, 8);
    if (list == 0 || index >= word(table, list))
        return 0;
    const qsizetype lookup = list + word(table, list + 2 + 2 * qsizetype(index));
    const int type = word(table, lookup);
    if (type != extensionType)
        return type;
    if (word(table, lookup + 4) == 0)
        return 0;
    const qsizetype subtable = lookup + word(table, lookup + 6);
    return word(table, subtable) == 1 ? word(table, subtable + 2) : 0;
}

HbSet defaultLookups(hb_face_t *face, hb_tag_t table)
{
    HbSet lookups = newSet();
    hb_ot_layout_collect_lookups(face, table, nullptr, nullptr, defaultFeatures, lookups.get());
    return lookups;
}

// Whether a language of the table requires a feature, which shaping applies whatever its tag.
bool requiresFeature(hb_face_t *face, hb_tag_t table)
{
    const unsigned scripts = hb_ot_layout_table_get_script_tags(face, table, 0, nullptr, nullptr);
    for (unsigned script = 0; script < scripts; ++script) {
        const unsigned languages =
            hb_ot_layout_script_get_language_tags(face, table, script, 0, nullptr, nullptr);
        unsigned feature = HB_OT_LAYOUT_NO_FEATURE_INDEX;
        if (hb_ot_layout_language_get_required_feature_index(
                face, table, script, HB_OT_LAYOUT_DEFAULT_LANGUAGE_INDEX, &feature))
            return true;
        for (unsigned language = 0; language < languages; ++language) {
            if (hb_ot_layout_language_get_required_feature_index(face, table, script, language,
                                                                 &feature))
                return true;
        }
    }
    return false;
}

struct Letter
{
    bool known = false;
    bool alone = false;  // drawn by its own glyph wherever it stands
    bool paired = false; // a ligature may take it with the letter beside it
    LetterGlyph glyph;
};

// What a face's tables may do to the letters of a Latin run, and its letters as met. Only a
// face found simple keeps what it was found from.
struct LetterFace
{
    QFont font;
    QRawFont raw; // before hb, which reads its tables as long as it lives
    HbFace hb;
    HbSet changed; // glyphs a lookup may replace by themselves
    HbSet paired;  // glyphs a ligature may join with a neighbour
    std::unique_ptr<std::array<Letter, lettersEnd>> letters; // none: not simple
};

// Whether the face has no kerning or positioning at all and few substitutions; if so, what
// they may change.
void analyse(LetterFace &face)
{
    const QFont &font = face.font;
    const bool spaced =
        font.letterSpacing() != 0 &&
        !(font.letterSpacingType() == QFont::PercentageSpacing && font.letterSpacing() == 100);
    if (!face.raw.isValid() || spaced || font.wordSpacing() != 0 ||
        font.capitalization() != QFont::MixedCase)
        return;
    // Old-style and AAT kerning and shaping, which HarfBuzz also applies.
    for (const char *table : {"kern", "kerx", "morx", "mort"}) {
        if (!face.raw.fontTable(table).isEmpty())
            return;
    }
    HbFace hb(hb_face_create_for_tables(tableOf, &face.raw, nullptr));
    if (!hb_set_is_empty(defaultLookups(hb.get(), HB_OT_TAG_GPOS).get()) ||
        requiresFeature(hb.get(), HB_OT_TAG_GSUB) || requiresFeature(hb.get(), HB_OT_TAG_GPOS))
        return;
    const HbSet lookups = defaultLookups(hb.get(), HB_OT_TAG_GSUB);
    if (hb_set_get_population(lookups.get()) > maxLookups)
        return;
    HbSet changed = newSet(), paired = newSet();
    const QByteArray gsub = face.raw.fontTable("GSUB");
    constexpr int ligature = 4, extension = 7;
    hb_codepoint_t lookup = HB_SET_VALUE_INVALID;
    while (hb_set_next(lookups.get(), &lookup)) {
        const HbSet input = newSet();
        hb_ot_layout_lookup_collect_glyphs(hb.get(), HB_OT_TAG_GSUB, lookup, nullptr, input.get(),
                                           nullptr, nullptr);
        if (lookupType(gsub, lookup, extension) != ligature) {
            hb_set_union(changed.get(), input.get());
            continue;
        }
        // A ligature needs the glyphs it joins side by side, unless it is of one glyph.
        hb_set_union(paired.get(), input.get());
        hb_codepoint_t glyph = HB_SET_VALUE_INVALID;
        while (hb_set_next(input.get(), &glyph)) {
            if (hb_ot_layout_lookup_would_substitute(hb.get(), lookup, &glyph, 1, false))
                hb_set_add(changed.get(), glyph);
        }
    }
    face.hb = std::move(hb);
    face.changed = std::move(changed);
    face.paired = std::move(paired);
    face.letters = std::make_unique<std::array<Letter, lettersEnd>>();
}

const Letter &letterOf(LetterFace &face, char16_t c)
{
    Letter &letter = (*face.letters)[c];
    if (letter.known)
        return letter;
    letter.known = true;
    letter.glyph = letterGlyph(face.raw, QChar(c));
    const quint32 glyph = letter.glyph.glyph;
    if (glyph == 0)
        return letter;
    // A mark or a ligature's glyph may be skipped by a lookup, which then joins the letters
    // either side of it. Qt's layout rounds the advances of a face that is not placed in
    // fractions of a pixel; a whole one stays as it is.
    const hb_ot_layout_glyph_class_t kind = hb_ot_layout_get_glyph_class(face.hb.get(), glyph);
    const QPointF advance = letter.glyph.advance;
    letter.alone = !hb_set_has(face.changed.get(), glyph) &&
                   (kind == HB_OT_LAYOUT_GLYPH_CLASS_UNCLASSIFIED ||
                    kind == HB_OT_LAYOUT_GLYPH_CLASS_BASE_GLYPH) &&
                   advance.y() == 0 && advance.x() == std::floor(advance.x());
    letter.paired = hb_set_has(face.paired.get(), glyph);
    return letter;
}

// The last few faces asked for: a window's captions share one or two.
class LetterFaces
{
public:
    LetterFace &of(const QFont &font)
    {
        if (auto *known =
                m_faces.find([&](const auto &face) { return face && face->font == font; }))
            return **known;
        auto &face = m_faces.next();
        face = std::make_unique<LetterFace>();
        face->font = font;
        face->raw = QRawFont::fromFont(font);
        analyse(*face);
        return *face;
    }

    // The raw fonts hold font engines, which go with the application.
    void clear() { m_faces.clear(); }

private:
    RecentRing<std::unique_ptr<LetterFace>, 4> m_faces;
};

LetterFaces &letterFaces()
{
    static LetterFaces *faces = [] {
        auto *made = new LetterFaces;
        qAddPostRoutine([] { letterFaces().clear(); });
        return made;
    }();
    return *faces;
}

bool isLatinLetter(char16_t c)
{
    // Controls and the soft hyphen are Qt's to lay out, not a glyph's.
    return c >= 0x20 && c < lettersEnd && !(c >= 0x7f && c < 0xa0) && c != 0xad;
}

} // namespace

LetterGlyph letterGlyph(const QRawFont &face, QChar letter)
{
    const QList<quint32> glyphs = face.glyphIndexesForString(QString(letter));
    LetterGlyph found;
    found.glyph = glyphs.size() == 1 ? glyphs.front() : 0;
    found.advance = face.advancesForGlyphIndexes(QList<quint32>{found.glyph}).value(0);
    found.box = face.boundingRect(found.glyph);
    return found;
}

namespace {

// The face of a run whose letters may each be its own glyph; nullptr where they may not.
LetterFace *simpleFace(QStringView text, const QFont &font)
{
    // Whether a line's trailing blanks have glyphs depends on where the line ends.
    if (text.isEmpty() || text.back().isSpace())
        return nullptr;
    for (const QChar c : text) {
        if (!isLatinLetter(c.unicode()))
            return nullptr;
    }
    LetterFace &face = letterFaces().of(font);
    return face.letters ? &face : nullptr;
}

// Calls each(letter, x) for the run's letters in turn, x the pen's position before each;
// false, part way through, at a letter that is not drawn by its own glyph there.
template <typename Each> bool eachLetter(LetterFace &face, QStringView text, Each each)
{
    qreal x = 0;
    bool afterPaired = false;
    for (const QChar c : text) {
        const Letter &letter = letterOf(face, c.unicode());
        if (!letter.alone || (letter.paired && afterPaired))
            return false;
        afterPaired = letter.paired;
        each(letter.glyph, x);
        x += letter.glyph.advance.x();
    }
    return true;
}

} // namespace

std::optional<LetterRun> letterRun(QStringView text, const QFont &font, QPointF origin)
{
    LetterFace *face = simpleFace(text, font);
    if (!face)
        return std::nullopt;
    LetterRun run;
    const bool simple = eachLetter(*face, text, [&](const LetterGlyph &glyph, qreal x) {
        if (!glyph.box.isEmpty())
            run.ink |= glyph.box.translated(origin.x() + x, origin.y());
        run.advance = x + glyph.advance.x();
    });
    if (!simple)
        return std::nullopt;
    return run;
}

std::optional<LetterGlyphs> letterGlyphs(QStringView text, const QFont &font)
{
    if (font.underline() || font.strikeOut() || font.overline())
        return std::nullopt;
    LetterFace *face = simpleFace(text, font);
    if (!face)
        return std::nullopt;
    QList<quint32> indexes;
    QList<QPointF> positions;
    indexes.reserve(text.size());
    positions.reserve(text.size());
    LetterGlyphs glyphs;
    const bool simple = eachLetter(*face, text, [&](const LetterGlyph &glyph, qreal x) {
        indexes.push_back(glyph.glyph);
        positions.push_back(QPointF(x, 0));
        glyphs.advance = x + glyph.advance.x();
    });
    if (!simple)
        return std::nullopt;
    glyphs.run.setRawFont(face->raw);
    glyphs.run.setGlyphIndexes(indexes);
    glyphs.run.setPositions(positions);
    return glyphs;
}

} // namespace corvanta
