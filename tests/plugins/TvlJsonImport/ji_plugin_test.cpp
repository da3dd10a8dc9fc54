// The plug-in object: the command-line file on the first run only, the
// messages and signals of a run, the result dialog of a failed run, the
// undo step of the main window, and the file dialog's stored row and
// manual page.

#include "ji_fixture.h"
#include "json_import.h"
#include "json_import_process.h"
#include "main_wnd_fixture.h"
#include "sc_fixture.h"
#include "wnd_json_import.h"

#include "core/context/ctx_global.h"
#include "core/model/project/project.h"
#include "core/plugin/accepted_guids.h"
#include "core/tools/help_manual.h"
#include "core/undo_redo/undo_host.h"
#include "support/test_registry.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

namespace {

template <class T>
T *jiWidget(const QWidget &dialog, const char *name)
{
    return dialog.findChild<T *>(QLatin1String(name));
}

const QString jiRowsGuid = QString::fromLatin1(plugin::guid::json_import) + QStringLiteral("_WND_JSON_IMPORT");

// The messages the plug-in sent, in order.
QStringList jiMessages(const QSignalSpy &spy)
{
    QStringList texts;
    for (const QList<QVariant> &call : spy)
        texts << call.at(0).toString();
    return texts;
}

} // namespace

class JiPluginTest : public QObject
{
    Q_OBJECT

private slots:
    // First: the command-line option is read by the first run of the process.
    void optionOnFirstRunOnly();
    void cleanup();
    void processRefusal_data();
    void processRefusal();
    void successfulRun();
    void failedRunShowsResult();
    void undoStep();
    void dialogRow_data();
    void dialogRow();
    void manualPage();

private:
    QTemporaryDir m_files;
};

TVL_TEST_CLASS(JiPluginTest);

void JiPluginTest::cleanup()
{
    tools::help_manual::setUrlOpener({});
    view::main_wnd_test_access::registerWindow(nullptr);
    undo_redo::undo_host::setInstance(nullptr);
}

void JiPluginTest::optionOnFirstRunOnly()
{
    sc_test::project_on_disk shop;
    sc_test::saveShop(shop);
    const QString file = QDir(m_files.path()).filePath(QStringLiteral("option.json"));
    QVERIFY(ji_test::writeFile(file, ji_test::projectJson(*shop.reload())));
    view::main_wnd window;
    view::main_wnd_test_access::registerWindow(&window);
    view::main_wnd_test_access::checkAppArguments(
        window, {QStringLiteral("Tavrelo"), QStringLiteral("--TvlJsonImport_file=") + file});
    plugin::json_import plugin;
    QSignalSpy reloads(&plugin, &plugin::base_interface::onReloadProject);

    QVERIFY(plugin.importProject(*shop.project()).getValue());
    QVERIFY(shop.prompter.texts(QStringLiteral("execDialog")).isEmpty());
    QCOMPARE(plugin.getImportFile(false), file);
    QCOMPARE(reloads.count(), 1);

    QVERIFY(plugin.importProject(*shop.project()).getValue());
    QCOMPARE(shop.prompter.texts(QStringLiteral("execDialog")).count(), 1);
    QCOMPARE(reloads.count(), 1);
}

void JiPluginTest::processRefusal_data()
{
    QTest::addColumn<bool>("withPlugin");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("text");

    QTest::newRow("no plug-in") << false << QString() << QStringLiteral("JSON import plugin is empty");
    QTest::newRow("no file") << true << QString() << QStringLiteral("JSON import file must be defined");
    QTest::newRow("a missing file, named as given")
        << true << QStringLiteral("missing.json") << QStringLiteral("JSON import file 'missing.json' doesn't exist");
}

void JiPluginTest::processRefusal()
{
    QFETCH(bool, withPlugin);
    QFETCH(QString, file);
    QFETCH(QString, text);
    sc_test::project_on_disk shop;
    const QByteArray before = ji_test::fileHash(shop.filePath());
    plugin::json_import plugin;
    plugin.setImportFile(file);
    plugin::json_import_process process;
    const kz_bool result = process.import(withPlugin ? &plugin : nullptr, *shop.project());
    QVERIFY(!result.getValue());
    QCOMPARE(result.getDescription(), text);
    QCOMPARE(ji_test::fileHash(shop.filePath()), before);
}

void JiPluginTest::successfulRun()
{
    sc_test::project_on_disk shop;
    sc_test::saveShop(shop);
    const QString file = QDir(m_files.path()).filePath(QStringLiteral("run.json"));
    QVERIFY(ji_test::writeFile(file, ji_test::projectJson(*shop.reload())));
    shop.prompter.dialogActions = [&file](QDialog *dialog) {
        jiWidget<QLineEdit>(*dialog, "m_txtFileLocation")->setText(file);
        jiWidget<QPushButton>(*dialog, "m_btnOk")->click();
    };
    plugin::json_import plugin;
    QSignalSpy messages(&plugin, &plugin::base_interface::onMessage);
    QSignalSpy reloads(&plugin, &plugin::base_interface::onReloadProject);
    QSignalSpy layouts(&plugin, &plugin::base_interface::onOrganizeLayout);

    const kz_bool result = plugin.importProject(*shop.project());
    QVERIFY(result.getValue());
    QVERIFY(result.getDescription().isEmpty());
    QCOMPARE(jiMessages(messages), QStringList({QStringLiteral("Start JSON import process, please wait..."),
                                                QStringLiteral("Organize diagram layout"),
                                                QStringLiteral("JSON plugin import process to current project finished")}));
    QCOMPARE(reloads.count(), 1);
    QCOMPARE(layouts.count(), 1);
    QCOMPARE(tvltest::storedPluginRows(shop.filePath(), jiRowsGuid), QStringList({QStringLiteral("JSON_IMPORT_FILE=") + file}));
}

