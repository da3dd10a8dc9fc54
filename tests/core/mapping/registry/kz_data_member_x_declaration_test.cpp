/*
 * Checks what a registry answers when members, identifiers and relations are declared on it: the
 * attributes of the new member on success, and an unchanged list on refusal. The data functions
 * store each declaration as a std::function, so it runs only in the test function, after the count
 * is noted and log capture has begun. The registries are singletons, so whatever a test adds stays
 * there for the later ones. The order of the tests and the choice of unused keys therefore matter.
 */
#include "support/test_registry.h"

#include "core/mapping/registry/registry_fixtures.h"
#include "core/mapping/relations/kz_sql_relations.h"

#include <QTest>

#include <functional>

using namespace registry_test;

using Declaration = std::function<bool()>;
using MemberDeclaration = std::function<kz::JzDataMember *()>;
// Test data columns store their values by meta-type, and Qt does not know these function and
// pointer types by itself. They must be declared ahead of the first addColumn or QFETCH that names
// them.
Q_DECLARE_METATYPE(Declaration)
Q_DECLARE_METATYPE(MemberDeclaration)
Q_DECLARE_METATYPE(kz::JzDataMember *)
Q_DECLARE_METATYPE(kz::JzDataMemberX *)

namespace {

const QString noQObject = QStringLiteral("Qt introspection engine works only with QObject class");

// The name is the key of the identifier that is already there, not the key just asked for:
// declaring "other" on person still expects 'id'.
QString alreadyDefined(const QString &name)
{
    return QStringLiteral("[Kzeron] kz::KzDataMemberX<T> id (primary key) already defined '%1'")
        .arg(name);
}

// Streaming into a test row demands the exact column type. This turns a KzDataMemberX<employee> *
// into the JzDataMemberX * of the "registry" column, which a bare << would not do.
kz::JzDataMemberX *core(kz::JzDataMemberX *registry)
{
    return registry;
}

template <class T>
kz::JzClass *descriptorOf()
{
    return kz::KzSingleton<kz::KzClass<T>>::getSingleton();
}

} // namespace

class RegistryDeclarationTest : public QObject
{
    Q_OBJECT

private slots:
    // All rows add to the one workbench registry and nothing removes members, so every row needs
    // its own key; a repeated one would be refused and the test would get null. The lambdas copy
    // the registry pointer, which stays valid after this function returns because the registry is
    // a singleton.
    void addByPointer_data()
    {
        QTest::addColumn<MemberDeclaration>("declare");
        QTest::addColumn<QString>("key");
        QTest::addColumn<long>("version");
        QTest::addColumn<bool>("dao");
        QTest::addColumn<QString>("sqlType");

        kz::KzDataMemberX<workbench> *r = registryOf<workbench>();
        // The parameter types fix the types streamed into the row. A literal 0 for the version
        // arrives as long, as the column requires; streamed directly it would be an int and fail
        // the type check.
        auto row = [](const char *name, MemberDeclaration declare, const char *key, long version,
                      bool dao, const char *sqlType) {
            QTest::newRow(name) << declare << QString(key) << version << dao << QString(sqlType);
        };
        row(
            "text", [r] { return r->add(&workbench::m_text, "text"); }, "text", 0, true, "TEXT");
        row(
            "variant", [r] { return r->add(&workbench::m_variant, "variant"); }, "variant", 0, true,
            "TEXT");
        row(
            "bytes", [r] { return r->add(&workbench::m_bytes, "bytes"); }, "bytes", 0, true,
            "BLOB");
        row(
            "flag", [r] { return r->add(&workbench::m_flag, "flag"); }, "flag", 0, true,
            "SMALLINT");
        row(
            "int", [r] { return r->add(&workbench::m_int, "int"); }, "int", 0, true, "INTEGER");
        row(
            "long, version 2", [r] { return r->add(&workbench::m_long, "long", 2); }, "long", 2,
            true, "INTEGER");
        row(
            "double", [r] { return r->add(&workbench::m_double, "double"); }, "double", 0, true,
            "DOUBLE");
        row(
            "date-time", [r] { return r->add(&workbench::m_stamp, "stamp"); }, "stamp", 0, true,
            "TEXT");
        row(
            "enumeration asks as long", [r] { return r->add(&workbench::m_shade, "shade"); },
            "shade", 0, true, "INTEGER");
        // A type without a column type is still accepted: the member is built and listed,
        // getSqlType() is empty, and its dao flag stays true.
        row(
            "text list gets no column type", [r] { return r->add(&workbench::m_texts, "texts"); },
            "texts", 0, true, "");
        // The last two arguments are the serialize and dao flags. This is the one row that passes
        // them, and the one that expects getDao() to be false.
        row(
            "text map gets no column type",
            [r] { return r->add(&workbench::m_pairs, "pairs", 1, true, false); }, "pairs", 1, false,
            "");
        row(
            "colour gets no column type", [r] { return r->add(&workbench::m_colour, "colour"); },
            "colour", 0, true, "");
    }

