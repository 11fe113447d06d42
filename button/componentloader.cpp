/*
 * Searches a folder for a plugin that declares the button factory's interface id and hands out its
 * factory, or composes an error text when none can be used.
 */
#include "componentloader.h"

#include <QDir>
#include <QLibrary>

namespace host {

QString ComponentLoader::defaultFolder(const QString &programDir)
{
    // cleanPath() folds the ".." textually: /opt/app/bin leads to the subfolder under /opt/app.
    return QDir::cleanPath(programDir + QStringLiteral("/../" CORVANTA_PLUGIN_SUBDIR));
}

corvanta::ButtonFactory *ComponentLoader::load(const QString &folder, QString *error)
{
    const QDir dir(folder);
    QStringList problems;
    // Sorting by name makes the choice repeatable when several plugins would match.
    const auto candidates = dir.entryList(QDir::Files, QDir::Name);
    for (const QString &file : candidates) {
        if (!QLibrary::isLibrary(file))
            continue;
        // The metadata is readable without loading the library, so plugins with another id are
        // skipped before their code runs.
        auto loader = std::make_unique<QPluginLoader>(dir.absoluteFilePath(file));
        if (loader->metaData().value(QLatin1String("IID")).toString() !=
            QLatin1String(CorvantaButtonFactory_iid))
            continue;
        QObject *instance = loader->instance();
        // A failed load gives a null instance, which the cast passes on as null; the search then
        // continues with the next file.
        if (auto *factory = qobject_cast<corvanta::ButtonFactory *>(instance)) {
            m_loader = std::move(loader);
            return factory;
        }
        problems << loader->errorString();
    }
    if (error) {
        *error =
            QStringLiteral("The component \"%1\" could not be created: no plugin offering it "
                           "could be loaded from %2.")
                .arg(QLatin1String(CorvantaButtonFactory_iid), QDir::toNativeSeparators(folder));
        if (!problems.isEmpty())
            *error += QLatin1Char(' ') + problems.join(QLatin1Char(' '));
    }
    return nullptr;
}

} // namespace host