void JiPluginTest::failedRunShowsResult()
{
    sc_test::project_on_disk shop;
    const QString file = QDir(m_files.path()).filePath(QStringLiteral("broken.json"));
    QVERIFY(ji_test::writeFile(file, "[\n]\n"));
    QString shown;
    shop.prompter.dialogActions = [&file, &shown](QDialog *dialog) {
        if (QLineEdit *field = jiWidget<QLineEdit>(*dialog, "m_txtFileLocation")) {
            field->setText(file);
            jiWidget<QPushButton>(*dialog, "m_btnOk")->click();
            return;
        }
        shown = jiWidget<QPlainTextEdit>(*dialog, "m_txtResult")->toPlainText();
    };
    plugin::json_import plugin;
    QSignalSpy messages(&plugin, &plugin::base_interface::onMessage);
    QSignalSpy reloads(&plugin, &plugin::base_interface::onReloadProject);
    QSignalSpy layouts(&plugin, &plugin::base_interface::onOrganizeLayout);

    QVERIFY(plugin.importProject(*shop.project()).getValue());
    QCOMPARE(shown, QStringLiteral("Unable to read an object of class 'model::project' from JSON: the value is not a JSON "
                                   "object"));
    QCOMPARE(jiMessages(messages), QStringList({QStringLiteral("Start JSON import process, please wait..."),
                                                QStringLiteral("An error occurred during JSON import process")}));
    QCOMPARE(reloads.count(), 1);
    QCOMPARE(layouts.count(), 0);
}

void JiPluginTest::undoStep()
{
    sc_test::project_on_disk shop;
    sc_test::saveShop(shop);
    const model::project_ptr project = shop.reload();
    const QString file = QDir(m_files.path()).filePath(QStringLiteral("undo.json"));
    QVERIFY(ji_test::writeFile(file, ji_test::edited(ji_test::projectJson(*project), [](QJsonObject &root) {
        root.insert(QStringLiteral("description"), QStringLiteral("imported"));
    })));
    const auto storedDescription = [&shop] {
        return context_test::file_probe(shop.filePath()).value(QStringLiteral("SELECT description FROM t_project")).toString();
    };
    const QString before = storedDescription();
    const std::unique_ptr<view::main_wnd> window = main_wnd_test::newWindow();
    view::main_wnd_test_access::setProject(*window, project);
    shop.prompter.dialogActions = [&file](QDialog *dialog) {
        jiWidget<QLineEdit>(*dialog, "m_txtFileLocation")->setText(file);
        jiWidget<QPushButton>(*dialog, "m_btnOk")->click();
    };
    plugin::json_import plugin;

    QVERIFY(plugin.importProject(*project).getValue());
    QUndoStack *stack = window->getUndoStack();
    QVERIFY(stack);
    QCOMPARE(stack->count(), 1);
    QCOMPARE(stack->text(0), QStringLiteral("import from JSON file"));
    QCOMPARE(storedDescription(), QStringLiteral("imported"));
    stack->undo();
    QCOMPARE(storedDescription(), before);
}

void JiPluginTest::dialogRow_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("ok");

    QTest::newRow("the last stored row fills the field; Ok replaces both by one row")
        << QStringList({QStringLiteral("first.json"), QStringLiteral("second.json")}) << QStringLiteral("second.json")
        << true;
    QTest::newRow("cancel stores the typed text too")
        << QStringList() << QString() << false;
}

void JiPluginTest::dialogRow()
{
    QFETCH(QStringList, stored);
    QFETCH(QString, shown);
    QFETCH(bool, ok);
    sc_test::project_on_disk shop;
    for (const QString &value : stored)
        QVERIFY(shop.exec(QStringLiteral("INSERT INTO t_plugin_params (plugin_guid, param_key, param_value) VALUES "
                                         "('%1', 'JSON_IMPORT_FILE', '%2')")
                              .arg(jiRowsGuid, value)));
    plugin::json_import plugin;
    view::wnd_json_import dialog;
    dialog.setPlugin(&plugin);
    QCOMPARE(jiWidget<QLineEdit>(dialog, "m_txtFileLocation")->text(), shown);

    jiWidget<QLineEdit>(dialog, "m_txtFileLocation")->setText(QStringLiteral("typed/file.json"));
    jiWidget<QPushButton>(dialog, ok ? "m_btnOk" : "m_btnCancel")->click();
    QCOMPARE(dialog.result() == QDialog::Accepted, ok);
    QCOMPARE(plugin.getImportFile(false), ok ? QStringLiteral("typed/file.json") : QString());
    QCOMPARE(tvltest::storedPluginRows(shop.filePath(), jiRowsGuid),
             QStringList({QStringLiteral("JSON_IMPORT_FILE=typed/file.json")}));
}

void JiPluginTest::manualPage()
{
    sc_test::project_on_disk shop;
    QList<QUrl> opened;
    tools::help_manual::setUrlOpener([&opened](const QUrl &url) { opened << url; });
    plugin::json_import plugin;
    view::wnd_json_import dialog;
    dialog.setPlugin(&plugin);
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));

    jiWidget<QPushButton>(dialog, "m_btnHelpManual")->click();
    QTest::keyClick(&dialog, Qt::Key_F1);
    QCOMPARE(opened.count(), 2);
    QVERIFY(opened.first().toString().endsWith(QStringLiteral("#wnd_json_import")));
    QCOMPARE(opened.last(), opened.first());
}

#include "ji_plugin_test.moc"
