// A second model/view run of the shop project after every banner date on
// disk was set back: nothing is rewritten (bytes and modification times),
// yet every message and every "AFTER_CLOSING_FILE" script call comes again.
// Custom files that the user edited keep their bytes.

#include "model_view_shop_fixture.h"

#include "cpp_model_view_builder.h"

#include "core/tools/trust_service.h"
#include "plugin_project_fixture.h"
#include "support/test_registry.h"

#include <QDir>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The files named by the "AFTER_CLOSING_FILE" calls that the recording
// script logged since the log was last emptied, relative to the folder,
// sorted.
QStringList modelViewClosedFiles(const QString &dir)
{
    QStringList files;
    // Calls are separated by the character 0x1e. Empty parts are skipped, so a log that was just
    // emptied gives no calls, and neither does a separator at its end.
    const QStringList calls = QString::fromUtf8(qgetenv("TVL_CPP_SCRIPT_LOG")).split(QChar(0x1e), Qt::SkipEmptyParts);
    for (const QString &call : calls) {
        // action|default value|file|entity|enumeration; only the default
        // value may hold the separator.
        const QStringList fields = call.split(QLatin1Char('|'));
        // The file is counted from the end, as the default value may add fields: "A|x|y|f|e|n"
        // splits into six, and index 6 - 3 = 3 is "f".
        if (fields.first() == QLatin1String("AFTER_CLOSING_FILE"))
            files << QDir(dir).relativeFilePath(fields.at(fields.size() - 3));
    }
    // Sorting matches the key order of the maps that the result is compared with. Repeats are
    // kept, so a file closed twice makes the comparison fail.
    files.sort();
    return files;
}

QStringList modelViewMessages(const QSignalSpy &spy)
{
    QStringList texts;
    for (const QList<QVariant> &message : spy)
        texts << message.at(0).toString();
    return texts;
}

// Every banner date of the folder's files written as 1999/01/01 00:00.
bool modelViewBackdate(const QString &dir)
{
    // The pattern covers date and time to the minute, and the replacement has the same form, so a
    // backdated banner differs from a fresh one in its digits alone.
    static const QRegularExpression date(QStringLiteral("\\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d"));
    // Each file is written back, with or without a date in it, so modification times have to be
    // read after this call. The first failed write ends it with false, leaving the rest as they
    // were.
    const QMap<QString, QByteArray> files = tvltest::tree(dir);
    for (auto file = files.cbegin(); file != files.cend(); ++file) {
        const QString text = QString::fromUtf8(file.value()).replace(date, QStringLiteral("1999/01/01 00:00"));
        if (!tvltest::writeFile(QDir(dir).filePath(file.key()), text.toUtf8()))
            return false;
    }
    return true;
}

} // namespace

// These tests run the builder on real folders and compare what is on disk, what was announced and
// what the script logged. The log is one environment variable for the process, so a test empties
// it before each run that it wants to look at.
class ModelViewReExportTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void unchangedRunRewritesNothing_data();
    void unchangedRunRewritesNothing();
    void editedCustomFilesAreKept();
    void closingHooksSeeTheirFilesInPlace();
};

TVL_TEST_CLASS(ModelViewReExportTest);

void ModelViewReExportTest::cleanup()
{
    tools::trust_service::instance().resetForTests();
    qunsetenv("TVL_CPP_SCRIPT_LOG");
}

void ModelViewReExportTest::unchangedRunRewritesNothing_data()
{
    QTest::addColumn<int>("kind");

    QTest::newRow("built-in templates") << 0;
    QTest::newRow("built-in templates on the services client") << 2;
}

void ModelViewReExportTest::unchangedRunRewritesNothing()
{
    QFETCH(int, kind);

    model_view_test::shop_setup setup;
    const kz_bool others = setup.exportEntitiesAndServices();
    QVERIFY2(others, qPrintable(others.getDescription()));
    setup.modelView.setCppTemplate(static_cast<plugin::cpp_model_view_template::enum_template>(kind));
    QVERIFY(tvltest::loadTrustedScript(setup.modelView, QStringLiteral(TVL_CPP_SCRIPTS_DIR "/record.js")));
    const QString dir = setup.modelView.getCppExportPath(true);
    plugin::cpp_model_view_builder builder(&setup.modelView);
    QSignalSpy spy(&builder, &plugin::cpp_model_view_builder::onMessage);
    qputenv("TVL_CPP_SCRIPT_LOG", "");
    QVERIFY(builder.build(setup.project()));
    const QStringList firstMessages = modelViewMessages(spy);
    QStringList generated = tvltest::tree(dir).keys();
    // On the first run no file exists yet, so each one, custom files included, is closed exactly
    // once.
    QCOMPARE(modelViewClosedFiles(dir), generated);
    // Without the old dates, a second run within the same minute would produce the same bytes, and
    // a rewrite could go unnoticed in the contents.
    QVERIFY(modelViewBackdate(dir));
    // Both snapshots come after the backdating, which itself changes bytes and modification times.
    const QMap<QString, QByteArray> backdated = tvltest::tree(dir);
    const QMap<QString, QDateTime> times = tvltest::modificationTimes(dir);
    spy.clear();
    qputenv("TVL_CPP_SCRIPT_LOG", "");
    // The pause lets the clock move on, so that a file rewritten by the second run would get a
    // later modification time than the recorded one.
    QTest::qWait(20);

    QVERIFY(builder.build(setup.project()));

    QCOMPARE(tvltest::tree(dir), backdated);
    QCOMPARE(tvltest::modificationTimes(dir), times);
    QCOMPARE(modelViewMessages(spy), firstMessages);
    // Custom files exist already: only they are not closed again.
    generated.removeIf([](const QString &file) { return file.startsWith(QLatin1String("custom/")); });
    // The generated files are left alone on disk, yet their closing calls are still expected.
    QCOMPARE(modelViewClosedFiles(dir), generated);
}

