#pragma once

#include <controldef.h>
#include <corvanta/buttonsettings.h>
#include <corvanta/corvantav1.h>

#include <QHash>

#include <memory>
#include <vector>

namespace gallery {

// The window's pictures, each loaded once from :/assets/ so every setting naming it shares it.
class AssetCache
{
public:
    corvanta::PictureAsset picture(const char *name);

private:
    QHash<QString, corvanta::PictureAsset> m_loaded;
};

// A button of the window layout, made as the program makes it.
struct LayoutButton
{
    QString name;      // "cmdNavigate(2)"
    QString container; // "frmMain", "fraAppearance", ...
    std::unique_ptr<corvanta::Corvantav1> button;
};

corvanta::ButtonSettings settingsOf(const layout::ControlDef &control, AssetCache &assets);

// Every button of the layout in creation order, sized from its twips, with the captions the
// load step writes; a record the component rejects stops the gallery with its message.
std::vector<LayoutButton> layoutButtons(AssetCache &assets, const QPalette &palette);

} // namespace gallery
