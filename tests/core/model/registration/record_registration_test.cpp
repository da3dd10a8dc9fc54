// The registrations of the settings, history, user, imported-schema and
// stored view-state records: class key, table, class version, own members
// in order with their column types and member versions, the columns of the
// tables that create table makes, and the global-database marker.

#include "core/model/model_test_fixture.h"

#include "kzeron/registry/jz_class.h"
#include "kzeron/registry/jz_data_member.h"
#include "kzeron/registry/jz_data_member_x.h"
#include "kzeron/registry/kz_class_x.h"
#include "support/test_registry.h"

#include <QtTest>

using model_test::model_database;

namespace {

// "name:TYPE:version" of each own member of the class, in registration
// order; the type is empty for members without a column.
QStringList ownMembers(const kz::JzClass *descriptor)
{
    QStringList members;
    // This registry holds the class's own members only. An inherited id is missing from it, which
    // is why most rows list none.
    const kz::JzDataMemberX *registry = descriptor->getDataMemberX();
    for (long position = 0; position < registry->count(); ++position) {
        const kz::JzDataMember *member = registry->get(position);
        // A member without a column leaves two colons side by side, as in "list_users::0".
        members.append(member->getKey() + QLatin1Char(':') + member->getSqlType()
                       + QLatin1Char(':') + QString::number(member->getVersion()));
    }
    return members;
}

} // namespace

// Both tests are driven by data tables, and each row works on its own model_database and looks its
// class up by key.
class RecordRegistrationTest : public QObject
{
    Q_OBJECT

private slots:
    void registration_data();
    void registration();
    void identifierIsFoundInTheBaseClasses_data();
    void identifierIsFoundInTheBaseClasses();
};

TVL_TEST_CLASS(RecordRegistrationTest);