    void addByPointer()
    {
        QFETCH(MemberDeclaration, declare);
        QFETCH(QString, key);
        QFETCH(long, version);
        QFETCH(bool, dao);
        QFETCH(QString, sqlType);

        kz::KzDataMemberX<workbench> *registry = registryOf<workbench>();
        // Positions start at 0, so the count before the call is also the position of the new
        // member: with 4 members listed, the fifth is found at position 4.
        const long before = registry->count();
        DebugCapture capture;
        kz::JzDataMember *member = declare();

        QVERIFY(member);
        QCOMPARE(member->getKey(), key);
        QCOMPARE(member->getVersion(), version);
        QVERIFY(member->getSerialize());
        QCOMPARE(member->getDao(), dao);
        QVERIFY(member->getAccessDataPointer());
        QCOMPARE(member->getSqlType(), sqlType);
        QVERIFY(!member->getIsPrimaryKey());
        QCOMPARE(member->getNameParent(), registry->getName());
        QCOMPARE(member->getParent(), static_cast<kz::JzDataMemberX *>(registry));
        QCOMPARE(registry->count(), before + 1);
        QCOMPARE(registry->getListDataMemberRef().getKeyByPosition(before), key);
        QCOMPARE(registry->getListDataMemberRef().getByPosition(before), member);
        QVERIFY(capture.lines().isEmpty());
    }

    // Every refusal builds nothing, leaves the class's own list as it was and
    // writes nothing.
    void refusesKeysTheClassAlreadyHas_data()
    {
        // Some rows return a data member and others a relation. Declaration reduces both pointers
        // to bool, so one column holds them and false means that null came back. Whether a key of
        // the base is in the way depends on the strategies, so each row names one for the class
        // and one for its base.
        QTest::addColumn<Declaration>("declare");
        QTest::addColumn<kz::JzDataMemberX *>("registry");
        QTest::addColumn<int>("strategy");
        QTest::addColumn<int>("baseStrategy");

        kz::KzDataMemberX<employee> *e = registryOf<employee>();
        kz::KzDataMemberX<person> *p = registryOf<person>();
        kz::KzDataMemberX<tag> *t = registryOf<tag>();
        kz::KzDataMemberX<folder> *f = registryOf<folder>();
        kz::KzDataMemberX<gadget> *g = registryOf<gadget>();
        QTest::newRow("own key again, another type")
            << Declaration([e] { return e->add(&employee::m_hired, "salary"); }) << core(e) << 2
            << 2;
        QTest::newRow("key of the base, strategy 2")
            << Declaration([e] { return e->add(&employee::m_title, "name"); }) << core(e) << 2 << 2;
        QTest::newRow("identifier of the base, strategy 2")
            << Declaration([e] { return e->add(&employee::m_title, "id"); }) << core(e) << 2 << 2;
        QTest::newRow("identifier of the base, strategy 1")
            << Declaration([e] { return e->add(&employee::m_title, "id"); }) << core(e) << 1 << 2;
        // With 0 on both classes the lookup is answered by the base alone, so name is found in
        // person.
        QTest::newRow("key of the base, strategy 0 over 0")
            << Declaration([e] { return e->add(&employee::m_title, "name"); }) << core(e) << 0 << 0;
        // With 2 on the base, strategy 0 makes employee answer for itself, so its own keys, such
        // as title, are the ones in the way.
        QTest::newRow("own key, strategy 0 over 2")
            << Declaration([e] { return e->add(&employee::m_title, "title"); }) << core(e) << 0
            << 2;
        QTest::newRow("own identifier as a data member")
            << Declaration([p] { return p->add(&person::m_name, "id"); }) << core(p) << 2 << 2;
        QTest::newRow("text identifier as a data member")
            << Declaration([t] { return t->add(&tag::m_label, "code"); }) << core(t) << 2 << 2;
        QTest::newRow("Qt property under a base key")
            << Declaration([e] { return e->add(QStringLiteral("name")); }) << core(e) << 2 << 2;
        QTest::newRow("Qt property declared twice")
            << Declaration([g] { return g->add(QStringLiteral("caption")); }) << core(g) << 2 << 2;
        QTest::newRow("many-to-one declared twice")
            << Declaration([f] { return f->relationManyToOne(&folder::m_parent, "parent_id"); })
            << core(f) << 2 << 2;
        // The key, here owner_id, is what gets refused; the foreign key parent_id is already
        // shared by two accepted one-to-many relations.
        QTest::newRow("one-to-many under a many-to-one key") << Declaration([f] {
            return f->relationOneToMany(&folder::m_children, "owner_id", "parent_id");
        }) << core(f) << 2 << 2;
        QTest::newRow("many-to-many under the identifier") << Declaration([f] {
            return f->relationManyToMany(&folder::m_tags, "id", "t_x", "a", "b");
        }) << core(f) << 2 << 2;
    }

