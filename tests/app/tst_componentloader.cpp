// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include <componentloader.h>

#include <QDir>
#include <QFile>
#include <QPluginLoader>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

// How plant() lays out the plugin folder before the loader runs. Each value has one row in the
// test's table; None and ForeignBesidePlugin must still load the component, and each of the others
// must end in a report that names its cause.
enum class Fault
{
    None,
    NoFolder,
    FolderIsFile,
    EmptyFolder,
    EmptyFile,
    Truncated,
    Foreign,
    WrongInterface,
    SymlinkLoop,
    DanglingLink,
    UnreadableFile,
    UnreadableFolder,
    ForeignBesidePlugin,
};

const QString pluginName = QStringLiteral("libcorvantaplugin.so");

// The build's plugin, or a readable copy of it where an unprivileged run cannot reach the build.
QString componentPlugin()
{
    return qEnvironmentVariable("CORVANTA_COMPONENT_PLUGIN", QStringLiteral(COMPONENT_PLUGIN));
}

// Copies the first bytes of from, or the whole file when bytes is negative. The source is opened
// first, so a source that cannot be opened leaves no target behind. A source shorter than bytes is
// copied whole and counts as success.
bool copyPart(const QString &from, const QString &to, qint64 bytes)
{
    QFile in(from);
    QFile out(to);
    return in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly) &&
           out.write(in.read(bytes < 0 ? in.size() : bytes)) >= 0;
}

// Lays out folder with the fault; returns the file the loader will try.
QString plant(Fault fault, const QString &folder)
{
    const QString plugin = folder + QLatin1Char('/') + pluginName;
    // This and the next fault are dealt with ahead of mkpath, which would create the very folder
    // that has to be missing.
    if (fault == Fault::NoFolder)
        return {};
    if (fault == Fault::FolderIsFile) {
        // Opening for writing creates the file, and the temporary QFile closes it again at the end
        // of the statement.
        QFile(folder).open(QIODevice::WriteOnly);
        return {};
    }
    QDir().mkpath(folder);
    switch (fault) {
    case Fault::None:
        QFile::copy(componentPlugin(), plugin);
        break;
    // The first two have returned above, so only EmptyFolder gets here, with the folder made and
    // nothing in it.
    case Fault::NoFolder:
    case Fault::FolderIsFile:
    case Fault::EmptyFolder:
        return {};
    case Fault::EmptyFile:
        QFile(plugin).open(QIODevice::WriteOnly);
        break;
    case Fault::Truncated:
        // Cut inside the loaded segments: the debug sections after them are never read.
        copyPart(componentPlugin(), plugin, 4096);
        break;
    case Fault::Foreign:
        // A real shared library under the plugin's file name: it is valid ELF, so the failure has
        // to come from the missing plugin metadata.
        QFile::copy(QStringLiteral(COMPONENT_LIBRARY), plugin);
        break;
    case Fault::WrongInterface:
        QFile::copy(QStringLiteral(OTHER_PLUGIN), plugin);
        break;
    case Fault::SymlinkLoop:
        // The link's target is its own path, so following it never reaches a file.
        QFile::link(plugin, plugin);
        break;
    case Fault::DanglingLink:
        // The target is never created. It is given as a full path because the report is expected
        // to quote it in parentheses.
        QFile::link(folder + QStringLiteral("/libcorvantaplugin.so.1"), plugin);
        break;
    case Fault::UnreadableFile:
        QFile::copy(componentPlugin(), plugin);
        QFile::setPermissions(plugin, {});
        break;
    case Fault::UnreadableFolder:
        QFile::copy(componentPlugin(), plugin);
        // Comes after the copy, which could not write into a closed folder. No file is returned,
        // since the report for this case names the folder.
        QFile::setPermissions(folder, {});
        return {};
    case Fault::ForeignBesidePlugin:
        // By name, libaaa.so sorts ahead of libcorvantaplugin.so, so a search in name order meets
        // the library that is no plugin first.
        QFile::copy(QStringLiteral(COMPONENT_LIBRARY), folder + QStringLiteral("/libaaa.so"));
        QFile::copy(componentPlugin(), plugin);
        break;
    }
    return plugin;
}

} // namespace

// Lets the table's first column hold a Fault. The macro specialises a Qt template, so it has to
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Fault)

class ComponentLoaderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reportNamesFileAndReason_data();
    void reportNamesFileAndReason();
};

