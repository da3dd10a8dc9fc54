// Generated C++ of classes keyed by QVariant, as an import of decimal keys
// gives them: a food group holding its foods in a kz::KzCollection keyed by
// the foods' ids, each food with its group. The project builds, and a
// program over it (variant_key_run/) creates the tables on a fresh SQLite
// file, inserts, fetches with the relation from both sides into the
// generated list and a plain list, round-trips the groups through JSON and
// deletes every row.

#include "cpp_generated_projects.h"
#include "cpp_generated_runs.h"

#include "core/model/project/entity.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/model/project/relationship.h"
#include "support/test_registry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// usda::fd_group (table "fd_group": the QVariant key "fdgrp_cd" and
// "fdgrp_desc") holding its foods in the kz::KzCollection "foods", by the
// foods' "group"; usda::food_des (table "food_des": the QVariant key
// "ndb_no", "long_desc" and the many-to-one "group").
void addVariantKeyModel(cpp_test::export_setup &setup)
{
    const model::entity_ptr group = setup.addEntity(1, QStringLiteral("usda::fd_group"));
    const model::entity_ptr food = setup.addEntity(2, QStringLiteral("usda::food_des"));
    group->setTableName(QStringLiteral("fd_group"));
    food->setTableName(QStringLiteral("food_des"));
    cpp_test::addIdentifiedProperty(group, 10, QStringLiteral("fdgrp_cd"), QStringLiteral("QVariant"), true);
    cpp_test::addIdentifiedProperty(group, 11, QStringLiteral("fdgrp_desc"), QStringLiteral("QString"));
    cpp_test::addIdentifiedProperty(food, 20, QStringLiteral("ndb_no"), QStringLiteral("QVariant"), true);
    cpp_test::addIdentifiedProperty(food, 21, QStringLiteral("long_desc"), QStringLiteral("QString"));
    const model::property_ptr owner =
        cpp_test::addRelation(food, 22, QStringLiteral("group"), group, model::relationship::many_to_one);
    const model::property_ptr foods =
        cpp_test::addRelation(group, 12, QStringLiteral("foods"), food, model::relationship::one_to_many);
    foods->getType()->setCollection(model::property_type::collection_kz_collection);
    foods->getRelation()->setForeignKey(QStringLiteral("group"));
    foods->getRelation()->setInverse(owner);
}

} // namespace

class CppGeneratedVariantKeyTest : public QObject
{
    Q_OBJECT

private slots:
    void variantKeyedCollectionBuildsAndRuns();
};

TVL_TEST_CLASS(CppGeneratedVariantKeyTest);

void CppGeneratedVariantKeyTest::variantKeyedCollectionBuildsAndRuns()
{
    QTemporaryDir root;
    const cpp_test::generated_project project = cpp_test::buildModelProgram(
        addVariantKeyModel, root.path(), QStringLiteral(TVL_CPP_VARIANT_KEY_RUN_DIR), QStringLiteral("variant_key_run"));
    QVERIFY2(project.libraryBuilt, qPrintable(project.buildLog.right(3000)));
    QVERIFY2(project.programBuilt, qPrintable(project.buildLog.right(3000)));
    QFile header(QDir(project.folder).filePath(QStringLiteral("include/usda_fd_group.gen.h")));
    QVERIFY2(header.open(QIODevice::ReadOnly), qPrintable(header.fileName()));
    QVERIFY(header.readAll().contains("kz::KzCollection<QVariant, std::shared_ptr<usda::food_des> >"));

    QTemporaryDir dir;
    const QString ran = cpp_test::cppRunProgram(project.program, {dir.filePath(QStringLiteral("usda.db"))});
    QVERIFY2(ran.isEmpty(), qPrintable(ran));
}

#include "cpp_generated_variant_key_test.moc"
