// Plug-in files copied into a temporary plugins folder: which ones are loaded
// at all, which ones each interface's list holds, and in which order.

#include "core/plugin/accepted_guids.h"
#include "core/plugin/export_interface.h"
#include "core/plugin/import_interface.h"
#include "core/plugin/plugin_loader.h"
#include "support/debug_capture.h"
#include "support/test_registry.h"

#include <QDir>
#include <QFile>
#include <QPluginLoader>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {

// This text has to stay out of plugin::acceptedGuids(), which the last test checks. One row of
// loadsOnlyAcceptedPlugins() passes it as the accepted list and expects the plug-in
// TvlTestUnacceptedGuid.
const char *const s_sUnacceptedTestGuid = "500F2D7C-B6DC-401C-B10D-9F484E5EC019";

// The built test plug-ins that a folder receives, by library file name.
const QStringList &allTestPluginLibraries()
{
    // libTvlTestThrowingGuid.so is left out because loading it writes a debug line, and
    // loadsOnlyAcceptedPlugins() expects none. A library added here goes into each folder filled
    // by addAllPlugins(), so the expected lists and the sizes in listingTwiceGivesTheSameObjects()
    // may have to change with it.
    static const QStringList lstLibraries = {
        QStringLiteral("libTvlTestExport.so"),         QStringLiteral("libTvlTestImport.so"),
        QStringLiteral("libTvlTestNoInterface.so"),    QStringLiteral("libTvlTestUnacceptedGuid.so"),
        QStringLiteral("libTvlTestNoGuid.so"),         QStringLiteral("libTvlTestNoKeys.so"),
        QStringLiteral("libTvlTestGuidMismatch.so")};
    return lstLibraries;
}

// A temporary folder with a "plugins" folder to fill and a "markers" folder in
// which each test plug-in's library leaves a file named after it when loaded.
class TestPluginFolder
{
public:
    TestPluginFolder()
    {
        QDir(m_tmp.path()).mkdir(QStringLiteral("plugins"));
        QDir(m_tmp.path()).mkdir(QStringLiteral("markers"));
        // Must be set before the first library is loaded, since the markers are written at that
        // moment. The variable belongs to the whole process: with two of these folders alive at
        // once, markers would go to the later one, and destroying either would clear the setting
        // for both.
        qputenv("TVL_TEST_PLUGIN_MARKER_DIR", QFile::encodeName(m_tmp.filePath(QStringLiteral("markers"))));
    }

    // Runs before m_tmp is destroyed, so the variable does not outlast the folder it names.
    ~TestPluginFolder() { qunsetenv("TVL_TEST_PLUGIN_MARKER_DIR"); }

    bool isValid() const { return m_tmp.isValid(); }
    QString path() const { return m_tmp.filePath(QStringLiteral("plugins")); }
    QString filePath(const QString &sName) const { return QDir(path()).filePath(sName); }

    // An empty sName keeps the library's own file name. QFile::copy() does not overwrite, so
    // adding the same name twice returns false.
    bool addPlugin(const QString &sLibrary, const QString &sName = QString())
    {
        return QFile::copy(QStringLiteral(TVL_TEST_PLUGIN_DIR "/") + sLibrary,
                           filePath(sName.isEmpty() ? sLibrary : sName));
    }

    bool addAllPlugins()
    {
        const QStringList &lstLibraries = allTestPluginLibraries();
        // Stops at the first copy that fails and returns false, which leaves the folder partly
        // filled. Callers therefore check the result before they list anything.
        return std::all_of(lstLibraries.begin(), lstLibraries.end(),
                           [this](const QString &sLibrary) { return addPlugin(sLibrary); });
    }

    bool addTextFile(const QString &sName)
    {
        QFile file(filePath(sName));
        // Writing is tried only if the file could be opened. The QFile destructor closes the file,
        // so the text is on disk when the caller goes on.
        return file.open(QIODevice::WriteOnly) && file.write("not a plug-in\n") > 0;
    }