// In each row that lists members, the highest member version equals the class version: global
// settings are at 4 because disable_undo_redo has version 4. A newly registered member needs its
// entry here, at its place in the registration order, and a higher class version in the row if it
// raises that.
void RecordRegistrationTest::registration_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("table");
    // The column type is long, so the rows must write 0L or 4L. QTest checks the type of each
    // value and does not accept an int in its place.
    QTest::addColumn<long>("version");
    QTest::addColumn<bool>("globalDatabase");
    QTest::addColumn<QStringList>("members");

    QTest::newRow("global settings")
        << "model::global_params" << "t_global_params" << 4L << false
        << QStringList{"list_recent_projects:TEXT:0",
                       "last_project_location:TEXT:0",
                       "auto_load_last_project_at_startup:SMALLINT:0",
                       "kzeron_path:TEXT:0",
                       "display_property_type_in_entities_viewer:SMALLINT:1",
                       "entity_width:INTEGER:2",
                       "enumeration_width:INTEGER:2",
                       "comment_width:INTEGER:2",
                       "use_old_style_to_draw_relationship:SMALLINT:3",
                       "disable_undo_redo:SMALLINT:4"};
    QTest::newRow("plug-in settings")
        << "model::plugin_params" << "t_plugin_params" << 0L << false
        << QStringList{"plugin_guid:TEXT:0", "param_key:TEXT:0", "param_value:TEXT:0"};
    QTest::newRow("project history")
        << "model::project_historic" << "t_project_historic" << 1L << false
        << QStringList{"id_ref:INTEGER:0",      "serialized_project:TEXT:0",
                       "project_file:BLOB:0",    "comment:TEXT:0",
                       "tag:TEXT:0",             "serialized_xml:BLOB:1",
                       "serialized_json:BLOB:1", "tvl_version:INTEGER:1",
                       "tvl_version_str:TEXT:1"};
    QTest::newRow("entity history")
        << "model::entity_historic" << "t_entity_historic" << 0L << false
        << QStringList{"id_ref:INTEGER:0", "serialized_entity:TEXT:0"};
    QTest::newRow("user") << "model::user" << "t_user" << 0L << false
                          << QStringList{"code:TEXT:0", "password_encrypted:TEXT:0",
                                         "first_name:TEXT:0", "last_name:TEXT:0",
                                         "user_group_id:INTEGER:0"};
    // list_users has no column type, so the test compares its registration but does not look for
    // it in the table.
    QTest::newRow("user group") << "model::user_group" << "t_user_group" << 0L << false
                                << QStringList{"name:TEXT:0", "description:TEXT:0",
                                               "list_users::0"};
    QTest::newRow("imported schema root")
        << "model::app_version" << "t_app_version" << 0L << false
        << QStringList{"app_name:TEXT:0", "app_desc:TEXT:0", "version_str:TEXT:0",
                       "version_num:INTEGER:0", "list_tables::0"};
    // The order is that of registration, not of versions: table_namespace with version 1 stands
    // between members of version 0. Sorting this list by version would break the comparison.
    QTest::newRow("imported table")
        << "model::app_table" << "t_app_table" << 1L << false
        << QStringList{"table_key:TEXT:0",      "table_name:TEXT:0",
                       "table_namespace:TEXT:1", "table_desc:TEXT:0",
                       "table_version:INTEGER:0", "table_is_view:SMALLINT:1",
                       "app_version_id:INTEGER:0", "primary_key_id:INTEGER:1",
                       "list_columns::0",        "list_relations::1"};
    QTest::newRow("imported column")
        << "model::app_column" << "t_app_column" << 1L << false
        << QStringList{"column_key:TEXT:0",          "column_name:TEXT:0",
                       "column_desc:TEXT:0",         "column_sql_type:TEXT:1",
                       "column_type:TEXT:1",         "column_default_value:TEXT:1",
                       "column_target_column:TEXT:1", "column_version:INTEGER:0",
                       "column_not_null:SMALLINT:1", "app_table_id:INTEGER:0",
                       "app_pk_id:INTEGER:1",        "app_fk_id:INTEGER:1"};
    QTest::newRow("imported primary key")
        << "model::app_primary_key" << "t_app_primary_key" << 0L << false
        << QStringList{"pk_version:INTEGER:0", "app_table_id:INTEGER:0", "list_columns::0"};
    QTest::newRow("imported foreign key")
        << "model::app_foreign_key" << "t_app_foreign_key" << 0L << false
        << QStringList{"fk_version:INTEGER:0", "fk_target_table:TEXT:0",
                       "fk_target_table_namespace:TEXT:0", "fk_constraint_name:TEXT:0",
                       "app_table_id:INTEGER:0", "list_columns::0"};
    // The marker is true for this record and the four editor layouts. The other view records
    // listed here, such as the boxes and the diagram view, expect it to be absent.
    QTest::newRow("window state") << "view::widget_state" << "t_widget_state" << 0L << true
                                  << QStringList{"key:TEXT:0", "geometry:BLOB:0", "state:BLOB:0",
                                                 "version:INTEGER:0", "splitter:SMALLINT:0"};
    QTest::newRow("entity box") << "view::entity_item" << "t_view_entity_item" << 0L << false
                                << QStringList{"expand_all_properties:SMALLINT:0",
                                               "expand_all_relations:SMALLINT:0"};
    QTest::newRow("enumeration box")
        << "view::enumeration_item" << "t_view_enumeration_item" << 0L << false
        << QStringList{"expand_all_values:SMALLINT:0"};
    QTest::newRow("comment box") << "view::comment_item" << "t_view_comment_item" << 0L << false
                                 << QStringList{"expand_comment_text:SMALLINT:0"};
    // The class adds no members, so the column loop has nothing to do. Its table must still exist
    // and have at least one column, which can then only come from elsewhere than the class's own
    // members.
    QTest::newRow("namespace frame")
        << "view::namespace_item" << "t_view_namespace_item" << 0L << false << QStringList();
    // This class registers "id" itself, as the project tree does, so the identifier appears among
    // its own members.
    QTest::newRow("diagram view") << "view::main_view" << "t_view_main_view" << 0L << false
                                  << QStringList{"id:INTEGER:0", "pos_x:INTEGER:0",
                                                 "pos_y:INTEGER:0", "zoom_percent:INTEGER:0"};
    QTest::newRow("colour record")
        << "view::color_settings" << "t_view_color_settings" << 0L << false
        << QStringList{"color_id:INTEGER:0", "color_level:TEXT:0", "color_key:TEXT:0",
                       "color_1:TEXT:0",     "color_2:TEXT:0",     "color_3:TEXT:0",
                       "font:TEXT:0",        "font_color:TEXT:0"};
    QTest::newRow("entity editor layout")
        << "view::entity_params" << "t_view_entity_params" << 0L << true
        << QStringList{"context_key:TEXT:0", "expand_list_properties:SMALLINT:0",
                       "expand_list_relationships:SMALLINT:0", "expand_meta_data:SMALLINT:0"};
    QTest::newRow("property editor layout")
        << "view::property_params" << "t_view_property_params" << 0L << true
        << QStringList{"context_key:TEXT:0", "expand_meta_data:SMALLINT:0"};
    // The members equal those of the property editor layout, so key and table name are what tell
    // the two registrations apart.
    QTest::newRow("relationship editor layout")
        << "view::relationship_params" << "t_view_relationship_params" << 0L << true
        << QStringList{"context_key:TEXT:0", "expand_meta_data:SMALLINT:0"};
    QTest::newRow("enumeration editor layout")
        << "view::enumeration_params" << "t_view_enumeration_params" << 0L << true
        << QStringList{"context_key:TEXT:0", "expand_list_values:SMALLINT:0",
                       "expand_meta_data:SMALLINT:0"};
    QTest::newRow("project tree") << "view::project_tree" << "t_view_project_tree" << 0L << false
                                  << QStringList{"id:INTEGER:0", "pos_scroll_x:INTEGER:0",
                                                 "pos_scroll_y:INTEGER:0",
                                                 "lst_expanded_state:TEXT:0"};
}

