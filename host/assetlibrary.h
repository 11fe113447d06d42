// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include <corvanta/pictureasset.h>

#include <QHash>
#include <QString>

#include <thread>

namespace host {

// The program's pictures by name, each loaded once from the resources on first use, so every
// setting and button that names an asset holds the same picture.
class AssetLibrary
{
public:
    AssetLibrary() = default;
    AssetLibrary(const AssetLibrary &) = delete;
    AssetLibrary &operator=(const AssetLibrary &) = delete;
    ~AssetLibrary(); // waits for a picture still being read ahead

    corvanta::PictureAsset picture(const QString &name);

    // Starts reading a picture's images on a worker thread, so that a picture the first frame
    // needs is decoded while the window is built; picture(name) gives that same picture, and
    // its first use waits for the reading if it is not done yet. One picture at a time.
    void readAhead(const QString &name);

private:
    QHash<QString, corvanta::PictureAsset> m_loaded;
    std::jthread m_reader;
};

} // namespace host
