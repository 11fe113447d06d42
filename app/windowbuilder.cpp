// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "windowbuilder.h"

#include "accessibility.h"
#include "errorreport.h"
#include "twips.h"

#include <hostsettings.h>

#include <algorithm>
#include <set>
#include <tuple>

namespace app {
namespace {

// Turns the layout's control definitions into widgets, menus and actions and records them by
// display name in BuiltControls. buildControls() walks the list once and looks each container up
// among those already made, so a container has to be listed before what it holds. The widgets made
// in one call are gathered in creation order, which then settles stacking and button masks within
// each container. The focus chain is rebuilt from every button on record, so a later call with a
// wider test can add what an earlier one left out.
template <typename Map> auto lookup(const Map &map, const QString &name)
{
    auto it = map.find(name);
    return it == map.end() ? nullptr : it->second;
}

// A definition without a picture gives a null image, which PanelWidget takes as nothing to draw.
QImage panelPicture(const layout::ControlDef &def, host::AssetLibrary &assets)
{
    if (!def.props.picture)
        return {};
    return assets.picture(QString::fromLatin1(def.props.picture->name)).bestImage(0);
}

// The factory signals a refusal by returning null; that becomes a Failure here, so callers never
// get a null button.
corvanta::Corvantav1 *createButton(const layout::ControlDef &def, QWidget *container,
                                   corvanta::ButtonFactory &factory, host::AssetLibrary &assets)
{
    QString error;
    auto *button = factory.createButton(host::buttonSettings(def, assets), container, &error);
    if (!button)
        throw Failure(error.isEmpty()
                          ? QStringLiteral("%1 could not be created").arg(layout::displayName(def))
                          : error);
    button->setObjectName(layout::displayName(def));
    button->setGeometry(toPixels(def.left, def.top, def.width, def.height));
    button->setToolTipText(def.props.toolTipText.value_or(QString()));
    button->setVisible(def.visible);
    return button;
}

// The first created lies in front: raise in reverse creation order; labels lie on their
// container's surface, behind every panel and button.
void stack(const std::vector<std::pair<const layout::ControlDef *, QWidget *>> &created)
{
    // Each raise() puts its widget above its siblings, so the last one raised ends in front: A, B,
    // C are raised as C, B, A, which leaves A on top.
    for (auto it = created.rbegin(); it != created.rend(); ++it) {
        if (it->first->kind == layout::ControlKind::Label)
            continue;
        it->second->raise();
    }
    // Each lower() goes beneath the one before, so among the labels too the first created stays in
    // front.
    for (const auto &[def, widget] : created) {
        if (def->kind == layout::ControlKind::Label)
            widget->lower();
    }
}

// Where a button in front covers part of one behind it (the tabs overlap their neighbours by
// a pixel), the one behind gives that part up: its mask keeps what shows. Otherwise a repaint
// of either, on every hover, repaints the other too.
void clipToVisible(const std::vector<std::pair<const layout::ControlDef *, QWidget *>> &created)
{
    for (size_t i = 0; i < created.size(); ++i) {
        const auto &[def, widget] = created[i];
        if (def->kind != layout::ControlKind::Button)
            continue;
        // The mask is in the button's own coordinates but geometry() is in the container's, hence
        // the shift by -pos() below. For a button at x 100 and 50 wide, a front one of the same
        // top and height starting at x 149 lands at 49 and takes away the last column.
        QRegion shows(widget->rect());
        // After stack() the earlier created lie in front, so only the buttons before i can cover
        // this one.
        for (size_t front = 0; front < i; ++front) {
            const auto &[frontDef, frontWidget] = created[front];
            // A button that the layout hides covers nothing and so cuts nothing away.
            if (frontDef->kind == layout::ControlKind::Button && frontDef->visible &&
                frontWidget->geometry().intersects(widget->geometry()))
                shows -= frontWidget->geometry().translated(-widget->pos());
        }
        if (shows != QRegion(widget->rect()))
            widget->setMask(shows);
    }
}

} // namespace

// Null for a name that has not been built, which includes controls still left out by the test; the
// same holds for panel() and label().
corvanta::Corvantav1 *BuiltControls::button(const QString &name) const
{
    return lookup(buttons, name);
}
PanelWidget *BuiltControls::panel(const QString &name) const
{
    return lookup(panels, name);
}
LabelWidget *BuiltControls::label(const QString &name) const
{
    return lookup(labels, name);
}

void buildControls(BuiltControls &built, QWidget *window, const layout::WindowLayout &layout,
                   corvanta::ButtonFactory &factory, host::AssetLibrary &assets,
                   const ControlTest &wanted)
{
    installAccessibility();
    const QString windowName = QString::fromLatin1(layout.window.name);
    std::vector<std::pair<const layout::ControlDef *, QWidget *>> created;
    std::set<QString> leftOut;

    for (const auto &def : layout.controls) {
        const QString name = layout::displayName(def);
        const QString containerName =
            QString::fromLatin1(def.container ? def.container : layout.window.name);
        // Made by an earlier call and kept as it is. It does not enter leftOut, so its own
        // children can still be built now.
        if (built.defs.count(name))
            continue;
        if (leftOut.count(containerName) || (wanted && !wanted(def))) {
            // Listing the name passes the omission down: a child finds its container here, is
            // skipped and listed in turn, and so are its own children.
            leftOut.insert(name);
            continue;
        }
        // The address is kept, not a copy, so the layout has to outlive built.
        built.defs[name] = &def;
        // Only panels are searched, so this is null for an entry of a menu; the menu case below
        // looks its parent up among the menus instead.
        QWidget *container =
            containerName == windowName ? window : lookup(built.panels, containerName);
        switch (def.kind) {
        case layout::ControlKind::Panel: {
            auto *panel = new PanelWidget(def, panelPicture(def, assets), container);
            panel->setVisible(def.visible);
            built.panels[name] = panel;
            created.emplace_back(&def, panel);
            break;
        }
        case layout::ControlKind::Label: {
            auto *label = new LabelWidget(def, container);
            label->setVisible(def.visible);
            built.labels[name] = label;
            created.emplace_back(&def, label);
            break;
        }
        case layout::ControlKind::Button: {
            auto *button = createButton(def, container, factory, assets);
            built.buttons[name] = button;
            if (def.isGroupMember()) {
                // A reference into the map: the first member finds a null entry and fills it, and
                // later members of the same name join that group.
                auto &group = built.buttonGroups[QString::fromLatin1(def.name)];
                if (!group)
                    group = new host::ButtonGroup(QString::fromLatin1(def.name), window);
                group->add(def.index, button);
            }
            created.emplace_back(&def, button);
            break;
        }
        case layout::ControlKind::MenuItem: {
            const QString caption = def.props.caption.value_or(QString());
            // An item directly under the window becomes a menu, one under a menu becomes an entry
            // of it. Neither enters created, since stacking and masks concern only the panels,
            // labels and buttons.
            if (containerName == windowName) {
                auto *menu = new QMenu(caption, window);
                menu->setObjectName(name);
                built.menus[name] = menu;
            } else {
                QMenu *menu = lookup(built.menus, containerName);
                // Entries carry no access keys: an '&' in a caption is a plain character.
                QAction *action = menu->addAction(
                    QString(caption).replace(QLatin1Char('&'), QStringLiteral("&&")));
                action->setObjectName(name);
                action->setVisible(def.visible);
                built.menuItems[name] = action;
                if (def.isGroupMember())
                    built.menuItemGroups[QString::fromLatin1(def.name)][def.index] = action;
            }
            break;
        }
        // The window is passed in ready-made, so there is nothing to create for it.
        case layout::ControlKind::Window:
            break;
        }
    }

    // Stacking is per container, among that container's children. A container is filled in
    // one go: the controls of a container left out are all left out.
    std::map<QWidget *, std::vector<std::pair<const layout::ControlDef *, QWidget *>>> byContainer;
    for (const auto &entry : created)
        byContainer[entry.second->parentWidget()].push_back(entry);
    for (const auto &[container, children] : byContainer) {
        stack(children);
        clipToVisible(children);
    }

    // By TabIndex, equal ones in creation order.
    std::vector<std::tuple<int, const layout::ControlDef *, QWidget *>> focusOrder;
    // Reads built and not created, because the TabIndex of a new button may fall between those of
    // two buttons from an earlier call. at() finds each definition, as it is recorded before its
    // button is made.
    for (const auto &[name, button] : built.buttons) {
        const layout::ControlDef *def = built.defs.at(name);
        focusOrder.emplace_back(def->tabIndex, def, button);
    }
    // Equal TabIndex values are settled by the definition's address, which follows creation order
    // as long as the layout keeps its controls in one array.
    std::sort(focusOrder.begin(), focusOrder.end(), [](const auto &a, const auto &b) {
        return std::pair(std::get<0>(a), std::get<1>(a)) <
               std::pair(std::get<0>(b), std::get<1>(b));
    });
    // setTabOrder(a, b) puts b right after a, so the pairs have to run from first to last: A-B,
    // then B-C. With fewer than two buttons nothing is chained.
    for (size_t i = 1; i < focusOrder.size(); ++i)
        QWidget::setTabOrder(std::get<2>(focusOrder[i - 1]), std::get<2>(focusOrder[i]));
}

} // namespace app