    void refusesKeysTheClassAlreadyHas()
    {
        QFETCH(Declaration, declare);
        QFETCH(kz::JzDataMemberX *, registry);
        QFETCH(int, strategy);
        QFETCH(int, baseStrategy);

        // The scope wants two descriptors. A class with no base is passed twice; the constructor
        // writes baseStrategy first, so strategy is the value that remains, and the destructor
        // restores the same saved value twice.
        StrategyScope scope(registry->getClass(), strategy,
                            registry->getClass()->getBaseClass()
                                ? registry->getClass()->getBaseClass()
                                : registry->getClass(),
                            baseStrategy);
        const long before = registry->count();
        DebugCapture capture;
        QVERIFY(!declare());
        QCOMPARE(registry->count(), before);
        QVERIFY(capture.lines().isEmpty());
    }

    void identifierDeclaredOnce_data()
    {
        // The expected column is the pointer the call must hand back: the identifier already on
        // the chain, or null when the call is refused outright. The lines column holds the full
        // log output, so an empty list demands silence.
        QTest::addColumn<MemberDeclaration>("declare");
        QTest::addColumn<kz::JzDataMember *>("expected");
        QTest::addColumn<kz::JzDataMemberX *>("registry");
        QTest::addColumn<QStringList>("lines");

        kz::KzDataMemberX<person> *p = registryOf<person>();
        kz::KzDataMemberX<employee> *e = registryOf<employee>();
        kz::KzDataMemberX<gadget> *g = registryOf<gadget>();
        kz::KzDataMemberX<note> *n = registryOf<note>();
        kz::KzDataMemberX<tag> *t = registryOf<tag>();
        QTest::newRow("same key again")
            << MemberDeclaration([p] { return p->id(&person::m_id, "id"); }) << p->getId()
            << static_cast<kz::JzDataMemberX *>(p) << QStringList{alreadyDefined("id")};
        QTest::newRow("another key")
            << MemberDeclaration([p] { return p->id(&person::m_id, "other"); }) << p->getId()
            << static_cast<kz::JzDataMemberX *>(p) << QStringList{alreadyDefined("id")};
        // employee declares no identifier itself; the one of person is found through the base and
        // returned, and employee_id is not added.
        QTest::newRow("the base's identifier")
            << MemberDeclaration([e] { return e->id(&person::m_id, "employee_id"); }) << p->getId()
            << static_cast<kz::JzDataMemberX *>(e) << QStringList{alreadyDefined("id")};
        // width is also the key of a data member, which alone would give a silent null as in the
        // next row. Getting the identifier and the line about uid shows that the identifier is
        // looked for before the key.
        QTest::newRow("by Qt property after one by Qt property")
            << MemberDeclaration([g] { return g->id(QStringLiteral("width")); }) << g->getId()
            << static_cast<kz::JzDataMemberX *>(g) << QStringList{alreadyDefined("uid")};
        QTest::newRow("key of a data member, no identifier: null, silent")
            << MemberDeclaration([n] { return n->id(&note::m_number, "text"); })
            << static_cast<kz::JzDataMember *>(nullptr) << static_cast<kz::JzDataMemberX *>(n)
            << QStringList();
        // tag has the identifier code, yet the answer is null with the QObject message, so that
        // check comes before the search for an existing identifier.
        QTest::newRow("by Qt property on a class that is no QObject")
            << MemberDeclaration([t] { return t->id(QStringLiteral("free")); })
            << static_cast<kz::JzDataMember *>(nullptr) << static_cast<kz::JzDataMemberX *>(t)
            << QStringList{
                   QStringLiteral("[Kzeron] kz::KzDataMemberX<T>::id() : '%1'").arg(noQObject)};
        QTest::newRow("data member by Qt property on a class that is no QObject")
            << MemberDeclaration([t] { return t->add(QStringLiteral("free"), 1); })
            << static_cast<kz::JzDataMember *>(nullptr) << static_cast<kz::JzDataMemberX *>(t)
            << QStringList{
                   QStringLiteral("[Kzeron] kz::KzDataMemberX<T>::add() : '%1'").arg(noQObject)};
    }

