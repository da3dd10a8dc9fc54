// Content of single objects and what a build passes over: relationship
// kinds out of range, a relationship without carrying property, elements
// never saved, colour keys without element, and kinds without any element.

#include "sc_fixture.h"
#include "source_control_export_builder.h"

#include "core/model/project/comment.h"
#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/project/relationship.h"
#include "support/test_registry.h"

#include <QRegularExpression>
#include <QtTest>

typedef plugin::source_control_export_builder sc_builder;

class ScContentTest : public QObject
{
    Q_OBJECT

private slots:
    void relationship_data();
    void relationship();
    void unsavedAndMissingKindsGiveNoFile();
};

TVL_TEST_CLASS(ScContentTest);

void ScContentTest::relationship_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("withProperty");
    QTest::addColumn<QString>("expected");

    QTest::newRow("kind 9 is written as its number") << 9 << true << QStringLiteral("9");
    QTest::newRow("kind 3 is many-to-many") << 3 << true << QStringLiteral("many-to-many");
    QTest::newRow("no carrying property fails with an empty name")
        << 1 << false << QStringLiteral("Relationship '' is invalid : no property defined");
}

void ScContentTest::relationship()
{
    QFETCH(int, kind);
    QFETCH(bool, withProperty);
    QFETCH(QString, expected);
    sc_test::project_on_disk disk;
    plugin::source_control_export plugin;
    sc_builder builder(&plugin);
    model::relationship relation(5);
    relation.setType(static_cast<model::relationship::type_relation>(kind));
    const model::entity_ptr owner = sc_test::entity(QStringLiteral("shop"), QStringLiteral("Order"));
    if (withProperty)
        relation.setProperty(sc_test::property(owner, QStringLiteral("customer"), QStringLiteral("long")));

    sc_builder::type_json_doc doc;
    doc.SetObject();
    sc_builder::type_json_val value;
    const kz_bool result = builder.cvtRelationToJson(relation, doc, value);
    QCOMPARE(bool(result), withProperty);
    if (!withProperty) {
        QCOMPARE(result.getDescription(), expected);
        return;
    }
    const auto &kindValue = value["type_relation"];
    QCOMPARE(kindValue.IsString() ? QString::fromUtf8(kindValue.GetString()) : QString::number(kindValue.GetInt()),
             expected);
    QCOMPARE(QString::fromUtf8(value["property"]["key"].GetString()), QStringLiteral("shop::Order::customer"));
    QVERIFY(!value.HasMember("entity_target_key"));
}

void ScContentTest::unsavedAndMissingKindsGiveNoFile()
{
    sc_test::project_on_disk disk;
    const model::entity_ptr unsaved = sc_test::entity(QStringLiteral("shop"), QStringLiteral("Draft"));
    auto entities = std::make_shared<model::list_of_entity>();
    entities->insert(0, unsaved);
    disk.project()->setListOfAllEntities(entities);
    auto comments = std::make_shared<model::list_of_comment>();
    comments->insert(0, std::make_shared<model::comment>());
    disk.project()->setListOfAllComments(comments);
    QVERIFY(disk.exec(QStringLiteral("INSERT INTO t_view_entity_item (key, pos_x, pos_y) VALUES ('ITEM_0', 1, 2)")));
    // Element-level colour keys without their "|" part name no element.
    QVERIFY(disk.exec(QStringLiteral("INSERT INTO t_view_color_settings (color_level, color_key) VALUES "
                                     "('ENTITY', 'ENTITY_DEFAULT'), ('NAMESPACE', 'NAMESPACE_BACKGROUND')")));

    plugin::source_control_export plugin;
    plugin.setExportPath(disk.exportDir());
    sc_builder builder(&plugin);
    const kz_bool result = builder.build(*disk.project());
    QVERIFY2(result, qPrintable(result.getDescription()));
    const QStringList files = sc_test::treeFiles(disk.exportDir());
    QCOMPARE(files.filter(QRegularExpression(QStringLiteral("^(entity|comment|enumeration|view)/"))), QStringList());
    QVERIFY(files.contains(QStringLiteral("shop.tvl.export.json")));
    // Kinds without any element get no directory.
    for (const char *kind : {"enumeration", "plugin_params"})
        QVERIFY2(!QFileInfo::exists(QDir(disk.exportDir()).filePath(QLatin1String(kind))), kind);
}

#include "sc_content_test.moc"
