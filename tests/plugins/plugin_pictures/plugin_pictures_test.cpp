// Every delivered plug-in shows pictures of its own: its toolbar icon is
// drawn, not a one-coloured square, and differs from every other plug-in's;
// every picture that the plug-ins' sources and forms name is in the
// resources; and every button of each plug-in dialog, shown offscreen,
// shows a drawn picture where its form gives it one.
#include "main_wnd_fixture.h"

#include "core/plugin/accepted_guids.h"
#include "core/plugin/base_interface.h"
#include "core/plugin/import_interface.h"
#include "support/picture_checks.h"
#include "support/test_registry.h"

#include <QAbstractButton>
#include <QDialog>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using view::main_wnd_test_access;

// Named, not anonymous: a lambda of the test class captures dialog_buttons,
// and a type of an anonymous namespace would give the closure internal linkage.
namespace plugin_pictures_checks {

QStringList deliveredGuids()
{
    return plugin::acceptedGuids().mid(0, 13);
}

QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The names of the buttons of a shown dialog that show a picture, and the
// names of those whose picture is missing, blank or one-coloured. The
// buttons that rows make in code (a delete button per mapping row) have no
// name: they are checked, and named by their tool tip when faulty.
struct dialog_buttons
{
    QStringList pictured;
    QStringList faulty;
};

dialog_buttons buttonsOf(QDialog *dialog)
{
    dialog->show();
    QTest::qWait(0);
    dialog_buttons found;
    for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
        if (button->icon().isNull() || button->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const QImage shown = button->icon().pixmap(16, 16).toImage();
        if (shown.isNull() || !tvltest::isPainted(shown) || tvltest::isOneColoured(iconImage(button->icon())))
            found.faulty << (button->objectName().isEmpty() ? button->toolTip() : button->objectName());
        else if (!button->objectName().isEmpty())
            found.pictured << button->objectName();
    }
    found.pictured.sort();
    found.faulty.sort();
    dialog->reject();
    return found;
}

} // namespace plugin_pictures_checks

using namespace plugin_pictures_checks;

class PluginPicturesTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<main_wnd_test::installation> m_installation;
    std::unique_ptr<view::main_wnd> m_window;
    QTemporaryDir m_dir;