    void identifierDeclaredOnce()
    {
        QFETCH(MemberDeclaration, declare);
        QFETCH(kz::JzDataMember *, expected);
        QFETCH(kz::JzDataMemberX *, registry);
        QFETCH(QStringList, lines);

        const long before = registry->count();
        // The class's own identifier can differ from the expected pointer: for employee the call
        // returns the identifier of person, while employee's own answer must stay what it was.
        kz::JzDataMember *const ownId = registry->getId();
        DebugCapture capture;
        QCOMPARE(declare(), expected);
        QCOMPARE(capture.lines(), lines);
        QCOMPARE(registry->count(), before);
        QCOMPARE(registry->getId(), ownId);
    }

    void identifierFlags_data()
    {
        QTest::addColumn<kz::JzDataMemberX *>("registry");
        QTest::addColumn<QString>("key");
        QTest::addColumn<long>("version");
        QTest::addColumn<QString>("sqlType");
        QTest::addColumn<bool>("autoIncrement");
        QTest::addColumn<bool>("byPointer");

        QTest::newRow("long by pointer") << static_cast<kz::JzDataMemberX *>(registryOf<person>())
                                         << "id" << 0L << "INTEGER" << true << true;
        QTest::newRow("text by pointer") << static_cast<kz::JzDataMemberX *>(registryOf<tag>())
                                         << "code" << 0L << "TEXT" << false << true;
        QTest::newRow("long by Qt property")
            << static_cast<kz::JzDataMemberX *>(registryOf<gadget>()) << "uid" << 1L << "INTEGER"
            << true << false;
    }

    void identifierFlags()
    {
        QFETCH(kz::JzDataMemberX *, registry);
        QFETCH(QString, key);
        QFETCH(long, version);
        QFETCH(QString, sqlType);
        QFETCH(bool, autoIncrement);
        QFETCH(bool, byPointer);

        kz::JzDataMember *identifier = registry->getId();
        QVERIFY(identifier);
        QCOMPARE(identifier->getKey(), key);
        QCOMPARE(registry->get(0L), identifier);
        QCOMPARE(registry->get(key), identifier);
        QCOMPARE(identifier->getVersion(), version);
        QCOMPARE(identifier->getSqlType(), sqlType);
        QCOMPARE(identifier->getAutoIncrement(), autoIncrement);
        QVERIFY(identifier->getIsPrimaryKey());
        QVERIFY(identifier->getNotNull());
        QCOMPARE(identifier->getNotNullMessage(), QString());
        QVERIFY(identifier->getSerialize());
        QVERIFY(identifier->getDao());
        QCOMPARE(identifier->getAccessDataPointer(), byPointer);
        QCOMPARE(identifier->getParent(), registry);
        QCOMPARE(identifier->getNameParent(), registry->getName());
    }

    void initIdAndInitDataIgnoreNull()
    {
        kz::KzDataMemberX<workbench> *registry = registryOf<workbench>();
        const long before = registry->count();
        QCOMPARE(registry->initId(nullptr, 0), nullptr);
        QCOMPARE(registry->initData(nullptr, 0), nullptr);
        QCOMPARE(registry->getId(), nullptr);
        QCOMPARE(registry->count(), before);
    }

