// Loading a whole project from its file: what the entity save wrote comes
// back in the order the views rely on, the parameters are made once, and a
// file opened read-only loads without a single write.

#include "core/context/ctx_project.h"
#include "core/model/project/entity.h"
#include "core/model/entity_fixtures.h"
#include "core/model/project/project.h"
#include "core/model/project/project_params.h"
#include "core/model/project/property.h"
#include "core/model/project/relationship.h"
#include "core/model/project/property_type.h"
#include "core/tools/model_helper.h"
#include "core/tools/project_file_fixture.h"
#include "kzeron/database/kz_sql_database.h"
#include "support/test_registry.h"

#include <QSqlDatabase>
#include <QtTest>

namespace {

// Saves an entity made of a key and plain properties (name, order level),
// and a relationship property "to_<target>" when a target is given.
model::entity_ptr saveLoadedEntity(const QString &name,
                                   const QList<QPair<QString, int>> &plain,
                                   const model::entity_ptr &target = model::entity_ptr())
{
    const model::entity_ptr made = entity_test::makeEntity(0, QString(), name);
    made->setProject(context::ctx_project::getProject());
    entity_test::addProperty(made, entity_test::keyProperty(name + QStringLiteral("_id")));
    for (const auto &item : plain)
        entity_test::addProperty(made, entity_test::plainProperty(item.first, 0, item.second));
    // Level 50 sorts the relationship behind the plain properties, whose levels in these tests go
    // up to 9.
    if (target)
        entity_test::addProperty(made, entity_test::relationProperty(
                                           QStringLiteral("to_") + target->getName(), target, 0, 50));
    model::list_of_property_ptr none;
    const QSqlError error = tools::model_helper::saveEntity(made.get(), &none, nullptr);
    // A failed save is only logged, as QVERIFY can't be used in a function that returns a value.
    // The calling test then fails on what is missing from the file.
    if (error.isValid())
        qWarning("saving %s: %s", qPrintable(name), qPrintable(error.text()));
    return made;
}

// Keeps the list's own order, because callers compare it with an expected order; a null list gives
// no names.
QStringList entityNamesOf(const model::project_ptr &project)
{
    QStringList names;
    const model::list_of_entity_ptr all = project->getListOfAllEntities();
    for (long i = 0; all && i < all->count(); ++i)
        names.append(all->getByPosition(i)->getName());
    return names;
}

// Gives the first entity of that name, or null when there is none, so a caller that isn't sure of
// the name has to test the result before using it.
model::entity_ptr loadedEntity(const model::project_ptr &project, const QString &name)
{
    const model::list_of_entity_ptr all = project->getListOfAllEntities();
    for (long i = 0; all && i < all->count(); ++i) {
        if (all->getByPosition(i)->getName() == name)
            return all->getByPosition(i);
    }
    return model::entity_ptr();
}

// A project as the main window hands it over: the opened file's name and
// location, nothing read yet.
model::project_ptr openedProject(const services_test::project_file &file, const QString &name)
{
    auto opened = std::make_shared<model::project>();
    opened->setName(name);
    opened->setLocation(file.location());
    return opened;
}

} // namespace

// Each test makes its own project file and loads it into a project object other than the one it
// saved from, so the values compared come from the file and not from memory. Where the stored rows
// themselves matter, they are read with SQL through the file's probe.
class ModelHelperLoadTest : public QObject
{
    Q_OBJECT

private slots:
    void savedEntitiesComeBackByNameWithTheirRelations();
    void parametersAreMadeOnce_data();
    void parametersAreMadeOnce();
    void aReadOnlyFileLoadsWithoutWriting_data();
    void aReadOnlyFileLoadsWithoutWriting();
    void aLoadedEntitySavesAgainWithItsRelationship_data();
    void aLoadedEntitySavesAgainWithItsRelationship();
};

TVL_TEST_CLASS(ModelHelperLoadTest);

