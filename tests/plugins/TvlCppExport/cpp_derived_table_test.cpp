// The columns the generated classes register for a derived entity, its
// bases' members included (the mapping layer writes every one of them into
// the derived class's table), are the columns of the model's table list of
// that entity, which the DDL export writes: the base's many-to-one foreign
// key included.

#include "cpp_builder.h"
#include "cpp_export_fixture.h"

#include "core/context/ctx_global.h"
#include "core/model/project/entity.h"
#include "core/model/project/property.h"
#include "core/model/project/relationship.h"
#include "core/model/settings/global_params.h"
#include "support/test_registry.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

// The column names that a generated source registers: ids, data members and
// many-to-one relations, in their order.
QStringList registeredColumns(const QByteArray &source)
{
    static const QRegularExpression line(
        QStringLiteral("t\\.(?:id|data|relationManyToOne)\\([^,]+, \"([^\"]+)\""));
    QStringList columns;
    for (auto match = line.globalMatch(QString::fromUtf8(source)); match.hasNext();)
        columns << match.next().captured(1);
    return columns;
}

} // namespace

class CppDerivedTableTest : public QObject
{
    Q_OBJECT

private slots:
    void derivedTableHoldsEveryRegisteredColumn();
};

TVL_TEST_CLASS(CppDerivedTableTest);

void CppDerivedTableTest::derivedTableHoldsEveryRegisteredColumn()
{
    cpp_test::export_setup setup;
    const model::entity_ptr author = setup.addEntity(1, QStringLiteral("shop::Author"));
    cpp_test::addIdentifiedProperty(author, 11, QStringLiteral("id"), QStringLiteral("long"), true);
    const model::entity_ptr book = setup.addEntity(2, QStringLiteral("shop::Book"));
    cpp_test::addIdentifiedProperty(book, 21, QStringLiteral("id"), QStringLiteral("long"), true);
    cpp_test::addIdentifiedProperty(book, 22, QStringLiteral("title"), QStringLiteral("QString"));
    cpp_test::addRelation(book, 23, QStringLiteral("author"), author, model::relationship::many_to_one);
    const model::entity_ptr novel = setup.addEntity(3, QStringLiteral("shop::Novel"));
    cpp_test::addIdentifiedProperty(novel, 31, QStringLiteral("genre"), QStringLiteral("QString"));
    novel->setParent(book);
    (void)context::ctx_global::getGlobalParams()->setKzeronPath(setup.kzeronDir());
    setup.plugin.setCppTemplate(plugin::cpp_template::jz_persistable);

    plugin::cpp_builder builder(&setup.plugin);
    const kz_bool built = builder.build(*setup.project());
    QVERIFY2(built, qPrintable(built.getDescription()));
    const QMap<QString, QByteArray> files = cpp_test::tree(setup.exportDir());
    QStringList registered = registeredColumns(files.value(QStringLiteral("src/shop_Novel.gen.cpp")))
                             + registeredColumns(files.value(QStringLiteral("src/shop_Book.gen.cpp")));
    QStringList listed;
    const model::list_of_property_ptr table = novel->getListOfTableProperty();
    for (long i = 0; table && i < table->count(); ++i)
        listed << table->getByPosition(i)->getName();
    registered.sort();
    listed.sort();
    QCOMPARE(registered, (QStringList{"author", "genre", "id", "title"}));
    QCOMPARE(listed, registered);
}

#include "cpp_derived_table_test.moc"
