// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "assetnames.h"

#include <algorithm>
#include <array>

namespace assets {

namespace {

// Ties each picture's name to its resource path and form, and answers lookups from that one table.
// assetNames() hands out a view of the table and assetPath() searches it, so the two cannot
// disagree. The table is a compile-time constant: it needs no set-up, and the view stays valid for
// the whole run. Its length follows from the entries, so a new picture takes one more line here,
// with a path that matches where the resources hold the file.
constexpr std::array names{
    AssetName{"ProgramIcon", ":/assets/ProgramIcon.ico", AssetForm::Icon},
    AssetName{"PanelBackground", ":/assets/PanelBackground.jpg", AssetForm::Jpeg},
    AssetName{"FolderStarIcon", ":/assets/FolderStarIcon.ico", AssetForm::Icon},
    AssetName{"GlobeIcon", ":/assets/GlobeIcon.ico", AssetForm::Icon},
    AssetName{"HelpIcon", ":/assets/HelpIcon.ico", AssetForm::Icon},
    AssetName{"HelpIconDisabled", ":/assets/HelpIconDisabled.bmp", AssetForm::Bitmap},
    AssetName{"SplashShape", ":/assets/SplashShape.bmp", AssetForm::Bitmap},
    AssetName{"SplashShapeDisabled", ":/assets/SplashShapeDisabled.bmp", AssetForm::Bitmap},
    AssetName{"FolderPaperIcon", ":/assets/FolderPaperIcon.ico", AssetForm::Icon},
    AssetName{"FolderWindowIcon", ":/assets/FolderWindowIcon.ico", AssetForm::Icon},
    AssetName{"FolderWebIcon", ":/assets/FolderWebIcon.ico", AssetForm::Icon},
    AssetName{"FolderTickIcon", ":/assets/FolderTickIcon.ico", AssetForm::Icon},
    AssetName{"PrinterIcon", ":/assets/PrinterIcon.ico", AssetForm::Icon},
    AssetName{"PrinterIconDisabled", ":/assets/PrinterIconDisabled.bmp", AssetForm::Bitmap},
    AssetName{"PrinterIconDown", ":/assets/PrinterIconDown.bmp", AssetForm::Bitmap},
    AssetName{"PrinterIconOver", ":/assets/PrinterIconOver.bmp", AssetForm::Bitmap},
    AssetName{"AquaPill", ":/assets/AquaPill.bmp", AssetForm::Bitmap},
    AssetName{"AquaPillDisabled", ":/assets/AquaPillDisabled.bmp", AssetForm::Bitmap},
    AssetName{"AquaPillOver", ":/assets/AquaPillOver.bmp", AssetForm::Bitmap},
    AssetName{"SilverPill", ":/assets/SilverPill.bmp", AssetForm::Bitmap},
    AssetName{"SilverPillDisabled", ":/assets/SilverPillDisabled.bmp", AssetForm::Bitmap},
    AssetName{"SilverPillOver", ":/assets/SilverPillOver.bmp", AssetForm::Bitmap},
};

} // namespace

std::span<const AssetName> assetNames()
{
    return names;
}

// Searches from the front and compares whole names, case included: "HelpIcon" gives
// ":/assets/HelpIcon.ico" and does not stop at "HelpIconDisabled", while "helpicon" gives an empty
// string.
QString assetPath(QStringView name)
{
    const auto it = std::find_if(names.begin(), names.end(), [name](const AssetName &entry) {
        return name == QLatin1StringView(entry.name);
    });
    return it == names.end() ? QString() : QString::fromLatin1(it->resourcePath);
}

} // namespace assets