// The expected texts are regular expressions, hence the escaped parentheses. The leading \n makes
// the file's entry start a line of its own, and as .* does not cross a line break, the reason must
// follow on that same line.
void ComponentLoaderTest::reportNamesFileAndReason_data()
{
    QTest::addColumn<Fault>("fault");
    // What the report must say, "FILE" standing for the file tried and "FOLDER" for the folder;
    // empty when the component loads.
    QTest::addColumn<QString>("expected");
    // Whether the report must hold the plugin loader's own reason for the file.
    QTest::addColumn<bool>("loaderReason");

    QTest::newRow("intact") << Fault::None << QString() << false;
    QTest::newRow("a foreign library beside the plugin")
        << Fault::ForeignBesidePlugin << QString() << false;
    QTest::newRow("missing folder")
        << Fault::NoFolder << "created: the folder FOLDER does not exist" << false;
    QTest::newRow("a file for the folder")
        << Fault::FolderIsFile << "FOLDER is not a folder" << false;
    QTest::newRow("missing plugin")
        << Fault::EmptyFolder << "the folder FOLDER holds no plugin file" << false;
    // This row and the next two expect the plugin loader's own wording, so they also ask for its
    // full error text to be compared.
    QTest::newRow("empty file") << Fault::EmptyFile << "\nFILE: .*not a valid Qt plugin" << true;
    QTest::newRow("truncated") << Fault::Truncated << "\nFILE: .*not a valid ELF object" << true;
    QTest::newRow("foreign library renamed")
        << Fault::Foreign << "\nFILE: .*not a Qt plugin" << true;
    QTest::newRow("wrong interface")
        << Fault::WrongInterface
        << "\nFILE: a plugin of the interface \"Acme.Gadgetv2\", not of \"Corvanta.Corvantav1\""
        << false;
    QTest::newRow("symlink loop") << Fault::SymlinkLoop
                                  << "\nFILE: a symbolic link that leads to no file" << false;
    QTest::newRow("dangling symlink") << Fault::DanglingLink
                                      << "\nFILE: a symbolic link that leads to no file \\(FOLDER/"
                                         "libcorvantaplugin.so.1\\)"
                                      << false;
    QTest::newRow("unreadable file")
        << Fault::UnreadableFile << "\nFILE: the file cannot be read \\(permission denied\\)"
        << false;
    QTest::newRow("unreadable folder")
        << Fault::UnreadableFolder << "the folder FOLDER cannot be read \\(permission denied\\)"
        << false;
}

void ComponentLoaderTest::reportNamesFileAndReason()
{
    QFETCH(Fault, fault);
    QFETCH(QString, expected);
    QFETCH(bool, loaderReason);
    if ((fault == Fault::UnreadableFile || fault == Fault::UnreadableFolder) && ::geteuid() == 0)
        QSKIP("root reads whatever the permissions say; tools/ci/faults.sh runs this case as an "
              "unprivileged user");
    // As installed: the plugin finds the component's library in the folder above its own.
    QTemporaryDir root;
    QVERIFY(QFile::link(QStringLiteral(COMPONENT_LIBRARY), root.filePath("libcorvanta.so.1")));
    const QString folder = root.filePath(QStringLiteral("corvanta"));
    const QString file = plant(fault, folder);

    host::ComponentLoader loader;
    QString error;
    corvanta::ButtonFactory *factory = loader.load(folder, &error);
    // Done before any check can return early: without these rights the temporary folder's contents
    // could not be removed. The unreadable file needs no such step, as deleting a file depends on
    // the rights of its folder. Where there is no folder the call just fails, and its result is
    // ignored.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (expected.isEmpty()) {
        QVERIFY2(factory, qPrintable(error));
        // Calling into the factory shows that the component's code really runs, beyond the pointer
        // being set.
        QCOMPARE(factory->className(), QStringLiteral("Corvantav1"));
        return;
    }
    QVERIFY(!factory);
    QVERIFY2(error.startsWith("The component \"Corvanta.Corvantav1\" could not be created"),
             qPrintable(error));
    // The paths are escaped so that the dot in libcorvantaplugin.so matches only a dot. For the
    // faults of the folder itself file is empty, which does no harm: their patterns hold no FILE,
    // and the replacement is case-sensitive, so the word "file" in them stays.
    const QString pattern = QString(expected)
                                .replace("FILE", QRegularExpression::escape(file))
                                .replace("FOLDER", QRegularExpression::escape(folder));
    QVERIFY2(error.contains(QRegularExpression(pattern)), qPrintable(error));
    if (loaderReason) {
        // A second loader on the same file yields the toolkit's message at first hand, so the
        // report is compared with the exact text, whatever its wording in the Qt in use.
        QPluginLoader own(file);
        QVERIFY(!own.load());
        QVERIFY2(error.contains(own.errorString()), qPrintable(own.errorString()));
    }
}

QTEST_GUILESS_MAIN(ComponentLoaderTest)
#include "tst_componentloader.moc"