void ModelViewReExportTest::editedCustomFilesAreKept()
{
    model_view_test::shop_setup setup;
    const kz_bool others = setup.exportEntitiesAndServices();
    QVERIFY2(others, qPrintable(others.getDescription()));
    const QString dir = setup.modelView.getCppExportPath(true);
    QVERIFY(plugin::cpp_model_view_builder(&setup.modelView).build(setup.project()));
    const QMap<QString, QByteArray> first = tvltest::tree(dir);
    // The edited files are of four sorts: a class header, a class source, the qmake include file
    // and the precompiled header.
    const QStringList edited = {"custom/include/sales_Order.model_view.h", "custom/src/ref_Country.model_view.cpp",
                                "custom/shop.model_view.pri",
                                "custom/include/shop_precompiled_header.model_view.h"};
    for (const QString &file : edited)
        QVERIFY(tvltest::writeFile(QDir(dir).filePath(file), "// edited " + file.toUtf8() + "\n"));
    // One custom file is removed instead of edited, to tell a missing file, which is to be created
    // again, from an existing one, which is to be kept.
    const QString deleted = QStringLiteral("custom/src/Customer.model_view.cpp");
    QVERIFY(QFile::remove(QDir(dir).filePath(deleted)));

    // With custom files off, the build must not bring the deleted file back. Turning them on again
    // restores it, while the edited files have to survive both builds.
    setup.modelView.setGenerateCustomFiles(false);
    QVERIFY(plugin::cpp_model_view_builder(&setup.modelView).build(setup.project()));
    QVERIFY(!tvltest::tree(dir).contains(deleted));
    setup.modelView.setGenerateCustomFiles(true);
    QVERIFY(plugin::cpp_model_view_builder(&setup.modelView).build(setup.project()));

    const QMap<QString, QByteArray> files = tvltest::tree(dir);
    QCOMPARE(files.keys(), first.keys());
    for (const QString &file : edited)
        QCOMPARE(files.value(file), "// edited " + file.toUtf8() + "\n");
    // The restored file carries a new banner date, so dates are masked on both sides. The edited
    // files above are compared byte for byte.
    QCOMPARE(services_test::maskedDates(QString::fromUtf8(files.value(deleted))),
             services_test::maskedDates(QString::fromUtf8(first.value(deleted))));
}

// Every "AFTER_CLOSING_FILE" call finds its file at its place with the text
// it was given, and all before the end of the run.
void ModelViewReExportTest::closingHooksSeeTheirFilesInPlace()
{
    model_view_test::shop_setup setup;
    const kz_bool others = setup.exportEntitiesAndServices();
    QVERIFY2(others, qPrintable(others.getDescription()));
    QVERIFY(tvltest::loadTrustedScript(setup.modelView, QStringLiteral(TVL_CPP_SCRIPTS_DIR "/record_closed_files.js")));
    qputenv("TVL_CPP_SCRIPT_LOG", "");
    plugin::cpp_model_view_builder builder(&setup.modelView);

    QVERIFY(builder.build(setup.project()));

    const QString dir = setup.modelView.getCppExportPath(true);
    QStringList closed = tvltest::closedFilesLog(dir);
    // Taking off the last entry proves that the end of the export was logged after all the closing
    // calls. It also leaves file entries alone for the comparison below.
    QCOMPARE(closed.takeLast(), QStringLiteral("PLUGIN_EXPORT_END"));
    // The order in which files are closed is not part of this check, so the entries are sorted
    // before they are compared.
    closed.sort();
    QCOMPARE(closed, tvltest::everyFileInPlace(dir));
}

#include "model_view_reexport_test.moc"