    void qtPropertyMembers()
    {
        kz::KzDataMemberX<gadget> *registry = registryOf<gadget>();
        // Holds only if the refused declarations on gadget in the earlier tests added nothing: the
        // registration lists uid, caption and width.
        QCOMPARE(registry->count(), 3L);
        const QStringList keys = {"uid", "caption", "width"};
        const QList<long> versions = {1, 0, 2};
        const QStringList types = {"long", "QString", "int"};
        for (long i = 0; i < registry->count(); ++i) {
            // Members declared by property name must be of the QObject kind; the cast yields null
            // for any other kind, and QVERIFY then leaves the test before the pointer is used.
            auto *member = dynamic_cast<kz::KzDataMember_QObject *>(registry->get(i));
            QVERIFY(member);
            QCOMPARE(member->getKey(), keys.at(i));
            QCOMPARE(member->getVersion(), versions.at(i));
            QCOMPARE(&member->getMetaObject(), &gadget::staticMetaObject);
            QCOMPARE(member->getType(), types.at(i));
            QCOMPARE(member->getParent(), static_cast<kz::JzDataMemberX *>(registry));
        }
    }

    void relations_data()
    {
        // Expected relation type numbers are 2 for one-to-many, 3 for many-to-one and 4 for
        // many-to-many; sameOwner is 1 when the related class is folder itself. Of the three
        // kinds, just many-to-one has a column type.
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("sameOwner");
        QTest::addColumn<QString>("foreignKey");
        QTest::addColumn<QString>("extraTable");
        QTest::addColumn<QString>("foreignKeyOwner");
        QTest::addColumn<QString>("foreignKeyDataType");
        QTest::addColumn<QString>("sqlType");
        QTest::addColumn<long>("version");

        // A many-to-one leaves getForeignKey() empty. Its own key, parent_id, is what the
        // one-to-many rows below give as their foreign key.
        QTest::newRow("many-to-one to its own class") << "parent_id" << 3 << 1 << ""
                                                      << ""
                                                      << ""
                                                      << ""
                                                      << "INTEGER" << 0L;
        QTest::newRow("many-to-one to another class") << "owner_id" << 3 << 0 << ""
                                                      << ""
                                                      << ""
                                                      << ""
                                                      << "INTEGER" << 3L;
        QTest::newRow("one-to-many to its own class") << "list_children" << 2 << 1 << "parent_id"
                                                      << ""
                                                      << ""
                                                      << ""
                                                      << "" << 0L;
        QTest::newRow("second one-to-many, same foreign key")
            << "list_shortcuts" << 2 << 1 << "parent_id"
            << ""
            << ""
            << ""
            << "" << 0L;
        // The link table t_folder_tag has two keys, folder_id for the owner and tag_code for the
        // related class, and getForeignKey() itself stays empty.
        QTest::newRow("many-to-many through a link table") << "list_tags" << 4 << 0 << ""
                                                           << "t_folder_tag"
                                                           << "folder_id"
                                                           << "tag_code"
                                                           << "" << 0L;
    }

    void relations()
    {
        QFETCH(QString, key);
        QFETCH(int, type);
        QFETCH(int, sameOwner);
        QFETCH(QString, foreignKey);
        QFETCH(QString, extraTable);
        QFETCH(QString, foreignKeyOwner);
        QFETCH(QString, foreignKeyDataType);
        QFETCH(QString, sqlType);
        QFETCH(long, version);

        kz::JzDataMember *member = registryOf<folder>()->get(key);
        QVERIFY(member);
        kz::JzSqlRelation *relation = member->getSqlRelation();
        QVERIFY(relation);
        QCOMPARE(relation->getDataMember(), member);
        QCOMPARE(relation->getRelationType(), type);
        QCOMPARE(relation->getIsSameDataOwner(), sameOwner);
        QCOMPARE(relation->getForeignKey(), foreignKey);
        QCOMPARE(relation->getExtraTable(), extraTable);
        QCOMPARE(relation->getForeignKeyOwner(), foreignKeyOwner);
        QCOMPARE(relation->getForeignKeyDataType(), foreignKeyDataType);
        QCOMPARE(member->getSqlType(), sqlType);
        QCOMPARE(member->getVersion(), version);
        QVERIFY(member->getSerialize());
        QVERIFY(member->getDao());
        QVERIFY(member->getAccessDataPointer());
        QVERIFY(!member->getIsPrimaryKey());
    }

