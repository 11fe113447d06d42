// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "componentloader.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace host {
namespace {

// Finds the component by trying the library files of one folder in name order and keeping the
// first that tryPlugin() accepts. load() first rules out a folder that is missing, is no folder or
// cannot be read, then collects a reason for each rejected file. The accepted plugin's loader
// moves into m_loader, while a failure ends in one message that names componentId.
const QLatin1String componentId(CorvantaButtonFactory_iid);

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Why the file at path does not serve as the component, or empty when it does.
QString tryPlugin(QPluginLoader &loader, const QFileInfo &file)
{
    // exists() follows the link, so a link for which it is false has lost its target.
    if (file.isSymLink() && !file.exists())
        return QStringLiteral("a symbolic link that leads to no file (%1)")
            .arg(native(file.symLinkTarget()));
    if (!file.isReadable())
        return QStringLiteral("the file cannot be read (permission denied)");
    // Reading the metadata does not run the plugin's code, so a file of another interface is
    // turned away before instance() loads it.
    const QJsonObject metaData = loader.metaData();
    if (metaData.isEmpty())
        return loader.errorString();
    const QString iid = metaData.value(QLatin1String("IID")).toString();
    if (iid != componentId)
        return QStringLiteral("a plugin of the interface \"%1\", not of \"%2\"")
            .arg(iid, componentId);
    QObject *instance = loader.instance();
    if (!instance)
        return loader.errorString();
    // The IID is only a declared string; the cast checks that the object really implements the
    // interface.
    if (!qobject_cast<corvanta::ButtonFactory *>(instance))
        return QStringLiteral("its object %1 does not offer \"%2\"")
            .arg(QString::fromLatin1(instance->metaObject()->className()), componentId);
    return {};
}

} // namespace

QString ComponentLoader::defaultFolder(const QString &programDir)
{
    // cleanPath() resolves the ".." in the text, so a program in /opt/app/bin gets a folder
    // directly under /opt/app.
    return QDir::cleanPath(programDir + QStringLiteral("/../" CORVANTA_PLUGIN_SUBDIR));
}

corvanta::ButtonFactory *ComponentLoader::load(const QString &folder, QString *error)
{
    const QString failed =
        QStringLiteral("The component \"%1\" could not be created").arg(componentId);
    const QFileInfo folderInfo(folder);
    QString why;
    if (!folderInfo.exists()) {
        why = QStringLiteral("%1: the folder %2 does not exist.").arg(failed, native(folder));
    } else if (!folderInfo.isDir()) {
        why = QStringLiteral("%1: %2 is not a folder.").arg(failed, native(folder));
    } else if (!folderInfo.isReadable() || !folderInfo.isExecutable()) {
        why = QStringLiteral("%1: the folder %2 cannot be read (permission denied).")
                  .arg(failed, native(folder));
    } else {
        // System: also a symbolic link that leads nowhere, so that it is named.
        const QDir dir(folder);
        QStringList problems;
        for (const QFileInfo &file : dir.entryInfoList(QDir::Files | QDir::System, QDir::Name)) {
            // Goes by the file name alone. Skipped files add no problem, so a folder with only
            // such files is reported as holding no plugin file.
            if (!QLibrary::isLibrary(file.fileName()))
                continue;
            auto loader = std::make_unique<QPluginLoader>(file.absoluteFilePath());
            const QString problem = tryPlugin(*loader, file);
            if (problem.isEmpty()) {
                m_loader = std::move(loader);
                // This is the object tryPlugin() already obtained, not a second one.
                return qobject_cast<corvanta::ButtonFactory *>(m_loader->instance());
            }
            problems << QStringLiteral("%1: %2").arg(native(file.absoluteFilePath()), problem);
        }
        if (problems.isEmpty())
            why = QStringLiteral("%1: the folder %2 holds no plugin file.")
                      .arg(failed, native(folder));
        else
            why = QStringLiteral("%1 from the folder %2.\n%3")
                      .arg(failed, native(folder), problems.join(QLatin1Char('\n')));
    }
    // error may be null, and on success it is left untouched.
    if (error)
        *error = why;
    return nullptr;
}

} // namespace host