private slots:
    // One window hosts the plug-ins for every case: the pictures do not
    // change with what a case does.
    void initTestCase()
    {
        m_installation = std::make_unique<main_wnd_test::installation>();
        m_window = main_wnd_test::newWindow();
        m_window->doLoadProject(main_wnd_test::makeProjectFile(m_dir.path(), QStringLiteral("pictures")));
    }
    void cleanupTestCase()
    {
        m_window.reset();
        m_installation.reset();
    }

    void pluginIconsArePictures_data()
    {
        QTest::addColumn<QString>("guid");
        for (const QString &guid : deliveredGuids())
            QTest::newRow(qPrintable(guid)) << guid;
    }
    void pluginIconsArePictures()
    {
        QFETCH(QString, guid);
        const plugin::base_interface *plugin = main_wnd_test_access::plugin(*m_window, guid);
        QVERIFY2(plugin, "not loaded from the plug-ins folder");
        const QImage icon = iconImage(plugin->getIcon());
        QVERIFY2(tvltest::isPainted(icon), qPrintable(plugin->getName()));
        QVERIFY2(!tvltest::isOneColoured(icon), qPrintable(plugin->getName()));
        QVERIFY(!plugin->getIconSettings().isNull());
    }

    void pluginIconsDiffer()
    {
        QList<QPair<QString, QImage>> seen;
        for (const QString &guid : deliveredGuids()) {
            const plugin::base_interface *plugin = main_wnd_test_access::plugin(*m_window, guid);
            QVERIFY(plugin);
            const QImage icon = iconImage(plugin->getIcon());
            for (const auto &other : std::as_const(seen))
                QVERIFY2(other.second != icon, qPrintable(plugin->getName() + QStringLiteral(" looks like ") + other.first));
            seen.append({plugin->getName(), icon});
        }
    }

    void namedPicturesLoad_data()
    {
        QTest::addColumn<QString>("path");
        // The import dialogs name their pictures under the prefix of each
        // import plug-in.
        const QString plugins = QStringLiteral(TVL_SOURCE_DIR "/plugins");
        QStringList paths = tvltest::namedResourcePaths({plugins});
        paths << tvltest::namedResourcePaths(
            {plugins + QStringLiteral("/database_import")},
            {QStringLiteral(":/mysql_import/images/"), QStringLiteral(":/postgresql_import/images/"),
             QStringLiteral(":/sqlite_import/images/"), QStringLiteral(":/odbc_import/images/")});
        paths.removeDuplicates();
        QVERIFY(paths.contains(QStringLiteral(":/cpp_export/images/ok.png")));
        QVERIFY(paths.contains(QStringLiteral(":/odbc_import/images/connection.png")));
        for (const QString &path : std::as_const(paths))
            QTest::newRow(qPrintable(path)) << path;
    }
    void namedPicturesLoad()
    {
        QFETCH(QString, path);
        QVERIFY2(QFile::exists(path), "not in the resources");
        const QImage image(path);
        QVERIFY2(!image.isNull(), "does not load");
        QVERIFY2(!tvltest::isOneColoured(image), "one colour: a placeholder, not a picture");
    }

    void dialogButtonsShowPictures_data()
    {
        QTest::addColumn<QString>("guid");
        QTest::addColumn<QStringList>("pictured");
        const QStringList okCancelHelp{"m_btnCancel", "m_btnHelpManual", "m_btnOk"};
        const QStringList withDebug{"m_btnCancel", "m_btnDebugCustomScript", "m_btnHelpManual", "m_btnOk"};
        const QStringList databaseImport{"m_btnCancel",     "m_btnCollapseSchema", "m_btnConnect", "m_btnExpandSchema",
                                         "m_btnHelpManual", "m_btnOk"};
        QTest::newRow("C++ export settings") << plugin::guid::cpp_export << withDebug;
        QTest::newRow("services export settings") << plugin::guid::cpp_services_export << withDebug;
        QTest::newRow("model/view export settings") << plugin::guid::cpp_model_view_export << withDebug;
        QTest::newRow("DDL export settings")
            << plugin::guid::generic_ddl_export
            << QStringList{"m_btnCancel", "m_btnDebugCustomScript", "m_btnHelpManual", "m_btnOk",
                           "m_btnRestoreDefaultTypeMapping"};
        QTest::newRow("XML export settings") << plugin::guid::xml_export << okCancelHelp;
        QTest::newRow("source-control export settings") << plugin::guid::source_control_export << withDebug;
        QTest::newRow("printer settings") << plugin::guid::printer << okCancelHelp;
        QTest::newRow("MySQL import") << plugin::guid::mysql_import << databaseImport;
        QTest::newRow("PostgreSQL import") << plugin::guid::postgresql_import << databaseImport;
        QTest::newRow("SQLite import") << plugin::guid::sqlite_import << databaseImport;
        QTest::newRow("ODBC import") << plugin::guid::odbc_import << databaseImport;
        QTest::newRow("source-control import") << plugin::guid::source_control_import << okCancelHelp;
        QTest::newRow("JSON import") << plugin::guid::json_import << okCancelHelp;
    }
    void dialogButtonsShowPictures()
    {
        QFETCH(QString, guid);
        QFETCH(QStringList, pictured);
        plugin::base_interface *plugin = main_wnd_test_access::plugin(*m_window, guid);
        QVERIFY(plugin);
        QList<dialog_buttons> shown;
        m_installation->prompter.dialogActions = [&shown](QDialog *dialog) { shown << buttonsOf(dialog); };
        if (auto *importer = qobject_cast<plugin::import_interface *>(plugin))
            (void)importer->importProject(*main_wnd_test_access::project(*m_window));
        else
            QVERIFY(!plugin->showSettings());
        QVERIFY2(!shown.isEmpty(), "no dialog shown");
        QCOMPARE(shown.first().faulty, QStringList());
        QCOMPARE(shown.first().pictured, pictured);
    }
};

TVL_TEST_CLASS(PluginPicturesTest);

#include "plugin_pictures_test.moc"
