// Content of single objects and what a build passes over: relationship
// kinds out of range, a relationship without carrying property, elements
// never saved, colour keys without element, and kinds without any element;
// a linked element that cannot be read fails the build instead of leaving
// its link empty.

#include "sc_fixture.h"
#include "source_control_export_builder.h"

#include "core/model/project/comment.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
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
    void unreadableLinkFails_data();
    void unreadableLinkFails();
};

TVL_TEST_CLASS(ScContentTest);

void ScContentTest::relationship_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("withProperty");
    // Serves two purposes: the written kind if the conversion succeeds, the error text if it does
    // not.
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
    // The cast lets a number such as 9 into the relationship although it names no known kind.
    relation.setType(static_cast<model::relationship::type_relation>(kind));
    const model::entity_ptr owner = sc_test::entity(QStringLiteral("shop"), QStringLiteral("Order"));
    if (withProperty)
        relation.setProperty(sc_test::property(owner, QStringLiteral("customer"), QStringLiteral("long")));

    // RapidJSON values use memory of the document's allocator, so the document is declared first
    // and outlives the value. It has to be made an object before members can be added.
    sc_builder::type_json_doc doc;
    doc.SetObject();
    sc_builder::type_json_val value;
    const kz_bool result = builder.cvtRelationToJson(relation, doc, value);
    // One comparison covers both outcomes: the conversion succeeds exactly when a property was
    // given.
    QCOMPARE(bool(result), withProperty);
    if (!withProperty) {
        QCOMPARE(result.getDescription(), expected);
        return;
    }
    const auto &kindValue = value["type_relation"];
    // A known kind is stored as a string and an unknown one as a number, and each must be read
    // with its own getter. Kind 3 gives many-to-many, kind 9 gives the text 9.
    QCOMPARE(kindValue.IsString() ? QString::fromUtf8(kindValue.GetString()) : QString::number(kindValue.GetInt()),
             expected);
    QCOMPARE(QString::fromUtf8(value["property"]["key"].GetString()), QStringLiteral("shop::Order::customer"));
    // No target entity was set, so the member must be left out and not written empty.
    QVERIFY(!value.HasMember("entity_target_key"));
}

void ScContentTest::unsavedAndMissingKindsGiveNoFile()
{
    sc_test::project_on_disk disk;
    // The entity is made in memory and never saved, so it has no id from the project file.
    const model::entity_ptr unsaved = sc_test::entity(QStringLiteral("shop"), QStringLiteral("Draft"));
    auto entities = std::make_shared<model::list_of_entity>();
    entities->insert(0, unsaved);
    // Replaces the project's own list, so the build meets the unsaved entity and nothing else of
    // that kind. The comments are treated the same way below.
    disk.project()->setListOfAllEntities(entities);
    auto comments = std::make_shared<model::list_of_comment>();
    comments->insert(0, std::make_shared<model::comment>());
    disk.project()->setListOfAllComments(comments);
    // The row's key ends in 0, the key under which the unsaved entity was inserted, so a box row
    // must not lead to a file for it either.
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
    // The slash ties the pattern to whole directory names at the start of the path. A path like
    // project_params/... passes, since that file is written even for a project without elements.
    QCOMPARE(files.filter(QRegularExpression(QStringLiteral("^(entity|comment|enumeration|view)/"))), QStringList());
    QVERIFY(files.contains(QStringLiteral("shop.tvl.export.json")));
    // Kinds without any element get no directory.
    for (const char *kind : {"enumeration", "plugin_params"})
        QVERIFY2(!QFileInfo::exists(QDir(disk.exportDir()).filePath(QLatin1String(kind))), kind);
}

void ScContentTest::unreadableLinkFails_data()
{
    // Names the place that gets the stub, while kind is the word expected in the message. A type
    // entity and a parent differ in the first and share the second.
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("kind");

    QTest::newRow("entity of a property type") << QStringLiteral("type entity") << QStringLiteral("entity");
    QTest::newRow("enumeration of a property type") << QStringLiteral("type enumeration")
                                                    << QStringLiteral("enumeration");
    QTest::newRow("parent entity") << QStringLiteral("parent") << QStringLiteral("entity");
}

void ScContentTest::unreadableLinkFails()
{
    QFETCH(QString, link);
    QFETCH(QString, kind);
    sc_test::project_on_disk disk;
    plugin::source_control_export plugin;
    sc_builder builder(&plugin);
    const model::entity_ptr owner = sc_test::entity(QStringLiteral("shop"), QStringLiteral("Order"));
    // Made for every row, though only the two rows on property types hang their stub on it.
    const model::property_ptr typed = sc_test::property(owner, QStringLiteral("status"), QStringLiteral("long"));
    // Stubs holding only an id that the project file does not hold.
    constexpr long missingId = 999;
    if (link == QStringLiteral("type entity"))
        typed->getType()->setEntity(std::make_shared<model::entity>(missingId));
    else if (link == QStringLiteral("type enumeration"))
        typed->getType()->setEnumeration(std::make_shared<model::enumeration>(missingId));
    else
        owner->setParent(std::make_shared<model::entity>(missingId));

    sc_builder::type_json_doc doc;
    doc.SetObject();
    // The stubs are accepted without complaint when they are set; the missing element comes to
    // light during the conversion.
    const kz_bool result = builder.cvtEntityToJson(*owner, doc);
    QVERIFY(!result);
    // Only the start is compared, for example "Cannot read the entity of id 999 from the project
    // file", so the message may go on with details of the cause.
    QVERIFY2(result.getDescription().startsWith(QStringLiteral("Cannot read the %1 of id %2 from the project file")
                                                    .arg(kind)
                                                    .arg(missingId)),
             qPrintable(result.getDescription()));
}

#include "sc_content_test.moc"
