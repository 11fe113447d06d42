#include "layoutbuttons.h"

#include <assetnames.h>
#include <loadtexts.h>

#include <cstdio>
#include <cstdlib>

namespace gallery {

corvanta::PictureAsset AssetCache::picture(const char *name)
{
    const QString key = QString::fromLatin1(name);
    auto it = m_loaded.find(key);
    if (it == m_loaded.end())
        it = m_loaded.insert(key, corvanta::PictureAsset::fromFile(key, assets::assetPath(key)));
    return *it;
}

corvanta::ButtonSettings settingsOf(const layout::ControlDef &control, AssetCache &assets)
{
    corvanta::ButtonSettings settings;
    for (const layout::SettingDef &def : control.settings) {
        const QString name = QString::fromLatin1(def.name);
        std::visit(
            [&](const auto &value) {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, layout::AssetRef>)
                    settings.set(name, assets.picture(value.name));
                else
                    settings.set(name, value);
            },
            def.value);
    }
    return settings;
}

std::vector<LayoutButton> layoutButtons(AssetCache &assets, const QPalette &palette)
{
    constexpr int twipsPerPixel = 15;
    std::vector<LayoutButton> buttons;
    for (const layout::ControlDef &control : layout::mainWindowLayout().controls) {
        if (control.kind != layout::ControlKind::Button)
            continue;
        QString error;
        std::unique_ptr<corvanta::Corvantav1> button(
            corvanta::Corvantav1::create(settingsOf(control, assets), nullptr, &error));
        if (!button) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(layout::displayName(control)),
                         qPrintable(error));
            std::exit(1);
        }
        button->setPalette(palette);
        button->resize(control.width / twipsPerPixel, control.height / twipsPerPixel);
        for (const auto &text : layout::unicodeCaptions()) {
            if (qstrcmp(text.button, control.name) == 0)
                button->setCaption(text.caption);
        }
        buttons.push_back({layout::displayName(control), QString::fromLatin1(control.container),
                           std::move(button)});
    }
    return buttons;
}

} // namespace gallery