void ModelHelperLoadTest::savedEntitiesComeBackByNameWithTheirRelations()
{
    const services_test::project_file file;
    // Saved first because Alpha's relationship needs it as target. Entities and properties are
    // given out of order on purpose: Zeta before Alpha, level 2 before level 1, so a load that
    // kept the order of saving would fail below.
    const model::entity_ptr zeta = saveLoadedEntity("Zeta", {{"z2", 2}, {"z1", 1}});
    saveLoadedEntity("Alpha", {{"late", 9}, {"early", 1}}, zeta);
    saveLoadedEntity("Mid", {{"only", 1}});

    const model::project_ptr loaded = openedProject(file, "shop");
    // Comparing the error text with an empty string makes a failure print the database's message,
    // which a check of isValid() would hide.
    QCOMPARE(tools::model_helper::fetchByIdProject(loaded.get(), nullptr).text(), QString());

    QCOMPARE(entityNamesOf(loaded), (QStringList{"Alpha", "Mid", "Zeta"}));
    const model::entity_ptr alpha = loadedEntity(loaded, "Alpha");
    // The key comes first, then the levels decide: early 1, late 9, to_Zeta 50.
    QCOMPARE(entity_test::namesOf(alpha->getListOfPropertyHelper(true)),
             (QStringList{"Alpha_id", "early", "late", "to_Zeta"}));
    QCOMPARE(alpha->getPropertyId(false)->getName(), QStringLiteral("Alpha_id"));
    // The relationship and the inverse side that its save made on the target.
    const model::list_of_relationship_ptr relations = alpha->getListOfRelation();
    QCOMPARE(relations->count(), 1L);
    QVERIFY(relations->getByPosition(0)->getId() != 0);
    QCOMPARE(entity_test::namesOf(loadedEntity(loaded, "Zeta")->getListOfPropertyHelper(true)),
             (QStringList{"Zeta_id", "z1", "z2", "list_of_Alpha"}));
    loaded->terminate();
}

void ModelHelperLoadTest::parametersAreMadeOnce_data()
{
    QTest::addColumn<int>("loads");

    QTest::newRow("the first load of a file without parameters stores them") << 1;
    QTest::newRow("later loads use the stored row") << 3;
}

void ModelHelperLoadTest::parametersAreMadeOnce()
{
    QFETCH(int, loads);
    const services_test::project_file file;
    // Without this starting point the count of 1 at the end wouldn't prove that a load made the
    // row.
    QCOMPARE(file.probe().value("SELECT count(*) FROM t_project_params").toInt(), 0);

    QVariant firstId;
    for (int load = 0; load < loads; ++load) {
        // A new object for every round, so the id can reach later rounds only through the file.
        const model::project_ptr loaded = openedProject(file, "shop");
        QCOMPARE(tools::model_helper::fetchByIdProject(loaded.get(), nullptr).text(), QString());
        QVERIFY(loaded->getParams());
        // Round 0 sets the reference and so compares it with itself; in the row with three loads,
        // rounds 1 and 2 do the real check.
        if (load == 0)
            firstId = QVariant::fromValue(loaded->getParams()->getId());
        QCOMPARE(QVariant::fromValue(loaded->getParams()->getId()), firstId);
        // The parameters belong to the loaded project itself, as the exports write them.
        QCOMPARE(loaded->getParams()->getProject().get(), loaded.get());
        loaded->terminate();
    }
    // Still one row after three loads: a load that added its own parameters each time would give 3
    // here.
    QCOMPARE(file.probe().value("SELECT count(*) FROM t_project_params").toInt(), 1);
    QCOMPARE(file.probe().value("SELECT project_id FROM t_project_params").toInt(), 1);
}

void ModelHelperLoadTest::aReadOnlyFileLoadsWithoutWriting_data()
{
    QTest::addColumn<bool>("throughTheSetting");

    QTest::newRow("the mapping layer's setting is read-only") << true;
    QTest::newRow("the given connection is opened read-only") << false;
}