// Compares the registered description with the row first, then the description with the table that
// SQLite really holds. The second part catches a member that is registered correctly but whose
// column is missing or has another type.
void RecordRegistrationTest::registration()
{
    QFETCH(QString, key);
    QFETCH(QString, table);
    QFETCH(long, version);
    QFETCH(bool, globalDatabase);
    QFETCH(QStringList, members);

    model_database database;
    // An unknown key gives null, so the check that follows must come before the descriptor is
    // used. It prints the key to show which class is missing.
    const kz::JzClass *descriptor = kz::KzClassX::getClass(key);
    QVERIFY2(descriptor, qPrintable(key));
    QCOMPARE(descriptor->getName(), table);
    QCOMPARE(descriptor->getVersion(), version);
    // Without the marker the property bag gives an empty text, which equals QString(). A marker
    // set to "0" would therefore fail a row that expects none.
    QCOMPARE(descriptor->getPropertyBag(QStringLiteral("KZ_GLOBAL_DATABASE")).toString(),
             globalDatabase ? QStringLiteral("1") : QString());
    QCOMPARE(ownMembers(descriptor), members);

    // Every member with a column type is a column of the created table.
    QHash<QString, QString> columns;
    const QVariantList names =
        database.column(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table});
    // Names and types come from two queries and are paired by position below. This works because
    // both list the columns of the same table in the same order.
    const QVariantList types =
        database.column(QStringLiteral("SELECT type FROM pragma_table_info(?)"), {table});
    // SQLite answers with no rows, not with an error, when the table doesn't exist. An empty list
    // is thus the sign of a missing table.
    QVERIFY2(!names.isEmpty(), qPrintable(table));
    for (qsizetype i = 0; i < names.size(); ++i)
        columns.insert(names.at(i).toString(), types.at(i).toString());
    // The check runs from members to columns only, so columns that the class did not register
    // itself, such as an inherited id, are not reported.
    for (const QString &member : members) {
        // Section 1 is the type: "code:TEXT:0" gives "TEXT", and "list_users::0" gives an empty
        // text and is skipped. A missing column looks up as an empty text and so differs from any
        // type that gets this far.
        const QString type = member.section(QLatin1Char(':'), 1, 1);
        if (!type.isEmpty())
            QCOMPARE(columns.value(member.section(QLatin1Char(':'), 0, 0)), type);
    }
}

// Model classes inherit their "id" member: only the walk up the base
// classes finds it, and it is the very member the base class registered.
void RecordRegistrationTest::identifierIsFoundInTheBaseClasses_data()
{
    QTest::addColumn<QString>("key");
    // The key serves as the row name too, so a failure names the class directly.
    for (const char *key : {"model::project", "model::entity", "model::property",
                            "model::property_type", "model::relationship", "model::group"})
        QTest::newRow(key) << QString::fromLatin1(key);
}

// Asks for the identifier twice, first in the class alone and then with its base classes, and
// compares the second answer with what model::persistable registered.
void RecordRegistrationTest::identifierIsFoundInTheBaseClasses()
{
    QFETCH(QString, key);

    model_database database;
    const kz::JzClass *descriptor = kz::KzClassX::getClass(key);
    QVERIFY2(descriptor, qPrintable(key));
    // Without an argument the search stays in the class itself, so null is the right answer here.
    // A value would mean that the class registers its own id.
    QVERIFY(descriptor->getId() == nullptr);
    const kz::JzDataMember *id = descriptor->getId(true);
    QVERIFY(id != nullptr);
    QCOMPARE(id->getKey(), QStringLiteral("id"));
    // The pointers are compared, not the keys: the member must be the very object held by the base
    // class, and an equal copy would fail.
    QCOMPARE(id, kz::KzClassX::getClass(QStringLiteral("model::persistable"))->getId());
}

#include "record_registration_test.moc"
