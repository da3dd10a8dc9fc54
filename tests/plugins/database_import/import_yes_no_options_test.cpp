// The database import's yes/no options on the command line, read by the
// program's one rule: "0", "false", "no", "off" are no; "1", "true", "yes",
// "on" are yes (any case); absent or empty keeps the option's default; any
// other value refuses the run, naming the option, and imports nothing.
#include "support/test_registry.h"

#include "import_dialog_fixture.h"
#include "main_wnd_fixture.h"

#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/plugin/accepted_guids.h"
#include "core/plugin/import_interface.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

using import_dialog_test::importedEntityNames;
using view::main_wnd_test_access;

namespace {

// Walks the entities, then the properties of those with the given name, and returns the type of
// the first match. The result is null when either name is not found, so the caller checks it. The
// list pointers are tested in the loop conditions, and a null list simply ends the search.
model::property_type_ptr importedType(const view::main_wnd &window, const QString &entityName,
                                      const QString &propertyName)
{
    const model::list_of_entity_ptr entities = main_wnd_test_access::project(window)->getListOfAllEntities();
    for (long index = 0; entities && index < entities->count(); ++index) {
        const model::entity_ptr entity = entities->getByPosition(index);
        if (entity->getName() != entityName)
            continue;
        const model::list_of_property_ptr properties = entity->getListOfProperty(false, false, false);
        for (long position = 0; properties && position < properties->count(); ++position)
            if (properties->getByPosition(position)->getName() == propertyName)
                return properties->getByPosition(position)->getType();
    }
    return nullptr;
}

} // namespace