void ModelHelperLoadTest::aReadOnlyFileLoadsWithoutWriting()
{
    QFETCH(bool, throughTheSetting);
    const services_test::project_file file;
    saveLoadedEntity("Order", {{"total", 1}});
    // The row names the file as it was elsewhere; the file has no parameters.
    QVERIFY(file.probe().exec("UPDATE t_project SET name = 'old', location = '/nowhere' WHERE id = 1"));
    // Taken after the last intended write, so that any later difference comes from the load.
    const QByteArray before = file.bytes();

    const QString connectionName = QStringLiteral("services_test_read_only");
    {
        // The inner block destroys this handle before removeDatabase() is called, which warns and
        // leaves queries unusable while a handle to the connection is still alive.
        QSqlDatabase given;
        if (throughTheSetting) {
            // Comes after the entity has been saved, since that save has to write to the file.
            kz::KzSqlDatabase::getSingleton()->setReadOnly(true);
        } else {
            given = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
            given.setDatabaseName(file.path());
            // Connect options take effect only when set before open().
            given.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            QVERIFY(given.open());
        }
        const model::project_ptr loaded = openedProject(file, "shop");
        // With null the helper uses the mapping layer's own connection, which the setting governs;
        // otherwise it gets the handle opened above.
        const QSqlError error = tools::model_helper::fetchByIdProject(
            loaded.get(), throughTheSetting ? nullptr : &given);
        QCOMPARE(error.text(), QString());

        // The project names the opened file; its parameters exist in memory.
        QCOMPARE(loaded->getName(), QStringLiteral("shop"));
        QCOMPARE(loaded->getLocation(), file.location());
        QCOMPARE(entityNamesOf(loaded), QStringList{"Order"});
        QVERIFY(loaded->getParams());
        loaded->terminate();
        // In the row that uses the setting this handle was never opened, and closing an invalid
        // one does nothing. Removing the unused connection name below is harmless in the same way.
        given.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
    kz::KzSqlDatabase::clearAllDatabases();
    QVERIFY(file.bytes() == before);
}

#include "model_helper_load_test.moc"

void ModelHelperLoadTest::aLoadedEntitySavesAgainWithItsRelationship_data()
{
    QTest::addColumn<int>("kind");

    // The kinds are stored as int so that the enum needs no metatype declaration; the test casts
    // the value back, and can compare it directly with the number in the type_relation column.
    QTest::newRow("many-to-one") << int(model::relationship::many_to_one);
    QTest::newRow("one-to-one") << int(model::relationship::one_to_one);
    QTest::newRow("one-to-many") << int(model::relationship::one_to_many);
    QTest::newRow("many-to-many") << int(model::relationship::many_to_many);
}

// An entity read back from the file, its relationship as the load links it,
// saves again through the entity save: nothing relinked by hand.
void ModelHelperLoadTest::aLoadedEntitySavesAgainWithItsRelationship()
{
    QFETCH(int, kind);
    const services_test::project_file file;
    // Zeta gets a property "alpha_id" because the two collection kinds below name it as their
    // foreign key.
    const model::entity_ptr zeta = saveLoadedEntity("Zeta", {{"alpha_id", 1}});
    const model::entity_ptr alpha = entity_test::makeEntity(0, QString(), "Alpha");
    alpha->setProject(context::ctx_project::getProject());
    entity_test::addProperty(alpha, entity_test::keyProperty("Alpha_id"));
    const model::property_ptr link =
        entity_test::addProperty(alpha, entity_test::relationProperty("to_Zeta", zeta, 0, 2));
    // Set before the first save, so that the file holds this kind when the project is loaded
    // again.
    link->getRelation()->setType(static_cast<model::relationship::type_relation>(kind));
    // The kinds add up: many-to-one and one-to-one skip both blocks, one-to-many takes this one,
    // and many-to-many takes both, as it also needs a key for the other side and a table between
    // the two.
    if (kind == model::relationship::one_to_many || kind == model::relationship::many_to_many) {
        link->getType()->setCollection(model::property_type::collection_qt_list);
        link->getRelation()->setForeignKey(QStringLiteral("alpha_id"));
    }
    if (kind == model::relationship::many_to_many) {
        link->getRelation()->setForeignKeyOwner(QStringLiteral("zeta_id"));
        link->getRelation()->setExtraTable(QStringLiteral("t_alpha_zeta"));
    }
    model::list_of_property_ptr none;
    QCOMPARE(tools::model_helper::saveEntity(alpha.get(), &none, nullptr).text(), QString());

    const model::project_ptr loaded = openedProject(file, "shop");
    QCOMPARE(tools::model_helper::fetchByIdProject(loaded.get(), nullptr).text(), QString());
    // Makes the loaded project the current one, so that the second save runs with the project its
    // entity belongs to and not with the one used for the first save.
    context::ctx_project::setProject(loaded);
    const model::entity_ptr again = loadedEntity(loaded, "Alpha");
    QVERIFY(again);
    // A changed value proves that the second save reached the row; with the old description, a
    // save that did nothing would pass as well.
    again->setDescription(QStringLiteral("saved again"));
    QCOMPARE(tools::model_helper::saveEntity(again.get(), &none, nullptr).text(), QString());

    QCOMPARE(file.probe().value("SELECT description FROM t_entity WHERE name = 'Alpha'").toString(),
             QStringLiteral("saved again"));
    // Read with SQL rather than from the loaded objects, to show that saving again kept the kind
    // in the file. The join by property name picks Alpha's side, not the inverse side on Zeta.
    QCOMPARE(file.probe()
                 .value("SELECT r.type_relation FROM t_relationship r JOIN t_property p "
                        "ON p.id = r.property_id WHERE p.name = 'to_Zeta'")
                 .toInt(),
             kind);
    // The property's type must still point to Zeta's row: the expected id comes from the object of
    // the first save, so a target stored anew under another id would fail here. A missing row
    // would read as 0.
    QCOMPARE(file.probe()
                 .value("SELECT t.entity_id FROM t_property_type t JOIN t_property p "
                        "ON p.property_type_id = t.id WHERE p.name = 'to_Zeta'")
                 .toLongLong(),
             qlonglong(zeta->getId()));
    loaded->terminate();
}