    // Qt Test runs slots in the order of declaration, which puts this one before the test that
    // appends reviewer_id; run after it, the list would hold a seventh key.
    void relationsKeepDeclarationOrder()
    {
        kz::KzDataMemberX<folder> *registry = registryOf<folder>();
        QStringList keys;
        for (long i = 0; i < registry->count(); ++i)
            keys.append(registry->getListDataMemberRef().getKeyByPosition(i));
        QCOMPARE(keys, QStringList({"id", "parent_id", "owner_id", "list_children",
                                    "list_shortcuts", "list_tags"}));
        QVERIFY(registry->get(QStringLiteral("list_children"))->getSqlRelation()
                != registry->get(QStringLiteral("list_shortcuts"))->getSqlRelation());
    }

    void relationDeclarationReturnsTheAttachedRelation()
    {
        kz::KzDataMemberX<folder> *registry = registryOf<folder>();
        // m_owner already backs owner_id. A second key for the same pointer is accepted, because
        // keys, not pointers, have to be unique. Unlike add(), the call returns the relation, so
        // the member is reached through it.
        kz::JzSqlRelation *relation =
            registry->relationManyToOne(&folder::m_owner, QStringLiteral("reviewer_id"), 1);
        QVERIFY(relation);
        QCOMPARE(registry->getListDataMemberRef().getKeyByPosition(registry->count() - 1),
                 QStringLiteral("reviewer_id"));
        QCOMPARE(relation->getDataMember(), registry->get(QStringLiteral("reviewer_id")));
        QCOMPARE(relation->getDataMember()->getSqlRelation(), relation);
        QCOMPARE(relation->getDataMember()->getVersion(), 1L);
    }

    // blank_b derives from blank_a; both start without members.
    void identifierUnderTheStrategyOfTheBase()
    {
        kz::KzDataMemberX<blank_a> *base = registryOf<blank_a>();
        kz::KzDataMemberX<blank_b> *derived = registryOf<blank_b>();
        kz::JzDataMember *identifier = nullptr;
        {
            // Strategy 0 over the root's 2: the class's own identifier only.
            StrategyScope scope(descriptorOf<blank_a>(), 0, descriptorOf<QObject>(), 2);
            DebugCapture capture;
            identifier = base->id(&blank_a::m_id, QStringLiteral("clé"));
            QVERIFY(identifier);
            QVERIFY(capture.lines().isEmpty());
            QCOMPARE(base->getId(), identifier);
        }

        DebugCapture capture;
        // Outside the scope the earlier strategies are back, and derived sees the identifier of
        // its base: id() returns it and names clé in the log, while "key" is neither listed nor
        // made the class's own identifier.
        QCOMPARE(derived->id(&blank_b::m_key, QStringLiteral("key")), identifier);
        QCOMPARE(capture.lines(), QStringList{alreadyDefined(QStringLiteral("clé"))});
        QCOMPARE(derived->getId(), nullptr);
        QCOMPARE(derived->count(), 0L);

        {
            // Strategy 0 over 2 lets the derived class list its own "clé".
            StrategyScope scope(descriptorOf<blank_b>(), 0, descriptorOf<blank_a>(), 2);
            // In this scope derived does not look at its base, so clé is free although blank_a has
            // it as identifier. From here on two members of the chain share one key, which the
            // remaining checks need.
            QVERIFY(derived->add(&blank_b::m_key, QStringLiteral("clé")));
        }
        kz::JzDataMember *own = derived->get(QStringLiteral("clé"));
        {
            // With strategy 1 a lookup by key gives the identifier of the base precedence over an
            // own member of the same key. By position the own member still comes first: 0 is own,
            // 1 is the identifier, so the count is 2.
            StrategyScope scope(descriptorOf<blank_b>(), 1, descriptorOf<blank_a>(), 2);
            QCOMPARE(derived->get_WithDaoStrategy(QStringLiteral("clé")), identifier);
            QCOMPARE(derived->count_WithDaoStrategy(), 2L);
            QCOMPARE(derived->get_WithDaoStrategy(1L), identifier);
        }
        // Once the scope is gone, the own member wins the lookup by key, yet the identifier is
        // still the base's, since derived has none.
        QCOMPARE(derived->get_WithDaoStrategy(QStringLiteral("clé")), own);
        QCOMPARE(derived->getId_WithDaoStrategy(), identifier);
    }
};

TVL_TEST_CLASS(RegistryDeclarationTest);

#include "kz_data_member_x_declaration_test.moc"