    // The plug-ins whose library has been loaded, sorted.
    QStringList loadedPlugins() const
    {
        // A marker is a file named after the plug-in, so a plug-in appears once here however often
        // it was listed.
        return QDir(m_tmp.filePath(QStringLiteral("markers"))).entryList(QDir::Files, QDir::Name);
    }

private:
    // Deletes the folder with its contents on destruction, so paths from this object are of use
    // only while it lives.
    QTemporaryDir m_tmp;
};

// Keeps the order of the list, so comparing the names also checks the order in which the loader
// returned the plug-ins.
template <class T>
QStringList pluginNames(const QList<T *> &lstPlugins)
{
    QStringList lstNames;
    for (const T *pPlugin : lstPlugins)
        lstNames.append(pPlugin->getName());
    return lstNames;
}

} // namespace

// Tests that load libraries each fill a folder of their own. The copies then have new paths, are
// loaded afresh and leave new markers, even if an earlier test or row has already loaded the same
// library from elsewhere.
class PluginLoaderTest : public QObject
{
    Q_OBJECT

private slots:
    void loadsOnlyAcceptedPlugins_data();
    void loadsOnlyAcceptedPlugins();
    void listingTwiceGivesTheSameObjects();
    void filesComeInNameOrderIgnoringCase();
    void missingFolderGivesEmptyLists();
    void fileThrowingWhileLoadedIsReportedAndSkipped();
    void acceptedGuidsAreSixteenDistinctGuidTexts();
};

TVL_TEST_CLASS(PluginLoaderTest);

void PluginLoaderTest::loadsOnlyAcceptedPlugins_data()
{
    // When true, the loader is called without a list and uses the program's own; the "accepted"
    // column is then ignored. This is what sets the first row apart from the second, where an
    // empty list is passed on purpose.
    QTest::addColumn<bool>("programList");
    QTest::addColumn<QStringList>("accepted");
    QTest::addColumn<QStringList>("exportPlugins");
    QTest::addColumn<QStringList>("importPlugins");
    QTest::addColumn<QStringList>("loaded");

    const QString sSpare1 = QString::fromLatin1(plugin::guid::spare_1);
    const QString sSpare2 = QString::fromLatin1(plugin::guid::spare_2);
    // Plug-ins that carry an accepted "Guid" and "Keys" are loaded; of them,
    // the one implementing neither interface and the one whose getGuid()
    // differs from its metadata are in no list.
    const QStringList lstLoadedWithSpare1 = {QStringLiteral("TvlTestExport"),
                                             QStringLiteral("TvlTestGuidMismatch"),
                                             QStringLiteral("TvlTestNoInterface")};

    // Four of the seven libraries are loaded. The other three, with an unaccepted identifier, no
    // identifier or no keys, must leave no marker, which shows that they were refused on their
    // metadata before any of their code ran.
    QTest::newRow("program's list: refused libraries never loaded, each list only its plug-in")
        << true << QStringList() << QStringList{QStringLiteral("TvlTestExport")}
        << QStringList{QStringLiteral("TvlTestImport")}
        << (lstLoadedWithSpare1 + QStringList{QStringLiteral("TvlTestImport")});
    QTest::newRow("empty list loads nothing")
        << false << QStringList() << QStringList() << QStringList() << QStringList();
    QTest::newRow("the import plug-in's identifier alone loads only it")
        << false << QStringList{sSpare2} << QStringList()
        << QStringList{QStringLiteral("TvlTestImport")} << QStringList{QStringLiteral("TvlTestImport")};
    // Three files carry this identifier, so three are loaded, but only TvlTestExport reaches the
    // export list.
    QTest::newRow("the export plug-ins' identifier loads the files whose metadata carries it")
        << false << QStringList{sSpare1} << QStringList{QStringLiteral("TvlTestExport")} << QStringList()
        << lstLoadedWithSpare1;
    // Identifiers are compared as exact text, so the case of the letters counts.
    QTest::newRow("an identifier in lower case accepts nothing")
        << false << QStringList{sSpare1.toLower(), sSpare2.toLower()} << QStringList() << QStringList()
        << QStringList();
    // QUuid::toString() adds braces by default, so text made that way would not match an
    // identifier in this form.
    QTest::newRow("an identifier in braces accepts nothing")
        << false << QStringList{QLatin1Char('{') + sSpare1 + QLatin1Char('}')} << QStringList()
        << QStringList() << QStringList();
    // A list passed by the caller replaces the program's list and does not add to it:
    // TvlTestExport is not loaded here although its file is in the folder.
    QTest::newRow("a list naming the otherwise unaccepted identifier loads that plug-in")
        << false << QStringList{QString::fromLatin1(s_sUnacceptedTestGuid)}
        << QStringList{QStringLiteral("TvlTestUnacceptedGuid")} << QStringList()
        << QStringList{QStringLiteral("TvlTestUnacceptedGuid")};
}