// Runs the SQLite import on one fixture file with varying options and looks at what they change in
// the project. Both tests go through sqliteImport(), which builds a new project and window for a
// data row and returns the plug-in ready to run. An accepted value is judged by its effects on two
// imported properties and on a signal, a refused one by the error text and an untouched project.
// The window is a member, so it stays alive for these checks until cleanup() drops it.
class ImportYesNoOptionsTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<main_wnd_test::installation> m_installation;
    QTemporaryDir m_dir;
    std::unique_ptr<view::main_wnd> m_window;
    // Numbers the project files: the test object and m_dir are shared by all the rows, so the
    // first run gets shop_1, the next shop_2, and no row opens a project that an earlier one has
    // filled.
    int m_projects = 0;

    // The SQLite import of the fixture file, hosted by a window on a new
    // project, with these options besides the file's path.
    plugin::import_interface *sqliteImport(const QStringList &options)
    {
        const QString project = main_wnd_test::makeProjectFile(m_dir.path(), QStringLiteral("shop_%1").arg(++m_projects));
        // Kept in the member and not in a local, because the caller goes on using the plug-in and
        // the project after this method has returned.
        m_window = main_wnd_test::newWindow();
        // The fixture's path is given in each run, so the dialog is not needed and the outcome
        // depends on the options appended after it.
        main_wnd_test_access::checkAppArguments(*m_window, QStringList{QStringLiteral("/opt/tavrelo/Tavrelo"),
                                                                       QStringLiteral("--TvlSQLiteImport_db_path=")
                                                                           + import_dialog_test::fixtureSqliteFile()}
                                                               + options);
        m_window->doLoadProject(project);
        return qobject_cast<plugin::import_interface *>(
            main_wnd_test_access::plugin(*m_window, QString::fromLatin1(plugin::guid::sqlite_import)));
    }

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_installation = std::make_unique<main_wnd_test::installation>();
    }
    void cleanup()
    {
        // The window is destroyed first, while the installation it was created under still exists.
        m_window.reset();
        m_installation.reset();
    }

    // Each row gives one value to import_default_value, boost_optional and
    // organize_diagram (absent when null); defaults: no, no, yes.
    void valuesOfTheRule_data()
    {
        // A null value leaves the options out, while an empty one passes them as
        // "--TvlSQLiteImport_boost_optional=" with nothing after the sign. "organized" has its own
        // column because its default is yes: the first two rows expect false for "yes" and true
        // for "organized".
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("organized");
        QTest::newRow("absent: defaults") << QString() << false << true;
        QTest::newRow("empty: defaults") << QStringLiteral("") << false << true;
        QTest::newRow("0") << QStringLiteral("0") << false << false;
        QTest::newRow("false") << QStringLiteral("false") << false << false;
        QTest::newRow("no") << QStringLiteral("no") << false << false;
        QTest::newRow("OFF") << QStringLiteral("OFF") << false << false;
        QTest::newRow("1") << QStringLiteral("1") << true << true;
        QTest::newRow("true") << QStringLiteral("true") << true << true;
        QTest::newRow("Yes") << QStringLiteral("Yes") << true << true;
        QTest::newRow("on") << QStringLiteral("on") << true << true;
    }

    void valuesOfTheRule()
    {
        QFETCH(QString, value);
        QFETCH(bool, yes);
        QFETCH(bool, organized);
        QStringList options;
        // isNull() and not isEmpty(), since an empty value must still reach the command line to be
        // tested.
        if (!value.isNull())
            for (const char *option : {"import_default_value", "boost_optional", "organize_diagram"})
                options << QStringLiteral("--TvlSQLiteImport_%1=%2").arg(QLatin1String(option), value);
        plugin::import_interface *importer = sqliteImport(options);
        QVERIFY(importer);
        // The spy is connected before the run, because the signal is sent in the course of it.
        QSignalSpy organize(importer, SIGNAL(onOrganizeLayout()));

        const kz_bool result = importer->importProject(*main_wnd_test_access::project(*m_window));

        QVERIFY2(result.getValue(), qPrintable(result.getDescription()));
        const model::property_type_ptr name = importedType(*m_window, QStringLiteral("customer"), QStringLiteral("name"));
        const model::property_type_ptr placed = importedType(*m_window, QStringLiteral("orders"), QStringLiteral("placed"));
        // Both types are dereferenced below, so a missing entity or property has to stop the test
        // here.
        QVERIFY(name && placed);
        // One property shows each option: customer.name has a default value when
        // import_default_value is yes, and orders.placed has the optional decoration when
        // boost_optional is yes. Comparing with "yes" checks both directions, so an effect that
        // appears without the option fails as well.
        QCOMPARE(!name->getDefaultValue().isEmpty(), yes);
        QCOMPARE(placed->getDecoration() == model::property_type::decoration_boost_optional, yes);
        // For a yes the signal must come exactly once, for a no not at all.
        QCOMPARE(organize.count(), organized ? 1 : 0);
    }

    void otherValuesRefuseTheRun_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("value");
        // Six options get the same bad value, one row each, so that an option read by some other
        // rule would be noticed.
        for (const char *option : {"delete_namespace", "import_comment", "import_default_value", "boost_optional",
                                   "organize_diagram", "verbose"})
            QTest::newRow(option) << QString::fromLatin1(option) << QStringLiteral("maybe");
        // "2" is refused rather than taken as a yes, as a conversion from number to bool would do.
        QTest::newRow("a number other than 0 and 1") << QStringLiteral("verbose") << QStringLiteral("2");
    }

    void otherValuesRefuseTheRun()
    {
        QFETCH(QString, option);
        QFETCH(QString, value);
        // The full option name serves both the command line and the expected message, which must
        // name the option as the user typed it.
        const QString key = QStringLiteral("--TvlSQLiteImport_") + option;
        plugin::import_interface *importer = sqliteImport({key + QLatin1Char('=') + value});
        QVERIFY(importer);

        const kz_bool result = importer->importProject(*main_wnd_test_access::project(*m_window));

        QVERIFY(!result.getValue());
        // For the last row this reads: Invalid value '2' for option --TvlSQLiteImport_verbose :
        // use 1/0, true/false, yes/no or on/off.
        QCOMPARE(result.getDescription(), QStringLiteral("Invalid value '") + value + QStringLiteral("' for option ")
                                              + key + QStringLiteral(" : use 1/0, true/false, yes/no or on/off"));
        // The refusal has to come before any change: no entities, no undo step, and no dialog
        // opened to ask for a better value.
        QCOMPARE(importedEntityNames(*m_window), QStringList());
        QCOMPARE(m_window->getUndoStack()->count(), 0);
        QVERIFY(m_installation->prompter.calls.isEmpty());
    }
};

TVL_TEST_CLASS(ImportYesNoOptionsTest);

#include "import_yes_no_options_test.moc"
