// The two files of the export, written from the shop project: the JSON
// document's bytes and content, the XML archive's root and names, and what
// a failed write leaves behind.

#include "sc_fixture.h"
#include "xml_export_file.h"

#include "core/mapping/support/kz_singleton.h"
#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "kzeron/json/kz_serialize_json_registered.h"
#include "support/file_size_limit.h"
#include "support/test_registry.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// Takes the names from the loaded project and not from a fixed list, so the XML test follows the
// shop fixture when its entities change.
QStringList xeEntityNames(const model::project &project)
{
    QStringList names;
    for (const auto &pair : *project.getListOfAllEntities())
        names << pair.second->getName();
    return names;
}

} // namespace

// Calls the two writers directly, without the plug-in object, so neither stored settings nor
// dialogs play a part. Each test saves the shop project to its own directory and loads it again
// before writing.
class XeFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void jsonFile();
    void xmlFile();
    void failedWrite_data();
    void failedWrite();
};

TVL_TEST_CLASS(XeFilesTest);

void XeFilesTest::jsonFile()
{
    sc_test::project_on_disk disk;
    sc_test::saveShop(disk);
    const model::project_ptr project = disk.reload();
    const QString path = QDir(disk.exportDir()).filePath(QStringLiteral("shop.json"));
    const kz_bool written = plugin::xml_export_file::writeJson(*project, path);
    QVERIFY2(written.getValue(), qPrintable(written.getDescription()));

    const QByteArray bytes = sc_test::readBytes(path);
    // No byte order mark, a four-space indent and one closing line break are part of the expected
    // format.
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
    QVERIFY(bytes.startsWith("{\n    \""));
    QVERIFY(bytes.endsWith("}\n"));
    QJsonParseError error;
    const QJsonDocument parsed = QJsonDocument::fromJson(bytes, &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    // Serializes the same project in memory as the reference. Comparing objects ignores the layout
    // and shows whether the writer added, lost or changed a value.
    const QJsonValue saved = kz::cvt::detail::KzSerializeJsonRegistered_Helper::save(
        kz::KzSingleton<kz::KzClass<model::project>>::getSingleton(), project.get(), QString());
    QCOMPARE(parsed.object(), saved.toObject());
    // Qt's writer lists the keys of every object sorted, so the text is the
    // document written again.
    QCOMPARE(bytes, parsed.toJson(QJsonDocument::Indented));
    const QStringList keys = parsed.object().keys();
    QVERIFY(keys.contains(QStringLiteral("list_all_entities")));
    QVERIFY(parsed.object().value(QStringLiteral("list_all_entities")).isArray());
    // The comparison above would also hold if both sides lacked the entities, so their number is
    // fixed here. It follows the shop fixture and changes with it.
    QCOMPARE(parsed.object().value(QStringLiteral("list_all_entities")).toArray().size(), 7);
}

void XeFilesTest::xmlFile()
{
    sc_test::project_on_disk disk;
    sc_test::saveShop(disk);
    const model::project_ptr project = disk.reload();
    const QString path = QDir(disk.exportDir()).filePath(QStringLiteral("shop.xml"));
    const kz_bool written = plugin::xml_export_file::writeXml(*project, path);
    QVERIFY2(written.getValue(), qPrintable(written.getDescription()));

    const QByteArray bytes = sc_test::readBytes(path);
    QVERIFY2(bytes.startsWith("<model.project"), bytes.left(80).constData());
    QVERIFY(!bytes.contains("<?xml"));
    QVERIFY(!bytes.contains("<!DOCTYPE"));
    QXmlStreamReader reader(bytes);
    QStringList texts;
    int roots = 0;
    // atEnd() also turns true at a parse error, so the loop ends on malformed XML. That is why
    // hasError() has to be asked afterwards.
    while (!reader.atEnd()) {
        reader.readNext();
        // Counts the element at any depth, so a count of 1 also rules out a project nested inside
        // the root.
        if (reader.isStartElement() && reader.name() == QLatin1String("model.project"))
            ++roots;
        // Texts are archived behind "=", which tells an empty text from none.
        if (reader.isCharacters() && reader.text().startsWith(QLatin1Char('=')))
            texts << reader.text().mid(1).toString();
    }
    QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
    QCOMPARE(roots, 1);
    QVERIFY(texts.contains(QStringLiteral("shop")));
    for (const QString &name : xeEntityNames(*project))
        QVERIFY2(texts.contains(name), qPrintable(name));
}

void XeFilesTest::failedWrite_data()
{
    // The two writers word their failure differently, so each row brings its own text. <p> stands
    // for the path, which is known only when the test runs.
    QTest::addColumn<bool>("json");
    QTest::addColumn<QString>("text");

    QTest::newRow("a JSON write past the size limit keeps the older file")
        << true << QStringLiteral("cannot write file : <p>");
    QTest::newRow("an XML write past the size limit keeps the older file")
        << false << QStringLiteral("Cannot write file '<p>'");
}

void XeFilesTest::failedWrite()
{
    QFETCH(bool, json);
    QFETCH(QString, text);
    sc_test::project_on_disk disk;
    sc_test::saveShop(disk);
    const model::project_ptr project = disk.reload();
    const QString path = QDir(disk.exportDir()).filePath(json ? QStringLiteral("shop.json") : QStringLiteral("shop.xml"));
    // These 13 bytes stay well below the size limit and differ from any export, so the check at
    // the end can tell whether they were touched.
    const QByteArray older("older export\n");
    QVERIFY(sc_test::writeScript(path, older));

    // Starts as success, so only the result of the writer can turn it into a failure.
    kz_bool written(true);
    {
        // The limit of 1024 bytes holds for this block alone. The shop export has to be larger
        // than that, or the write would succeed and the test would fail.
        const tvltest::file_size_limit limit(1024);
        written = json ? plugin::xml_export_file::writeJson(*project, path)
                       : plugin::xml_export_file::writeXml(*project, path);
    }
    QVERIFY(!written.getValue());
    QCOMPARE(written.getDescription(), QString(text).replace(QStringLiteral("<p>"), path));
    // The writer may not empty or overwrite the target before the new content is complete.
    QCOMPARE(sc_test::readBytes(path), older);
    // Just the older file may be in the directory: a partial or temporary file left beside it
    // fails the test.
    QCOMPARE(sc_test::treeFiles(disk.exportDir()), QStringList({QFileInfo(path).fileName()}));
}

#include "xe_files_test.moc"