void PluginLoaderTest::loadsOnlyAcceptedPlugins()
{
    QFETCH(bool, programList);
    QFETCH(QStringList, accepted);
    QFETCH(QStringList, exportPlugins);
    QFETCH(QStringList, importPlugins);
    QFETCH(QStringList, loaded);
    TestPluginFolder folder;
    QVERIFY(folder.isValid());
    QVERIFY(folder.addAllPlugins());
    // A file that is no library must be passed over in silence; the check for empty debug output
    // at the end covers it.
    QVERIFY(folder.addTextFile(QStringLiteral("readme.txt")));
    const QDir dir(folder.path());

    // Has to exist before the first listing, or messages written while loading would be missed.
    const tvltest::DebugCapture capture;
    const QList<plugin::export_interface *> lstExport =
        programList ? plugin::loader<plugin::export_interface>::getListOfPluginsByDir(dir)
                    : plugin::loader<plugin::export_interface>::getListOfPluginsByDir(dir, accepted);
    // Both listings read the same folder, and the markers are looked at only afterwards, so the
    // "loaded" column covers the two calls together.
    const QList<plugin::import_interface *> lstImport =
        programList ? plugin::loader<plugin::import_interface>::getListOfPluginsByDir(dir)
                    : plugin::loader<plugin::import_interface>::getListOfPluginsByDir(dir, accepted);

    QCOMPARE(pluginNames(lstExport), exportPlugins);
    QCOMPARE(pluginNames(lstImport), importPlugins);
    // loadedPlugins() is sorted, but the first row appends TvlTestImport at the end. Sorting turns
    // Export, GuidMismatch, NoInterface, Import into Export, GuidMismatch, Import, NoInterface.
    loaded.sort();
    QCOMPARE(folder.loadedPlugins(), loaded);
    QCOMPARE(capture.lines(), QStringList());
}

void PluginLoaderTest::listingTwiceGivesTheSameObjects()
{
    TestPluginFolder folder;
    QVERIFY(folder.isValid());
    QVERIFY(folder.addAllPlugins());
    const QDir dir(folder.path());

    const auto lstExport = plugin::loader<plugin::export_interface>::getListOfPluginsByDir(dir);
    const auto lstImport = plugin::loader<plugin::import_interface>::getListOfPluginsByDir(dir);

    // The sizes are checked first because first() below must not be called on an empty list; a
    // failed QCOMPARE leaves the test.
    QCOMPARE(lstExport.size(), 1);
    QCOMPARE(lstImport.size(), 1);
    // The lists hold pointers, so equality means the very same objects, not just plug-ins with
    // equal names.
    QCOMPARE(plugin::loader<plugin::export_interface>::getListOfPluginsByDir(dir), lstExport);
    QCOMPARE(plugin::loader<plugin::import_interface>::getListOfPluginsByDir(dir), lstImport);
    // Qt keeps one root object per plug-in file, and a second QPluginLoader on the same path
    // returns it. The cast is needed because the loader's list holds interface pointers, while
    // instance() returns a QObject pointer.
    QCOMPARE(QPluginLoader(folder.filePath(QStringLiteral("libTvlTestExport.so"))).instance(),
             static_cast<QObject *>(lstExport.first()));
}

