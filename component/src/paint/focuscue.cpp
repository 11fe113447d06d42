// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "focuscue.h"

#include <QImage>
#include <QPainter>

namespace corvanta {

namespace {

QImage render(const PaintContext &context)
{
    // The image is in device pixels and the painting in logical ones; the ratio set on the image
    // joins the two.
    QImage image(context.rect.size() * context.devicePixelRatio,
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(context.devicePixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Moves the button's top left to the image's origin, so a rect that does not start at 0, 0
    // still lands inside the image.
    painter.translate(-context.rect.topLeft());
    paintButton(painter, context);
    return image;
}

} // namespace

bool focusGoesUnseen(const PaintContext &focused, const PaintContext &unfocused)
{
    // QImage compares by pixel content, so one differing pixel is enough for the focus to count as
    // seen.
    return render(focused) == render(unfocused);
}

// Only the two states are taken from both contexts. The rest is read from the focused one, so the
// caller must pass contexts that agree in it.
FocusCueMemo::Look FocusCueMemo::lookOf(const PaintContext &focused, const PaintContext &unfocused,
                                        quint32 settingsRevision)
{
    Look look;
    look.settingsRevision = settingsRevision;
    look.rect = focused.rect;
    look.mainRect = focused.mainRect;
    look.dropDownRect = focused.dropDownRect;
    look.state = focused.state;
    look.dropDownState = focused.dropDownState;
    look.unfocusedState = unfocused.state;
    look.unfocusedDropDownState = unfocused.dropDownState;
    look.toggled = focused.toggled;
    look.showMnemonic = focused.showMnemonic;
    look.isWindow = focused.isWindow;
    look.caption = focused.caption;
    look.font = focused.font;
    look.palette = focused.palette.cacheKey();
    look.devicePixelRatio = focused.devicePixelRatio;
    return look;
}

bool FocusCueMemo::focusGoesUnseen(const PaintContext &focused, const PaintContext &unfocused,
                                   quint32 settingsRevision)
{
    Look look = lookOf(focused, unfocused, settingsRevision);
    // Slots not filled yet are empty optionals and are skipped.
    for (const std::optional<Answer> &answer : m_answers) {
        if (answer && answer->look == look)
            return answer->unseen;
    }
    // The qualified name is needed: inside the class the plain one finds this member, not the free
    // function.
    const bool unseen = corvanta::focusGoesUnseen(focused, unfocused);
    // Slots are replaced in turn, not by last use: a fifth distinct look overwrites the first. The
    // look is moved from here and must not be read afterwards.
    m_answers[m_next] = Answer{std::move(look), unseen};
    m_next = (m_next + 1) % m_answers.size();
    return unseen;
}

} // namespace corvanta