void PluginLoaderTest::filesComeInNameOrderIgnoringCase()
{
    TestPluginFolder folder;
    QVERIFY(folder.isValid());
    const QString sLibrary = QStringLiteral("libTvlTestExport.so");
    // The names tell the possible orders apart: sorting by character code gives B, a, c, the order
    // of copying is c, B, a, and ignoring case gives a, B, c.
    for (const char *sName : {"c_plugin.so", "B_plugin.so", "a_plugin.so"})
        QVERIFY(folder.addPlugin(sLibrary, QLatin1String(sName)));

    const auto lstExport =
        plugin::loader<plugin::export_interface>::getListOfPluginsByDir(QDir(folder.path()));

    QList<QObject *> lstExpected;
    // The three files are copies of one library and report the same plug-in name, so names could
    // not show the order. The root object of each path is compared instead.
    for (const char *sName : {"a_plugin.so", "B_plugin.so", "c_plugin.so"})
        lstExpected.append(QPluginLoader(folder.filePath(QLatin1String(sName))).instance());
    QCOMPARE(QList<QObject *>(lstExport.begin(), lstExport.end()), lstExpected);
    // instance() returns null for a file that cannot be loaded, so this makes sure the expected
    // list holds real objects.
    QVERIFY(!lstExpected.contains(nullptr));
}

void PluginLoaderTest::missingFolderGivesEmptyLists()
{
    QTemporaryDir tmp;
    // Only the temporary folder is created, not the "plugins" folder inside it, so dir names a
    // path that does not exist.
    const QDir dir(tmp.filePath(QStringLiteral("plugins")));

    QVERIFY(plugin::loader<plugin::export_interface>::getListOfPluginsByDir(dir).isEmpty());
    QVERIFY(plugin::loader<plugin::import_interface>::getListOfPluginsByDir(dir).isEmpty());
}

void PluginLoaderTest::fileThrowingWhileLoadedIsReportedAndSkipped()
{
    TestPluginFolder folder;
    QVERIFY(folder.isValid());
    // The prefixes put the throwing file first in name order. The export plug-in can then be
    // listed only if the loader carries on after the exception.
    QVERIFY(folder.addPlugin(QStringLiteral("libTvlTestThrowingGuid.so"), QStringLiteral("a_throwing.so")));
    QVERIFY(folder.addPlugin(QStringLiteral("libTvlTestExport.so"), QStringLiteral("b_export.so")));

    const tvltest::DebugCapture capture;
    const auto lstExport =
        plugin::loader<plugin::export_interface>::getListOfPluginsByDir(QDir(folder.path()));

    QCOMPARE(pluginNames(lstExport), QStringList{QStringLiteral("TvlTestExport")});
    // Exactly one line is expected, with the full path of the failing file, so the test also fails
    // if the good file causes a message.
    QCOMPARE(capture.lines(),
             QStringList{QStringLiteral("[Tavrelo] plugin::loader : unknown error loading plugin '")
                         + folder.filePath(QStringLiteral("a_throwing.so")) + QLatin1Char('\'')});
}

void PluginLoaderTest::acceptedGuidsAreSixteenDistinctGuidTexts()
{
    const QStringList lstGuids = plugin::acceptedGuids();
    // Upper-case digits in groups of 8, 4, 4, 4 and 12, without braces. This is the form the
    // loader needs, since lower case or braces match nothing, as the rows above show.
    const QRegularExpression guidForm(QStringLiteral(
        "^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));

    QCOMPARE(lstGuids.size(), 16);
    // A set drops repeats, so one identifier entered twice among the sixteen would give 15 here.
    QCOMPARE(QSet<QString>(lstGuids.begin(), lstGuids.end()).size(), 16);
    for (const QString &sGuid : lstGuids)
        QVERIFY2(guidForm.match(sGuid).hasMatch(), qPrintable(sGuid));
    QVERIFY(!lstGuids.contains(QString::fromLatin1(s_sUnacceptedTestGuid)));
}

#include "plugin_loader_test.moc"
