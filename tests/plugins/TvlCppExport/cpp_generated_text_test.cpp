// The text each placeholder of the C++ export appends, over small models
// made in memory: members and accessors, constructors, registration,
// relations and keys, includes, triggers, namespaces and the private
// implementation, with the escaping of C++ string literals and comments.

#include "cpp_builder.h"
#include "cpp_builder_invoker.h"
#include "cpp_export_fixture.h"

#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/model/project/relationship.h"
#include "support/test_registry.h"

#include <QtTest>

#include <memory>

namespace {

using cpp_text_action = tools::template_parser;

// Models of the table, built in the setup's project in memory.
class cpp_text_models
{
public:
    // Keeps a reference, so the setup must outlive this object. placeholderText() makes one as a
    // temporary for a single row, which restarts the numbering below; the models themselves stay
    // behind in the setup's project.
    explicit cpp_text_models(cpp_test::export_setup &setup) : m_setup(setup) {}

    // The caller picks the id. The models number their entities from 1 and the counter for
    // properties starts above 100, so the two ranges stay apart.
    model::entity_ptr entity(long id, const QString &key) { return m_setup.addEntity(id, key); }

    // Hands the new property back so that a caller can chain one setting onto it, as in
    // property(...)->setIsReadOnly(true); rows depend on the defaults of whatever is not set.
    model::property_ptr property(const model::entity_ptr &owner, const QString &name, const QString &type,
                                 bool key = false)
    {
        // Raised before use, so the first property of a model gets 101. Relations draw from the
        // same counter, which keeps the ids distinct within one model.
        return cpp_test::addIdentifiedProperty(owner, ++m_lastId, name, type, key);
    }

    // A relation is also a property: column name, obsolete flag and the like are set on the result
    // itself, while foreign keys and the extra table are set on its getRelation().
    model::property_ptr relation(const model::entity_ptr &owner, const QString &name, const model::entity_ptr &target,
                                 model::relationship::type_relation kind)
    {
        return cpp_test::addRelation(owner, ++m_lastId, name, target, kind);
    }

    // Each pair is written "NAME=value". The name is the part before the first "=" and the value
    // is all that follows it, so "A=0" gives A and 0. An empty list makes an enumeration without
    // values, which the "e2" rows need.
    model::enumeration_ptr enumeration(long id, const QString &key, bool qt, const QStringList &pairs)
    {
        const model::enumeration_ptr made = m_setup.addEnumeration(id, key);
        made->setUseQtEnum(qt);
        for (const QString &pair : pairs)
            made->addOrModifyKeyValue(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
        return made;
    }

    // Builds the model of that name.
    void build(const QString &name);

private:
    cpp_test::export_setup &m_setup;
    long m_lastId = 100;
};

// Each branch fills the project with the entities and enumerations of one named model, and the
// rows of placeholderText_data() choose a branch by that name. A name that matches no branch
// builds nothing, and the row then fails at the QVERIFY that looks for its element. Several rows
// share a model, so a change here alters the expected text of all of them.
void cpp_text_models::build(const QString &name)
{
    // The plain case: a long key, a string with a default, a number without one and a byte array.
    // In the constructor rows these become m_id(0), m_name("guest") and m_age(0), while the byte
    // array gets no initialiser.
    if (name == QLatin1String("person")) {
        const model::entity_ptr person = entity(1, QStringLiteral("person"));
        property(person, QStringLiteral("id"), QStringLiteral("long"), true);
        property(person, QStringLiteral("name"), QStringLiteral("QString"))->getType()->setDefaultValue(
            QStringLiteral("guest"));
        property(person, QStringLiteral("age"), QStringLiteral("int"));
        property(person, QStringLiteral("photo"), QStringLiteral("QByteArray"));
    } else if (name == QLatin1String("sections")) {
        // The access goes from the default to public twice, then private, then back to the
        // default. The two public members in a row show that a heading is written when the access
        // changes, not per member; "id" and "kept" leave the access unset and are expected under
        // "protected:".
        const model::entity_ptr e = entity(1, QStringLiteral("e"));
        property(e, QStringLiteral("id"), QStringLiteral("long"), true);
        const model::property_ptr shown = property(e, QStringLiteral("name"), QStringLiteral("QString"));
        shown->setAccessibility(model::property::accessibility_public);
        shown->setDescription(QStringLiteral("Name"));
        property(e, QStringLiteral("note"), QStringLiteral("QString"))
            ->setAccessibility(model::property::accessibility_public);
        property(e, QStringLiteral("secret"), QStringLiteral("QString"))
            ->setAccessibility(model::property::accessibility_private);
        property(e, QStringLiteral("kept"), QStringLiteral("QString"));
    } else if (name == QLatin1String("accessors")) {
        // Most properties here differ from a plain one in a single accessor setting, so a wrong
        // accessor points to one rule. The same model also serves the constructor and member rows,
        // where the accessor settings must make no difference.
        const model::entity_ptr person = entity(1, QStringLiteral("person"));
        property(person, QStringLiteral("id"), QStringLiteral("long"), true);
        property(person, QStringLiteral("age"), QStringLiteral("int"))
            ->getType()->setDecoration(model::property_type::decoration_boost_optional);
        property(person, QStringLiteral("label"), QStringLiteral("QString"))
            ->getType()->setDecoration(model::property_type::decoration_boost_optional);
        // The text replaces the whole body between the braces of the getter, hence its own
        // "return" and semicolon.
        property(person, QStringLiteral("x"), QStringLiteral("int"))->setGetMethod(QStringLiteral("return m_x * 2;"));
        property(person, QStringLiteral("ro"), QStringLiteral("QString"))->setIsReadOnly(true);
        // Turning off the write accessors is expected to drop the getter as well as the setter,
        // whereas the read-only property above loses its setter but keeps its getter. The member
        // m_hidden remains in both the class and the constructor.
        property(person, QStringLiteral("hidden"), QStringLiteral("int"))->setWriteAccessors(false);
        property(person, QStringLiteral("old"), QStringLiteral("int"))->setIsObsolete(true);
        property(person, QStringLiteral("flag"), QStringLiteral("bool"))->getType()->setDefaultValue(
            QStringLiteral("true"));
    } else if (name == QLatin1String("optionals")) {
        const model::entity_ptr counter = entity(1, QStringLiteral("counter"));
        property(counter, QStringLiteral("id"), QStringLiteral("long"), true);
        // The type doubles as the property name, with blanks turned into underscores since the
        // name becomes part of identifiers: "unsigned short" gives m_unsigned_short and
        // getunsigned_short(). The QString copy is needed because replace() changes the string in
        // place and the loop variable is const.
        for (const QString &type : {QStringLiteral("unsigned short"), QStringLiteral("double"), QStringLiteral("bool")})
            property(counter, QString(type).replace(QLatin1Char(' '), QLatin1Char('_')), type)
                ->getType()->setDecoration(model::property_type::decoration_boost_optional);
    } else if (name == QLatin1String("order")) {
        // Two relations lead to a::b::item and one leads back to order itself. That lets the
        // include and forward declaration rows check that a target is written once, and that an
        // entity may be its own target.
        const model::entity_ptr order = entity(1, QStringLiteral("order"));
        const model::entity_ptr item = entity(2, QStringLiteral("a::b::item"));
        const model::entity_ptr customer = entity(3, QStringLiteral("customer"));
        property(order, QStringLiteral("id"), QStringLiteral("long"), true);
        property(item, QStringLiteral("id"), QStringLiteral("long"), true);
        property(customer, QStringLiteral("id"), QStringLiteral("long"), true);
        relation(order, QStringLiteral("items"), item, model::relationship::one_to_many);
        // A column name other than the relation's own name is what brings out the conditional form
        // of relation_customer().
        relation(order, QStringLiteral("customer"), customer, model::relationship::many_to_one)
            ->setColumnName(QStringLiteral("customer_id"));
        // Obsolete and without write accessors: "again" and "self" get no getter or setter, yet
        // their typedefs and static relation keys are still expected.
        relation(order, QStringLiteral("again"), item, model::relationship::many_to_one)->setIsObsolete(true);
        relation(order, QStringLiteral("self"), order, model::relationship::many_to_one)->setWriteAccessors(false);
    } else if (name == QLatin1String("book")) {
        const model::entity_ptr book = entity(1, QStringLiteral("book"));
        const model::entity_ptr author = entity(2, QStringLiteral("author"));
        property(book, QStringLiteral("id"), QStringLiteral("long"), true);
        property(author, QStringLiteral("id"), QStringLiteral("long"), true);
        relation(book, QStringLiteral("author"), author, model::relationship::many_to_one);
    } else if (name == QLatin1String("shelf")) {
        // One relation each of the kinds one-to-many, many-to-many and one-to-one, which register
        // through different calls with different arguments.
        const model::entity_ptr shelf = entity(1, QStringLiteral("shelf"));
        const model::entity_ptr book = entity(2, QStringLiteral("book"));
        const model::entity_ptr tag = entity(3, QStringLiteral("tag"));
        property(shelf, QStringLiteral("id"), QStringLiteral("long"), true);
        property(book, QStringLiteral("id"), QStringLiteral("long"), true);
        property(tag, QStringLiteral("id"), QStringLiteral("long"), true);
        // The quote in the foreign key must come out as \" in the generated call; copied as it
        // stands, it would end the string literal early.
        relation(shelf, QStringLiteral("books"), book, model::relationship::one_to_many)
            ->getRelation()->setForeignKey(QStringLiteral("shelf\"id"));
        // A many-to-many relation goes through a table of its own, so it names that table and two
        // columns. The expected call lists them in this order: extra table, foreign key, foreign
        // key owner.
        const model::property_ptr tags = relation(shelf, QStringLiteral("tags"), tag, model::relationship::many_to_many);
        tags->setIsSerializable(false);
        tags->getRelation()->setExtraTable(QStringLiteral("t_shelf_tag"));
        tags->getRelation()->setForeignKey(QStringLiteral("shelf_id"));
        tags->getRelation()->setForeignKeyOwner(QStringLiteral("tag_id"));
        // No foreign key is given here, so the registration passes just the name and the version,
        // and the index flag follows on a line of its own.
        relation(shelf, QStringLiteral("first"), book, model::relationship::one_to_one)->setIsIndex(true);
    } else if (name == QLatin1String("shop item")) {
        // The key has a namespace while table and column names differ from the entity's and the
        // property's. This shows where generated code uses the full key, the bare name "item", or
        // the database name.
        const model::entity_ptr item = entity(1, QStringLiteral("shop::item"));
        item->setTableName(QStringLiteral("t_item"));
        property(item, QStringLiteral("id"), QStringLiteral("long"), true);
        const model::property_ptr label = property(item, QStringLiteral("label"), QStringLiteral("QString"));
        label->setColumnName(QStringLiteral("lbl"));
        // Leads to add_NotNull("label"): the validator takes the property name, not the column
        // name "lbl".
        label->setAllowNull(false);
    } else if (name == QLatin1String("quoted")) {
        // An entity without properties whose texts hold a quote, a line break or a backslash, so
        // that the registration row shows the escaping of the entity's own settings and nothing
        // else.
        const model::entity_ptr tq = entity(1, QStringLiteral("tq"));
        tq->setTableName(QStringLiteral("t\"x"));
        tq->setDescription(QStringLiteral("two\nlines \"q\""));
        tq->setSoftDeleteColumn(QStringLiteral("del\"x"));
        tq->setIsReadOnly(true);
        tq->setMetaData(QStringLiteral("k\"1"), QStringLiteral("v\\2"));
    } else if (name == QLatin1String("say")) {
        const model::entity_ptr e = entity(1, QStringLiteral("e"));
        property(e, QStringLiteral("id"), QStringLiteral("long"), true);
        property(e, QStringLiteral("s"), QStringLiteral("QString"))->getType()->setDefaultValue(
            QStringLiteral("say \"hi\" \\ bye"));
        property(e, QStringLiteral("end"), QStringLiteral("QString"))->getType()->setDefaultValue(QStringLiteral("c:\\"));
    } else if (name == QLatin1String("descriptions")) {
        const model::entity_ptr d = entity(1, QStringLiteral("d"));
        d->setDescription(QStringLiteral("ends */ here"));
        property(d, QStringLiteral("id"), QStringLiteral("long"), true);
        property(d, QStringLiteral("p1"), QStringLiteral("QString"))->setDescription(QStringLiteral("two\nlines"));
        property(d, QStringLiteral("p2"), QStringLiteral("QString"))->setDescription(QStringLiteral("ends with \\"));
        property(d, QStringLiteral("p3"), QStringLiteral("QString"))->setDescription(QStringLiteral("a */ b  "));
    } else if (name == QLatin1String("no key")) {
        property(entity(1, QStringLiteral("n")), QStringLiteral("v"), QStringLiteral("int"));
    } else if (name == QLatin1String("untyped key")) {
        // The property is made with a type and then stripped of it, which leaves a key that exists
        // but has no type to name in a constructor's parameter.
        const model::entity_ptr u = entity(1, QStringLiteral("u"));
        property(u, QStringLiteral("id"), QStringLiteral("long"), true)->setType(model::property_type_ptr());
    } else if (name == QLatin1String("bare")) {
        entity(1, QStringLiteral("b"));
    } else if (name == QLatin1String("student")) {
        // The student inherits its key from a base in a namespace. The orphan's parent, with id
        // 99, is not added to the project, so looking that id up there finds nothing and the
        // orphan is expected to come out as an entity without base.
        const model::entity_ptr person = entity(1, QStringLiteral("ns::person"));
        property(person, QStringLiteral("id"), QStringLiteral("long"), true);
        entity(2, QStringLiteral("student"))->setParent(person);
        entity(3, QStringLiteral("orphan"))->setParent(std::make_shared<model::entity>(99));
    } else if (name == QLatin1String("mentored")) {
        // The relation belongs to the student but the key belongs to ns::person. The fetching
        // getter must therefore reach the key across the inheritance, which is what the PIMPL row
        // checks.
        const model::entity_ptr person = entity(1, QStringLiteral("ns::person"));
        property(person, QStringLiteral("id"), QStringLiteral("long"), true);
        const model::entity_ptr student = entity(2, QStringLiteral("student"));
        student->setParent(person);
        relation(student, QStringLiteral("mentor"), person, model::relationship::many_to_one);
    } else if (name == QLatin1String("keys")) {
        // Two keys that need registering. The comma in std::pair<long, QString> would split it
        // into two macro arguments, which is why the expected text names the type with a typedef
        // first.
        property(entity(1, QStringLiteral("ns::person")), QStringLiteral("id"), QStringLiteral("QString"), true);
        property(entity(2, QStringLiteral("ns::pair")), QStringLiteral("id"), QStringLiteral("std::pair<long, QString>"),
                 true);
    } else if (name == QLatin1String("triggers")) {
        // The base handles AfterDelete alone and the derived entity BeforeFetch alone, so the rows
        // can tell an own method, a forwarded event and an empty one apart.
        const model::entity_ptr t = entity(1, QStringLiteral("shop::t"));
        t->setTriggerAfterDelete(true);
        const model::entity_ptr u = entity(2, QStringLiteral("u"));
        u->setTriggerBeforeFetch(true);
        u->setParent(t);
    } else if (name == QLatin1String("namespaces")) {
        // A regular nested namespace, one that starts with "::" and one with an empty part in the
        // middle. Splitting the last two at "::" gives an empty first part and an empty second
        // part.
        entity(1, QStringLiteral("a::b::x"));
        entity(2, QStringLiteral("::a::y"));
        entity(3, QStringLiteral("a::::b::z"));
    } else if (name == QLatin1String("enumerations")) {
        // The enumerations come before the entity because its properties look them up by id in the
        // project a few lines below.
        enumeration(5, QStringLiteral("status"), true, {QStringLiteral("A=0"), QStringLiteral("B=1")});
        enumeration(6, QStringLiteral("e2"), false, {});
        const model::entity_ptr m = entity(1, QStringLiteral("m"));
        property(m, QStringLiteral("id"), QStringLiteral("long"), true);
        const model::enumeration_ptr status = m_setup.project()->getEnumerationById(5);
        // Without a default the constructor starts at the first value, giving status::A; s2 names
        // B and gets status::B. An enumeration without values has neither, so s3 is expected as a
        // cast of 0.
        property(m, QStringLiteral("s1"), QStringLiteral("status::enum_status"))->getType()->setEnumeration(status);
        const model::property_ptr s2 = property(m, QStringLiteral("s2"), QStringLiteral("status::enum_status"));
        s2->getType()->setEnumeration(status);
        s2->getType()->setDefaultValue(QStringLiteral("B"));
        const model::property_ptr s3 = property(m, QStringLiteral("s3"), QStringLiteral("e2::enum_e2"));
        s3->getType()->setEnumeration(m_setup.project()->getEnumerationById(6));
        // A boost::optional starts out empty, so this member gets no initialiser. It is also a
        // further use of "status", which must still be included once.
        const model::property_ptr maybe = property(m, QStringLiteral("maybe"), QStringLiteral("status::enum_status"));
        maybe->getType()->setEnumeration(status);
        maybe->getType()->setDecoration(model::property_type::decoration_boost_optional);
    } else if (name == QLatin1String("characters")) {
        // Integer types beyond int and long, one property per type and named after it. They must
        // start at 0 too, since a member of such a type that is left out of the initialiser list
        // has no defined value.
        const model::entity_ptr c = entity(1, QStringLiteral("c"));
        property(c, QStringLiteral("id"), QStringLiteral("long"), true);
        for (const QString &type : {QStringLiteral("char"), QStringLiteral("unsigned char"), QStringLiteral("qlonglong"),
                                    QStringLiteral("qulonglong"), QStringLiteral("wchar_t")})
            property(c, QString(type).replace(QLatin1Char(' '), QLatin1Char('_')), type);
    } else if (name == QLatin1String("columns")) {
        // Covers the ways a column can relate to its property: the same name, given explicitly for
        // p1; several columns in one text for p2; and a dummy column, which must get no static
        // key.
        const model::entity_ptr c = entity(1, QStringLiteral("c"));
        c->setTableName(QStringLiteral("t_c"));
        property(c, QStringLiteral("id"), QStringLiteral("long"), true);
        property(c, QStringLiteral("p1"), QStringLiteral("int"))->setColumnName(QStringLiteral("p1"));
        property(c, QStringLiteral("p2"), QStringLiteral("int"))->setColumnName(QStringLiteral("col_2|col_3"));
        property(c, QStringLiteral("dummy"), QStringLiteral("int"))->setMetaData(QStringLiteral("TVL_DUMMY_COLUMN"), true);
        const model::entity_ptr k = entity(2, QStringLiteral("k"));
        // The key exists as a property but carries the TVL_NO_ID entry. The rows expect it to be
        // treated as no key: a QList instead of a keyed collection, and no column function.
        property(k, QStringLiteral("id"), QStringLiteral("long"), true)->setMetaData(QStringLiteral("TVL_NO_ID"), true);
    } else if (name == QLatin1String("quoted column")) {
        const model::entity_ptr qc = entity(1, QStringLiteral("qc"));
        property(qc, QStringLiteral("id"), QStringLiteral("long"), true);
        const model::property_ptr p = property(qc, QStringLiteral("p"), QStringLiteral("QString"));
        p->setColumnName(QStringLiteral("c\"3"));
        // Shows that a registered description keeps its line break as the two characters \n,
        // unlike a member comment, where a break becomes a blank.
        p->setDescription(QStringLiteral("say \"x\"\n"));
    } else if (name == QLatin1String("kinds")) {
        entity(1, QStringLiteral("abs"))->setIsAbstract(true);
        entity(2, QStringLiteral("check"))->setValidatorMethod(QStringLiteral("isValid"));
    }
}

// The opening lines shared by the expected registration texts. The string is built at the first
// call and lives until the program ends, so the returned reference stays valid. It ends with a
// line feed, and the rows add their own blank line after it.
const QString &cppPointerLines()
{
    static const QString lines = QStringLiteral("   kz::JzDataMember * pData = NULL; Q_UNUSED(pData);\n"
                                                "   kz::JzSqlRelation * pRelation = NULL; Q_UNUSED(pRelation);\n"
                                                "   kz::JzFunction * pFct = NULL; Q_UNUSED(pFct);\n"
                                                "   kz::JzValidator * pValidator = NULL; Q_UNUSED(pValidator);\n");
    return lines;
}

// The validator line that follows the settings of an entity. It brings two line feeds of its own
// and ends without one, so that an add_NotNull line can be attached with a leading "\n".
QString cppValidatorSet(const QString &key)
{
    return QStringLiteral("\n\n   kz::KzValidatorX<") + key
           + QStringLiteral("> * pAllValidator = t.getAllValidator(); Q_UNUSED(pAllValidator);");
}

// One event method of a KzDao_Trigger specialisation, starting on a new line. For the event
// AfterDelete and the key shop::t it begins "static inline void onAfterDelete(shop::t * t, ...".
// The two blanks before the body are part of the expected text.
QString cppTriggerLine(const QString &event, const QString &key, const QString &body)
{
    return QStringLiteral("\n   static inline void on") + event + QLatin1Char('(') + key
           + QStringLiteral(" * t, kz::dao::detail::JzDao_Helper * dao)  ") + body;
}

// The frame around trigger declarations and specialisations. The opening starts and ends with a
// line feed while the closing has just a leading one; blank lines between frame and content come
// from these together with the content's own breaks.
const QString cppDetailOpen = QStringLiteral("\nnamespace kz {\nnamespace dao {\nnamespace detail {\n");
const QString cppDetailClose = QStringLiteral("\n} // namespace detail\n} // namespace dao\n} // namespace kz");

} // namespace

// A data-driven test: Qt Test calls placeholderText_data() for the table and then
// placeholderText() once per row. A row names a model, an element of it and a placeholder, and
// gives the exact text expected. Since the setup is shared, the test function has to bring it into
// a known state before each row.
class CppGeneratedTextTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void placeholderText_data();
    void placeholderText();

private:
    // One installation and project for every row; each row empties the
    // project's lists and builds its models anew.
    std::unique_ptr<cpp_test::export_setup> m_setup;
};

TVL_TEST_CLASS(CppGeneratedTextTest);

// Qt Test runs this before the first test function, so m_setup is set by the time a row uses it.
// Making it here spares a new installation for each row of a long table.
void CppGeneratedTextTest::initTestCase()
{
    m_setup = std::make_unique<cpp_test::export_setup>();
}

// Ends the setup as soon as the tests of this class are done, instead of leaving it to the
// destructor of the test object.
void CppGeneratedTextTest::cleanupTestCase()
{
    m_setup.reset();
}

// The values of a row must follow the order of the columns and match their types. Plain character
// literals are accepted for QString columns, but the placeholders are cast to int because their
// column is declared as int and Qt Test checks the type of what is streamed in.
void CppGeneratedTextTest::placeholderText_data()
{
    QTest::addColumn<QString>("models");
    // The element: an entity key, or "enum:" + an enumeration key.
    QTest::addColumn<QString>("element");
    // Held as a plain int, so the enumeration needs no registration as a Qt metatype;
    // placeholderText() casts it back.
    QTest::addColumn<int>("placeholder");
    QTest::addColumn<bool>("pimpl");
    // Text generated before the placeholder in the same file.
    QTest::addColumn<QString>("before");
    // The whole text after the call, including what "before" put there, since some placeholders
    // take characters away from the end.
    QTest::addColumn<QString>("expected");

    // The parameter list shared by the declarations of the fetching getters. It includes the final
    // semicolon and line feed, so each declaration fills one line. In the definitions the defaults
    // appear as comments, as C++ does not allow them to be repeated there.
    const QString fetchParameters =
        QStringLiteral("(bool bLoadFromDatabase, const QString & sAppendRelations = QString(), QSqlDatabase * "
                       "pDatabase = NULL, QSqlError * pDaoError = NULL);\n");

    // Constructors.
    QTest::newRow("default constructor: key, string default, number; no initialiser for a byte array")
        << "person" << "person" << int(cpp_text_action::IMPLEMENT_CONSTRUCTOR) << false << ""
        << "person::person() : m_id(0), m_name(\"guest\"), m_age(0) { ; }";
    // The parameter replaces the key's own start value, m_id(id) instead of m_id(0); the other
    // initialisers are the same as in the default constructor.
    QTest::newRow("key constructor: the key member takes the id")
        << "person" << "person" << int(cpp_text_action::IMPL_CONSTRUCTOR_WITH_PRIMARY_KEY) << false << ""
        << "person::person(const long & id) : m_id(id), m_name(\"guest\"), m_age(0) { ; }";
    QTest::newRow("PIMPL default constructor only makes the struct")
        << "person" << "person" << int(cpp_text_action::IMPLEMENT_CONSTRUCTOR) << true << ""
        << "person::person() : m_pImpl(new person_impl()) { ; }";
    QTest::newRow("PIMPL key constructor passes the id to the struct")
        << "person" << "person" << int(cpp_text_action::IMPL_CONSTRUCTOR_WITH_PRIMARY_KEY) << true << ""
        << "person::person(const long & id) : m_pImpl(new person_impl(id)) { ; }";
    QTest::newRow("key constructor declaration") << "person" << "person" << int(cpp_text_action::CONSTRUCTOR_WITH_PRIMARY_KEY)
                                                 << false << "" << "person(const long & id);";
    QTest::newRow("key type") << "person" << "person" << int(cpp_text_action::PRIMARY_KEY_TYPE) << false << "" << "long";
    // Compare the two rows that follow: a long needs no registration line, a QString does, and a
    // composite type needs an alias as well.
    QTest::newRow("a long key is not registered") << "person" << "person" << int(cpp_text_action::KZ_REGISTER_PRIMARY_KEY_TYPE)
                                                  << false << "" << "";
    QTest::newRow("a QString key is registered") << "keys" << "ns::person" << int(cpp_text_action::KZ_REGISTER_PRIMARY_KEY_TYPE)
                                                 << false << "" << "KZ_REGISTER_PRIMARY_KEY(ns::person, QString)";
    // The alias is built from the entity key with "::" turned into "_", so ns::pair gives
    // type_ns_pair_primary_key and entities of the same name in different namespaces get different
    // aliases.
    QTest::newRow("a composite key gets an alias first")
        << "keys" << "ns::pair" << int(cpp_text_action::KZ_REGISTER_PRIMARY_KEY_TYPE) << false << ""
        << "typedef std::pair<long, QString> type_ns_pair_primary_key;\nKZ_REGISTER_PRIMARY_KEY(ns::pair, "
           "type_ns_pair_primary_key)";
    QTest::newRow("enumerations start at their first value, or the default the model names; an empty one at 0")
        << "enumerations" << "m" << int(cpp_text_action::IMPLEMENT_CONSTRUCTOR) << false << ""
        << "m::m() : m_id(0), m_s1(status::A), m_s2(status::B), m_s3(static_cast<e2::enum_e2>(0)) { ; }";
    QTest::newRow("characters and the other integers start at 0")
        << "characters" << "c" << int(cpp_text_action::IMPLEMENT_CONSTRUCTOR) << false << ""
        << "c::c() : m_id(0), m_char(0), m_unsigned_char(0), m_qlonglong(0), m_qulonglong(0), m_wchar_t(0) { ; }";
    QTest::newRow("derived entity: the base constructor only")
        << "student" << "student" << int(cpp_text_action::IMPLEMENT_CONSTRUCTOR) << false << ""
        << "student::student() : ns::person() { ; }";
    // The student has no member for the key, so the id is passed on to ns::person(id), while the
    // parameter's type is still taken from the inherited key.
    QTest::newRow("derived entity: an inherited key goes to the base constructor")
        << "student" << "student" << int(cpp_text_action::IMPL_CONSTRUCTOR_WITH_PRIMARY_KEY) << false << ""
        << "student::student(const long & id) : ns::person(id) { ; }";
    // C++ initialises bases before members whatever the written order; the generated list follows
    // that order.
    QTest::newRow("derived entity with PIMPL: the base first, then the struct")
        << "student" << "student" << int(cpp_text_action::IMPLEMENT_CONSTRUCTOR) << true << ""
        << "student::student() : ns::person(), m_pImpl(new student_impl()) { ; }";
    QTest::newRow("a base entity the project lacks counts as none")
        << "student" << "orphan" << int(cpp_text_action::IMPLEMENT_CONSTRUCTOR) << false << "" << "orphan::orphan() { ; }";
    // The optional members age and label are absent because they start out empty, and ro because a
    // QString starts out empty by itself. The numbers m_hidden and m_old must be present although
    // they have no accessors.
    QTest::newRow("bool default true as written, optional int none, read-only and hidden members initialised")
        << "accessors" << "person" << int(cpp_text_action::IMPLEMENT_CONSTRUCTOR) << false << ""
        << "person::person() : m_id(0), m_x(0), m_hidden(0), m_old(0), m_flag(true) { ; }";
    // Two levels of escaping are at work here. The test source writes \\\" for the generated \",
    // and four backslashes for the generated two, which the compiler of the generated code reads
    // as one again.
    QTest::newRow("string defaults are C++ literals: quote and backslash escaped, a final backslash too")
        << "say" << "e" << int(cpp_text_action::IMPLEMENT_CONSTRUCTOR) << false << ""
        << "e::e() : m_id(0), m_s(\"say \\\"hi\\\" \\\\ bye\"), m_end(\"c:\\\\\") { ; }";
    QTest::newRow("string defaults escaped in the key constructor")
        << "say" << "e" << int(cpp_text_action::IMPL_CONSTRUCTOR_WITH_PRIMARY_KEY) << false << ""
        << "e::e(const long & id) : m_id(id), m_s(\"say \\\"hi\\\" \\\\ bye\"), m_end(\"c:\\\\\") { ; }";
    QTest::newRow("no key: no key constructor declared")
        << "no key" << "n" << int(cpp_text_action::CONSTRUCTOR_WITH_PRIMARY_KEY) << false << "" << "";
    QTest::newRow("no key: no key constructor defined")
        << "no key" << "n" << int(cpp_text_action::IMPL_CONSTRUCTOR_WITH_PRIMARY_KEY) << false << "" << "";
    // Uses the entity without properties. Its private struct still gets a constructor taking a
    // long, as a later row shows, but the class itself must not offer one.
    QTest::newRow("no key: no key constructor defined with PIMPL")
        << "bare" << "b" << int(cpp_text_action::IMPL_CONSTRUCTOR_WITH_PRIMARY_KEY) << true << "" << "";
    QTest::newRow("no key: no key type") << "no key" << "n" << int(cpp_text_action::PRIMARY_KEY_TYPE) << false << "" << "";
    // A declaration needs the key's type for its parameter. Without that text the result must be
    // empty, and the definition in the next row has to agree, or one would exist without the
    // other.
    QTest::newRow("a key without type text: no declaration")
        << "untyped key" << "u" << int(cpp_text_action::CONSTRUCTOR_WITH_PRIMARY_KEY) << false << "" << "";
    QTest::newRow("a key without type text: no definition")
        << "untyped key" << "u" << int(cpp_text_action::IMPL_CONSTRUCTOR_WITH_PRIMARY_KEY) << false << "" << "";

    // Members and accessors.
    QTest::newRow("members: a section per change of access, the description after the member")
        << "sections" << "e" << int(cpp_text_action::LIST_PROPERTIES_DEFINITION) << false << ""
        << "protected:\n\n   long m_id;\n\npublic:\n\n   QString m_name; //!< Name\n   QString m_note;\n\nprivate:\n\n"
           "   QString m_secret;\n\nprotected:\n\n   QString m_kept;\n";
    // With the private implementation on, the members move into the struct of the source file,
    // which the rows for PIMPL_IMPLEMENTATION check; the header keeps a remark in their place.
    QTest::newRow("members with PIMPL: a comment only")
        << "person" << "person" << int(cpp_text_action::LIST_PROPERTIES_DEFINITION) << true << ""
        << "/* 'PIMPL idiom' setting is enabled : properties will be defined in the private implementation "
           "structure */";
    QTest::newRow("members: hidden, obsolete and read-only ones are all there")
        << "accessors" << "person" << int(cpp_text_action::LIST_PROPERTIES_DEFINITION) << false << ""
        << "protected:\n\n   long m_id;\n   boost::optional<int> m_age;\n   boost::optional<QString> m_label;\n"
           "   int m_x;\n   QString m_ro;\n   int m_hidden;\n   int m_old;\n   bool m_flag;\n";
    QTest::newRow("member descriptions stay on their line: breaks, final blanks and backslashes go")
        << "descriptions" << "d" << int(cpp_text_action::LIST_PROPERTIES_DEFINITION) << false << ""
        << "protected:\n\n   long m_id;\n   QString m_p1; //!< two lines\n   QString m_p2; //!< ends with\n"
           "   QString m_p3; //!< a */ b\n";
    // For an optional property getage() gives a plain int and getage_(), with the trailing
    // underscore, the optional itself. A caller who must tell "empty" from 0 needs the second one.
    QTest::newRow("getter declarations: optional ones get the unwrapping pair, no accessor hidden or obsolete")
        << "accessors" << "person" << int(cpp_text_action::LIST_PROPERTIES_GETTER) << false << ""
        << "   long getid() const;\n   int getage() const;\n   boost::optional<int> getage_() const;\n"
           "   QString getlabel() const;\n   boost::optional<QString> getlabel_() const;\n   int getx() const;\n"
           "   QString getro() const;\n   bool getflag() const;\n";
    // The setter of an optional takes the optional, so one method both sets and clears the value.
    QTest::newRow("setter declarations: none for read-only, hidden or obsolete")
        << "accessors" << "person" << int(cpp_text_action::LIST_PROPERTIES_SETTER) << false << ""
        << "   void setid(const long & val);\n   void setage(const boost::optional<int> & val);\n"
           "   void setlabel(const boost::optional<QString> & val);\n   void setx(const int & val);\n"
           "   void setflag(const bool & val);\n";
    // An empty optional falls back to a cast of 0 for the int and to QString() for the text. The
    // fallbacks do not come from the model's default values, as neither property has one.
    QTest::newRow("getter definitions: optional fallbacks, a custom body")
        << "accessors" << "person" << int(cpp_text_action::IMPLEMENT_LIST_PROPERTIES_GETTER) << false << ""
        << "long person::getid() const { return m_id; }\n\n"
           "int person::getage() const { return (m_age ? (* m_age) : static_cast<int>(0)); }\n\n"
           "boost::optional<int> person::getage_() const { return m_age; }\n\n"
           "QString person::getlabel() const { return (m_label ? (* m_label) : QString()); }\n\n"
           "boost::optional<QString> person::getlabel_() const { return m_label; }\n\n"
           "int person::getx() const { return m_x * 2; }\n\n"
           "QString person::getro() const { return m_ro; }\n\n"
           "bool person::getflag() const { return m_flag; }\n\n";
    // The functional form unsigned short(0) is not valid C++, because that notation takes a
    // single-word type name. static_cast works for one-word and two-word types alike, so the same
    // form serves all three.
    QTest::newRow("getter definitions: an optional's fallback is a cast, which two-word types take too")
        << "optionals" << "counter" << int(cpp_text_action::IMPLEMENT_LIST_PROPERTIES_GETTER) << false << ""
        << "long counter::getid() const { return m_id; }\n\n"
           "unsigned short counter::getunsigned_short() const"
           " { return (m_unsigned_short ? (* m_unsigned_short) : static_cast<unsigned short>(0)); }\n\n"
           "boost::optional<unsigned short> counter::getunsigned_short_() const { return m_unsigned_short; }\n\n"
           "double counter::getdouble() const { return (m_double ? (* m_double) : static_cast<double>(0.0)); }\n\n"
           "boost::optional<double> counter::getdouble_() const { return m_double; }\n\n"
           "bool counter::getbool() const { return (m_bool ? (* m_bool) : static_cast<bool>(false)); }\n\n"
           "boost::optional<bool> counter::getbool_() const { return m_bool; }\n\n";
    // The class has no members of its own to assign here, so the setters go through m_pImpl.
    // Signatures are the plain ones: the setting must not change the public interface.
    QTest::newRow("setter definitions with PIMPL reach the struct")
        << "person" << "person" << int(cpp_text_action::IMPLEMENT_LIST_PROPERTIES_SETTER) << true << ""
        << "void person::setid(const long & val) { m_pImpl->m_id = val; }\n\n"
           "void person::setname(const QString & val) { m_pImpl->m_name = val; }\n\n"
           "void person::setage(const int & val) { m_pImpl->m_age = val; }\n\n"
           "void person::setphoto(const QByteArray & val) { m_pImpl->m_photo = val; }\n\n";
    // getitems() returns a copy of the collection. The pair named items() returns references, one
    // of them writable, so callers can change the collection in place; a to-one relation has no
    // such pair.
    QTest::newRow("relation getters: to-many ones get the two reference accessors")
        << "order" << "order" << int(cpp_text_action::LIST_PROPERTIES_GETTER) << false << ""
        << "   long getid() const;\n   type_items getitems() const;\n   type_items & items();\n"
           "   const type_items & items() const;\n   type_customer getcustomer() const;\n";
    QTest::newRow("relation setters take the alias")
        << "order" << "order" << int(cpp_text_action::LIST_PROPERTIES_SETTER) << false << ""
        << "   void setid(const long & val);\n   void setitems(const type_items & val);\n"
           "   void setcustomer(const type_customer & val);\n";
    // A return type stands before the class scope is entered, so the alias needs order:: in front
    // of it. A parameter list comes after the scope and would not need it.
    QTest::newRow("relation getter definitions qualify the alias")
        << "order" << "order" << int(cpp_text_action::IMPLEMENT_LIST_PROPERTIES_GETTER) << false << ""
        << "long order::getid() const { return m_id; }\n\norder::type_items order::getitems() const { return m_items; "
           "}\n\norder::type_items & order::items() { return m_items; }\n\nconst order::type_items & order::items() "
           "const { return m_items; }\n\norder::type_customer order::getcustomer() const { return m_customer; }\n\n";
    // Only a to-many relation wraps the pointer in a vector. The blank in "> >" keeps the closing
    // brackets from being read as ">>" by compilers that predate C++11.
    QTest::newRow("relation typedefs: a many-to-one has no collection")
        << "order" << "order" << int(cpp_text_action::LIST_RELATIONS_TYPEDEF) << false << ""
        << "public:\n\n   typedef std::vector<std::shared_ptr<a::b::item> > type_items;\n"
           "   typedef std::shared_ptr<customer> type_customer;\n   typedef std::shared_ptr<a::b::item> type_again;\n"
           "   typedef std::shared_ptr<order> type_self;\n\n";
    // Not even an access heading may remain, since the heading is tied to the first member.
    QTest::newRow("an entity without properties: no members")
        << "bare" << "b" << int(cpp_text_action::LIST_PROPERTIES_DEFINITION) << false << "" << "";
    QTest::newRow("an entity without properties: no getters")
        << "bare" << "b" << int(cpp_text_action::IMPLEMENT_LIST_PROPERTIES_GETTER) << false << "" << "";

    // Registration.
    QTest::newRow("registration of shop::item: table, key, a renamed column, not null")
        << "shop item" << "shop::item" << int(cpp_text_action::IMPLEMENT_KZ_REGISTER_CLASS) << false << ""
        << cppPointerLines()
               + "\n   t.setName(\"t_item\");\n\n   pData = t.id(& shop::item::m_id, \"id\", 0);\n\n"
                 "   pData = t.data(& shop::item::m_label, \"label\", 0, true, true);\n   pData->setName(\"lbl\");"
               + cppValidatorSet("shop::item") + "\n   pAllValidator->add_NotNull(\"label\");";
    // The pointer to the struct has to be registered first, because its result pImpl is handed as
    // the last argument to the calls for the members. These are named through the nested struct,
    // shop::item::item_impl::m_id, which uses the bare entity name.
    QTest::newRow("registration of shop::item with PIMPL: members of the struct, the owner argument")
        << "shop item" << "shop::item" << int(cpp_text_action::IMPLEMENT_KZ_REGISTER_CLASS) << true << ""
        << cppPointerLines()
               + "   kz::JzDataMember * pImpl = NULL; Q_UNUSED(pImpl);\n\n   pImpl = t.pimpl(& shop::item::m_pImpl);\n\n"
                 "\n   t.setName(\"t_item\");\n\n   pData = t.id(& shop::item::item_impl::m_id, \"id\", 0, pImpl);\n\n"
                 "   pData = t.data(& shop::item::item_impl::m_label, \"label\", 0, true, true, pImpl);\n"
                 "   pData->setName(\"lbl\");"
               + cppValidatorSet("shop::item") + "\n   pAllValidator->add_NotNull(\"label\");";
    // Without properties there is no id or data line, so the validator block follows the entity's
    // settings directly, with the blank lines that both sides bring along.
    QTest::newRow("registration texts are C++ literals: table, description, soft delete, property bag")
        << "quoted" << "tq" << int(cpp_text_action::IMPLEMENT_KZ_REGISTER_CLASS) << false << ""
        << cppPointerLines()
               + "\n   t.setName(\"t\\\"x\");\n   t.setDescription(\"two\\nlines \\\"q\\\"\");\n"
                 "   t.setSoftDelete(kz::KzSoftDelete(\"del\\\"x\"));\n   t.setDaoReadOnly(true);\n"
                 "   t.setPropertyBag(\"k\\\"1\", \"v\\\\2\");\n"
               + cppValidatorSet("tq");
    // The flags of a relation are set through getDataMember(), on the line after the call that
    // made pRelation; that order matters, since the variable is reused for the next relation.
    QTest::newRow("registration of relations: foreign key escaped, extra table, serialize and index")
        << "shelf" << "shelf" << int(cpp_text_action::IMPLEMENT_KZ_REGISTER_CLASS) << false << ""
        << cppPointerLines()
               + "\n   t.setName(\"shelf\");\n\n   pData = t.id(& shelf::m_id, \"id\", 0);\n\n"
                 "\n   pRelation = t.relationOneToMany(& shelf::m_books, \"books\", \"shelf\\\"id\", 0);"
                 "\n   pRelation = t.relationManyToMany(& shelf::m_tags, \"tags\", \"t_shelf_tag\", \"shelf_id\", "
                 "\"tag_id\", 0);\n   pRelation->getDataMember()->setSerialize(false);"
                 "\n   pRelation = t.relationOneToOne(& shelf::m_first, \"first\", 0);"
                 "\n   pRelation->getDataMember()->setIsIndex(true);"
               + cppValidatorSet("shelf");
    // The property name "p" identifies the member and setName() gives the column. In the generated
    // text both the quote and the line break of the description are escaped, so the literal stays
    // on one line.
    QTest::newRow("registration of a member: column and description are C++ literals")
        << "quoted column" << "qc" << int(cpp_text_action::IMPLEMENT_KZ_REGISTER_CLASS) << false << ""
        << cppPointerLines()
               + "\n   t.setName(\"qc\");\n\n   pData = t.id(& qc::m_id, \"id\", 0);\n"
                 "\n   pData = t.data(& qc::m_p, \"p\", 0, true, true);\n   pData->setName(\"c\\\"3\");"
                 "\n   pData->setDescription(\"say \\\"x\\\"\\n\");"
               + cppValidatorSet("qc");
    // Called with true the function gives the property name and with false, the default, the
    // column name. When both are equal, as for id, the argument has no effect and is marked
    // unused.
    QTest::newRow("static column key of a quoted column is a C++ literal")
        << "quoted column" << "qc" << int(cpp_text_action::LIST_STATIC_COLUMNS_KEYS) << false << ""
        << "\npublic:\n\n   static QString column_id(bool key = false) { Q_UNUSED(key); return \"id\"; }"
           "\n   static QString column_p(bool key = false) { return (key ? QString(\"p\") : QString(\"c\\\"3\")); }";
    // The key of ns::person is not registered a second time for the student, although the
    // student's constructor and static column keys do take it into account.
    QTest::newRow("registration of a derived entity: no key line of its own")
        << "student" << "student" << int(cpp_text_action::IMPLEMENT_KZ_REGISTER_CLASS) << false << ""
        << cppPointerLines() + "\n   t.setName(\"student\");\n" + cppValidatorSet("student");

    // Relations, keys and includes.
    QTest::newRow("fetching getter declarations: value and reference for to-many, none obsolete or hidden")
        << "order" << "order" << int(cpp_text_action::LIST_RELATIONS_GETTER_WITH_FETCH) << false << ""
        << "   type_items getitems" + fetchParameters + "   type_items & items" + fetchParameters
               + "   type_customer getcustomer" + fetchParameters;
    // The generated getter fetches into a temporary that has just the key set and copies back the
    // one relation, so the other members of the object stay as they are. On an error the old value
    // is kept and returned, and the error is passed on when a pointer was given. An appended
    // "books" gives "{id} | author->books"; a text already starting with "->" or ">>" is added
    // unchanged.
    QTest::newRow("fetching getter definition of a many-to-one")
        << "book" << "book" << int(cpp_text_action::IMPLEMENT_LIST_RELATIONS_GETTER_WITH_FETCH) << false << ""
        << "book::type_author book::getauthor(bool bLoadFromDatabase, const QString & sAppendRelations /* = QString() "
           "*/, QSqlDatabase * pDatabase /* = NULL */, QSqlError * pDaoError /* = NULL */)\n{\n"
           "   if (pDaoError) { (* pDaoError) = QSqlError(); }\n   if (! bLoadFromDatabase) { return getauthor(); }\n"
           "   QString sRelation = \"{id} | author\";\n"
           "   if (! sAppendRelations.isEmpty() && ! sAppendRelations.startsWith(\"->\") && ! "
           "sAppendRelations.startsWith(\">>\")) { sRelation += \"->\" + sAppendRelations; }\n"
           "   else if (! sAppendRelations.isEmpty()) { sRelation += sAppendRelations; }\n   book tmp;\n"
           "   tmp.m_id = this->m_id;\n"
           "   QSqlError daoError = kz::dao::fetch_by_id_with_relation(sRelation, tmp, pDatabase);\n"
           "   if (! daoError.isValid()) { this->m_author = tmp.m_author; }\n"
           "   if (pDaoError) { (* pDaoError) = daoError; }\n   return m_author;\n}\n\n";
    // The key lives in the private struct of ns::person, which the student's code cannot reach
    // through its own m_pImpl. It is therefore copied with tmp.setid(this->getid()), while the
    // relation, owned by the student, is copied between the structs directly.
    QTest::newRow("PIMPL: a key of the base entity is copied through its accessors")
        << "mentored" << "student" << int(cpp_text_action::IMPLEMENT_LIST_RELATIONS_GETTER_WITH_FETCH) << true << ""
        << "student::type_mentor student::getmentor(bool bLoadFromDatabase, const QString & sAppendRelations /* = "
           "QString() */, QSqlDatabase * pDatabase /* = NULL */, QSqlError * pDaoError /* = NULL */)\n{\n"
           "   if (pDaoError) { (* pDaoError) = QSqlError(); }\n   if (! bLoadFromDatabase) { return getmentor(); }\n"
           "   QString sRelation = \"{id} | mentor\";\n"
           "   if (! sAppendRelations.isEmpty() && ! sAppendRelations.startsWith(\"->\") && ! "
           "sAppendRelations.startsWith(\">>\")) { sRelation += \"->\" + sAppendRelations; }\n"
           "   else if (! sAppendRelations.isEmpty()) { sRelation += sAppendRelations; }\n   student tmp;\n"
           "   tmp.setid(this->getid());\n"
           "   QSqlError daoError = kz::dao::fetch_by_id_with_relation(sRelation, tmp, pDatabase);\n"
           "   if (! daoError.isValid()) { this->m_pImpl->m_mentor = tmp.m_pImpl->m_mentor; }\n"
           "   if (pDaoError) { (* pDaoError) = daoError; }\n   return m_pImpl->m_mentor;\n}\n\n";
    // Unlike the getters, this list leaves out neither the obsolete nor the hidden relation.
    QTest::newRow("static relation keys: every relation, a renamed column in the conditional form")
        << "order" << "order" << int(cpp_text_action::LIST_STATIC_RELATIONS_KEYS) << false << ""
        << "public:\n\n   static QString relation_items(bool key = false) { Q_UNUSED(key); return \"items\"; }"
           "\n   static QString relation_customer(bool key = false) { return (key ? QString(\"customer\") : "
           "QString(\"customer_id\")); }"
           "\n   static QString relation_again(bool key = false) { Q_UNUSED(key); return \"again\"; }"
           "\n   static QString relation_self(bool key = false) { Q_UNUSED(key); return \"self\"; }";
    // p1 has a column name equal to its own, so it gets the unconditional form. p2 returns
    // "col_2|col_3" in one piece, with no function per part.
    QTest::newRow("static column keys: no dummy column, several columns whole")
        << "columns" << "c" << int(cpp_text_action::LIST_STATIC_COLUMNS_KEYS) << false << ""
        << "\npublic:\n\n   static QString column_id(bool key = false) { Q_UNUSED(key); return \"id\"; }"
           "\n   static QString column_p1(bool key = false) { Q_UNUSED(key); return \"p1\"; }"
           "\n   static QString column_p2(bool key = false) { return (key ? QString(\"p2\") : QString(\"col_2|col_3\")); }";
    QTest::newRow("static column keys: a dummy key has none but the heading stays")
        << "columns" << "k" << int(cpp_text_action::LIST_STATIC_COLUMNS_KEYS) << false << "" << "\npublic:\n";
    // Inherited columns are repeated here, in contrast to the registration, where the derived
    // entity has no line for the key.
    QTest::newRow("static column keys of a derived entity: the base's columns")
        << "student" << "student" << int(cpp_text_action::LIST_STATIC_COLUMNS_KEYS) << false << ""
        << "\npublic:\n\n   static QString column_id(bool key = false) { Q_UNUSED(key); return \"id\"; }";
    QTest::newRow("static table key of another table name")
        << "columns" << "c" << int(cpp_text_action::STATIC_TABLE_KEY) << false << ""
        << "\npublic:\n\n   static QString table_name(bool key = false) { return (key ? QString(\"c\") : "
           "QString(\"t_c\")); }";
    QTest::newRow("static table key without table name")
        << "person" << "person" << int(cpp_text_action::STATIC_TABLE_KEY) << false << ""
        << "\npublic:\n\n   static QString table_name(bool key = false) { Q_UNUSED(key); return \"person\"; }";
    // The collection is keyed by the type of the primary key, so an entity without a usable key,
    // as in the next two rows, falls back to a QList of pointers.
    QTest::newRow("list typedef by key") << "person" << "person" << int(cpp_text_action::TYPEDEF_LIST_OF_CLASS) << false << ""
                                         << "typedef kz::KzCollection<long, person_ptr> list_of_person;";
    QTest::newRow("list typedef without key") << "no key" << "n" << int(cpp_text_action::TYPEDEF_LIST_OF_CLASS) << false << ""
                                              << "typedef QList<n_ptr> list_of_n;";
    QTest::newRow("list typedef of a dummy key") << "columns" << "k" << int(cpp_text_action::TYPEDEF_LIST_OF_CLASS) << false
                                                 << "" << "typedef QList<k_ptr> list_of_k;";
    // The order is that of first use: item for "items", then customer, then order for "self". The
    // later "again" adds nothing because its target is already declared.
    QTest::newRow("forward declarations: namespaces around, each target once, itself too")
        << "order" << "order" << int(cpp_text_action::LIST_FORWARD_DECLARATION) << false << ""
        << "namespace a {\nnamespace b {\nclass item;\n} // namespace b\n} // namespace a\nclass customer;\n"
           "class order;\n";
    // The file name comes from the key with "::" turned into "_", so a::b::item is found in
    // a_b_item.gen.h.
    QTest::newRow("includes after the class: each target once, itself too")
        << "order" << "order" << int(cpp_text_action::INCLUDE_FORWARD_DECLARATION) << false << ""
        << "#include \"../include/a_b_item.gen.h\"\n#include \"../include/customer.gen.h\"\n"
           "#include \"../include/order.gen.h\"\n";
    // Having its own header first shows at compile time whether that header can stand alone. The
    // relation "self" would name it again, and the expected text has it once.
    QTest::newRow("source includes: its own header first and only once")
        << "order" << "order" << int(cpp_text_action::LIST_INCLUDE_DEPENDENCIES_CPP) << false << ""
        << "#include \"../include/order.gen.h\"\n#include \"../include/a_b_item.gen.h\"\n"
           "#include \"../include/customer.gen.h\"\n";
    // A base class must be complete where a class derives from it, so a forward declaration would
    // not do and the include has to stand in the header.
    QTest::newRow("header includes: the base entity")
        << "student" << "student" << int(cpp_text_action::LIST_INCLUDE_DEPENDENCIES) << false << ""
        << "#include \"../include/ns_person.gen.h\"\n";
    // status is used by s1, s2 and maybe, and e2 by s3; the includes follow the order of first
    // use.
    QTest::newRow("header includes: an enumeration used twice, once")
        << "enumerations" << "m" << int(cpp_text_action::LIST_INCLUDE_DEPENDENCIES) << false << ""
        << "#include \"../include/status.gen.h\"\n#include \"../include/e2.gen.h\"\n";
    QTest::newRow("nothing to include") << "person" << "person" << int(cpp_text_action::LIST_INCLUDE_DEPENDENCIES) << false
                                        << "" << "";

    // Inline texts.
    QTest::newRow("class description: \"*/\" cannot end the comment")
        << "descriptions" << "d" << int(cpp_text_action::COMMENT_CLASS_DESCRIPTION) << false << ""
        << "/*!\n * \\brief ends * / here\n */";
    QTest::newRow("no description, no comment") << "person" << "person" << int(cpp_text_action::COMMENT_CLASS_DESCRIPTION)
                                                << false << "" << "";
    // The guard holds the full key in upper case with "::" as a single underscore, so two entities
    // called item in different namespaces do not shut each other out.
    QTest::newRow("include guard") << "order" << "a::b::item" << int(cpp_text_action::INCLUDE_MACRO_GUARD) << false << ""
                                   << "_SHOP_A_B_ITEM_H_";
    // This placeholder works on the text already written: the lead-in "class person : public " was
    // put there before it was known whether a base exists, and without one it must go again.
    QTest::newRow("no base: \" : public \" goes")
        << "person" << "person" << int(cpp_text_action::INHERIT_FROM) << false << "class person : public " << "class person";
    // With another base in front, just the separator and the access word after it are dropped, and
    // the list stays valid.
    QTest::newRow("no base: \", public \" after a first base goes")
        << "person" << "person" << int(cpp_text_action::INHERIT_FROM) << false << "class person : public kz::A, public "
        << "class person : public kz::A";
    // The end of the text matches neither lead-in, so nothing may be cut off.
    QTest::newRow("no base and nothing to remove") << "person" << "person" << int(cpp_text_action::INHERIT_FROM) << false << "x"
                                                   << "x";
    QTest::newRow("a base entity is inherited")
        << "student" << "student" << int(cpp_text_action::INHERIT_FROM) << false << "class student : public "
        << "class student : public ns::person";
    QTest::newRow("registered base: none") << "person" << "person" << int(cpp_text_action::KZ_REGISTER_BASE_CLASS) << false
                                           << "" << "kz::trait::no_base_class_defined";
    // The result depends on what was generated earlier in the same file: a Q_OBJECT line makes
    // QObject the registered base. The next row shows that the line feed is part of what is looked
    // for.
    QTest::newRow("registered base: QObject after a Q_OBJECT line")
        << "person" << "person" << int(cpp_text_action::KZ_REGISTER_BASE_CLASS) << false << "   Q_OBJECT\n"
        << "   Q_OBJECT\nQObject";
    QTest::newRow("registered base: Q_OBJECT without line feed does not count")
        << "person" << "person" << int(cpp_text_action::KZ_REGISTER_BASE_CLASS) << false << "Q_OBJECT"
        << "Q_OBJECTkz::trait::no_base_class_defined";
    QTest::newRow("registered base: the base entity")
        << "student" << "student" << int(cpp_text_action::KZ_REGISTER_BASE_CLASS) << false << "" << "ns::person";
    QTest::newRow("registered base: an unknown base counts as none")
        << "student" << "orphan" << int(cpp_text_action::KZ_REGISTER_BASE_CLASS) << false << ""
        << "kz::trait::no_base_class_defined";
    QTest::newRow("abstract: its registration line") << "kinds" << "abs" << int(cpp_text_action::REGISTER_ABSTRACT_CLASS)
                                                     << false << "" << "KZ_REGISTER_ABSTRACT_CLASS(abs)";
    QTest::newRow("abstract: no persistable line") << "kinds" << "abs" << int(cpp_text_action::MACRO_KZ_PERSISTABLE_HPP)
                                                   << false << "" << "";
    // The header line takes the full key shop::item and the source line in the next row the bare
    // name item; the two are easy to mix up.
    QTest::newRow("concrete: persistable line of the key")
        << "shop item" << "shop::item" << int(cpp_text_action::MACRO_KZ_PERSISTABLE_HPP) << false << ""
        << "KZ_PERSISTABLE_HPP(shop::item)";
    QTest::newRow("concrete: persistable source line of the name")
        << "shop item" << "shop::item" << int(cpp_text_action::MACRO_KZ_PERSISTABLE_CPP) << false << ""
        << "KZ_PERSISTABLE_CPP(item)";
    QTest::newRow("validator method") << "kinds" << "check" << int(cpp_text_action::KZ_VALIDATOR_METHOD) << false << ""
                                      << "private:\n\n   // The following validator method must be implemented in a "
                                         "custom code\n   void isValid(kz::KzInvalidValueX & invalidValues);";
    QTest::newRow("persistable bases without base entity")
        << "person" << "person" << int(cpp_text_action::INHERIT_FROM_JZ_PERSISTABLE_AND_Q_OBJECT) << false << ""
        << "QObject, public kz::JzPersistable";
    QTest::newRow("pointer typedef") << "person" << "person" << int(cpp_text_action::TYPEDEF_CLASS_PTR) << false << ""
                                     << "typedef std::shared_ptr<person> person_ptr;";
    QTest::newRow("destructor") << "person" << "person" << int(cpp_text_action::IMPLEMENT_DESTRUCTOR) << false << ""
                                << "person::~person() { ; }";

    // Namespaces.
    QTest::newRow("namespace a::b opens") << "namespaces" << "a::b::x" << int(cpp_text_action::NAMESPACE_BEGIN) << false << ""
                                          << "namespace a {\nnamespace b {";
    // The namespaces close from the inside out, the reverse of their opening, and each brace names
    // the one it ends.
    QTest::newRow("namespace a::b closes") << "namespaces" << "a::b::x" << int(cpp_text_action::NAMESPACE_END) << false << ""
                                           << "} // namespace b\n} // namespace a";
    // The first part of "::a::y" is empty, which suppresses the whole opening. The next row shows
    // that an empty part further in has no such effect: it is written as it is, with two blanks
    // around the missing name.
    QTest::newRow("a namespace beginning with \"::\" gives nothing")
        << "namespaces" << "::a::y" << int(cpp_text_action::NAMESPACE_BEGIN) << false << "" << "";
    QTest::newRow("an empty part in the middle stays")
        << "namespaces" << "a::::b::z" << int(cpp_text_action::NAMESPACE_BEGIN) << false << ""
        << "namespace a {\nnamespace  {\nnamespace b {";

    // Triggers.
    QTest::newRow("AfterDelete only: forward declarations")
        << "triggers" << "shop::t" << int(cpp_text_action::FORWARD_DECLARATION_FOR_TRIGGERS) << false << ""
        << "namespace shop {\nclass t;\n} // namespace shop\n" + cppDetailOpen
               + "\ntemplate <>\nstruct KzDao_Trigger<shop::t>;\n" + cppDetailClose;
    // A single enabled trigger yields a single declaration, and the heading "protected:" comes
    // with it.
    QTest::newRow("AfterDelete only: one method declared")
        << "triggers" << "shop::t" << int(cpp_text_action::LIST_TRIGGERS_METHODS) << false << ""
        << "protected:\n\n   // The following triggers methods must be implemented in a custom code\n"
           "   virtual void onAfterDelete(kz::dao::detail::JzDao_Helper * dao);";
    // The three blanks in front are already in the text and are kept; the placeholder adds only
    // the words. The row for an entity without trigger shows the opposite, where that indentation
    // is removed.
    QTest::newRow("AfterDelete only: the friend line") << "triggers" << "shop::t" << int(cpp_text_action::FRIEND_FOR_TRIGGERS)
                                                       << false << "   "
                                                       << "   friend struct kz::dao::detail::KzDao_Trigger<shop::t>;";
    // Body of an event the entity does not handle. Q_UNUSED keeps the compiler from warning about
    // the parameters that nothing reads.
    const QString unused = QStringLiteral("{ Q_UNUSED(t); Q_UNUSED(dao); }");
    // Built from the same pieces that the trigger rows share, since the eight methods differ just
    // in event name and body.
    QString specialisation = cppDetailOpen + QStringLiteral("\ntemplate <>\nstruct KzDao_Trigger<shop::t>\n{\n");
    // The order of the names is the order of the methods in the generated struct and therefore
    // part of the expected text.
    for (const char *event : {"BeforeFetch", "AfterFetch", "BeforeInsert", "AfterInsert", "BeforeUpdate",
                              "AfterUpdate", "BeforeDelete"})
        specialisation += cppTriggerLine(QLatin1String(event), QStringLiteral("shop::t"), unused);
    // AfterDelete is the last of the eight, so it can be added after the loop. Its body checks the
    // pointer before calling the entity's own method.
    specialisation += cppTriggerLine(QStringLiteral("AfterDelete"), QStringLiteral("shop::t"),
                                     QStringLiteral("{ if (t) { t->onAfterDelete(dao); } }"))
                      + QStringLiteral("\n\n};\n") + cppDetailClose;
    QTest::newRow("AfterDelete only: the other seven events do nothing")
        << "triggers" << "shop::t" << int(cpp_text_action::LIST_TRIGGERS_SPECIALIZATIONS) << false << "" << specialisation;
    // BeforeFetch is the one event u handles itself and the first in order, so here it goes before
    // the loop.
    QString derived = cppDetailOpen + QStringLiteral("\ntemplate <>\nstruct KzDao_Trigger<u>\n{\n")
                      + cppTriggerLine(QStringLiteral("BeforeFetch"), QStringLiteral("u"),
                                       QStringLiteral("{ if (t) { t->onBeforeFetch(dao); } }"));
    // The base shop::t has triggers, so an event that u does not handle must not end in an empty
    // body. It is passed to the base's specialisation with the pointer cast to the base; otherwise
    // the base's onAfterDelete() would no longer run for a u.
    for (const char *event : {"AfterFetch", "BeforeInsert", "AfterInsert", "BeforeUpdate", "AfterUpdate",
                              "BeforeDelete", "AfterDelete"})
        derived += cppTriggerLine(QLatin1String(event), QStringLiteral("u"),
                                  QStringLiteral("{ kz::dao::detail::KzDao_Trigger<shop::t>::on") + QLatin1String(event)
                                      + QStringLiteral("(static_cast<shop::t *>(t), dao); }"));
    derived += QStringLiteral("\n\n};\n") + cppDetailClose;
    QTest::newRow("a derived entity forwards its other events to the base")
        << "triggers" << "u" << int(cpp_text_action::LIST_TRIGGERS_SPECIALIZATIONS) << false << "" << derived;
    QTest::newRow("no trigger: the friend line loses its indentation")
        << "person" << "person" << int(cpp_text_action::FRIEND_FOR_TRIGGERS) << false << "x\n   " << "x\n";
    QTest::newRow("no trigger: no specialisation")
        << "person" << "person" << int(cpp_text_action::LIST_TRIGGERS_SPECIALIZATIONS) << false << "" << "";

    // Private implementation.
    QTest::newRow("PIMPL struct: members, both constructors, destructor")
        << "person" << "person" << int(cpp_text_action::PIMPL_IMPLEMENTATION) << true << ""
        << "struct Q_DECL_HIDDEN person::person_impl\n{\n   long m_id;\n   QString m_name;\n   int m_age;\n"
           "   QByteArray m_photo;\n\n   person_impl() : m_id(0), m_name(\"guest\"), m_age(0) { ; }\n"
           "   person_impl(const long & id) : m_id(id), m_name(\"guest\"), m_age(0) { ; }\n   ~person_impl() { ; }\n};";
    // The struct takes over the members and initialisers that the class has without the setting.
    // The second constructor receives the id that the class passes on with new person_impl(id).
    QTest::newRow("PIMPL struct: string defaults escaped")
        << "say" << "e" << int(cpp_text_action::PIMPL_IMPLEMENTATION) << true << ""
        << "struct Q_DECL_HIDDEN e::e_impl\n{\n   long m_id;\n   QString m_s;\n   QString m_end;\n\n"
           "   e_impl() : m_id(0), m_s(\"say \\\"hi\\\" \\\\ bye\"), m_end(\"c:\\\\\") { ; }\n"
           "   e_impl(const long & id) : m_id(id), m_s(\"say \\\"hi\\\" \\\\ bye\"), m_end(\"c:\\\\\") { ; }\n"
           "   ~e_impl() { ; }\n};";
    QTest::newRow("PIMPL struct: member descriptions stay on their line")
        << "descriptions" << "d" << int(cpp_text_action::PIMPL_IMPLEMENTATION) << true << ""
        << "struct Q_DECL_HIDDEN d::d_impl\n{\n   long m_id;\n   QString m_p1; //!< two lines\n"
           "   QString m_p2; //!< ends with\n   QString m_p3; //!< a */ b\n\n   d_impl() : m_id(0) { ; }\n"
           "   d_impl(const long & id) : m_id(id) { ; }\n   ~d_impl() { ; }\n};";
    // With no key to name a type, the second constructor still takes a long and ignores it. The
    // class has no key constructor in that case, so it does not call this one.
    QTest::newRow("PIMPL struct without property: memberless, still both constructors")
        << "bare" << "b" << int(cpp_text_action::PIMPL_IMPLEMENTATION) << true << ""
        << "struct Q_DECL_HIDDEN b::b_impl\n{\n\n   b_impl() { ; }\n   b_impl(const long & id) { ; }\n"
           "   ~b_impl() { ; }\n};";
    // The struct is only declared in the header. A std::unique_ptr to such a type compiles as long
    // as the destructor of the class is defined where the struct is complete, that is in the
    // source file.
    QTest::newRow("PIMPL declaration in the class")
        << "person" << "person" << int(cpp_text_action::PIMPL_DEFINITION) << true << ""
        << "\nprivate:\n\n   struct person_impl;\n   std::unique_ptr<person_impl> m_pImpl; //!< Private "
           "implementation idiom\n";
    // The std::unique_ptr member cannot be copied, so the class would lose its copy operations if
    // these were not written out.
    QTest::newRow("PIMPL copy declarations") << "person" << "person" << int(cpp_text_action::PIMPL_COPYABLE_DEFINITION) << true
                                             << ""
                                             << "   person(const person & other);\n   person & operator=(const "
                                                "person & other);";
    // Copying makes a second struct with the same contents, so the two objects share nothing.
    // Assignment writes into the struct that is already there and skips an object assigned to
    // itself.
    QTest::newRow("PIMPL copy definitions")
        << "person" << "person" << int(cpp_text_action::PIMPL_COPYABLE_IMPLEMENTATION) << true << ""
        << "person::person(const person & other) : m_pImpl(new person_impl(* other.m_pImpl)) { ; }\n\nperson & "
           "person::operator=(const person & other)\n{\n   if (this != (& other)) { (* m_pImpl) = (* other.m_pImpl); "
           "}\n   return (* this);\n}";
    QTest::newRow("PIMPL move declarations")
        << "person" << "person" << int(cpp_text_action::PIMPL_MOVABLE_DEFINITION) << true << ""
        << "\n#ifdef Q_COMPILER_RVALUE_REFS\n   person(person && other) Q_DECL_NOEXCEPT;\n   person & "
           "operator=(person && other) Q_DECL_NOEXCEPT;\n#endif // Q_COMPILER_RVALUE_REFS";
    // Moving hands over the pointer and leaves the members of the struct where they are.
    QTest::newRow("PIMPL move definitions")
        << "person" << "person" << int(cpp_text_action::PIMPL_MOVABLE_IMPLEMENTATION) << true << ""
        << "\n#ifdef Q_COMPILER_RVALUE_REFS\nperson::person(person && other) Q_DECL_NOEXCEPT : "
           "m_pImpl(std::move(other.m_pImpl)) { ; }\nperson & person::operator=(person && other) Q_DECL_NOEXCEPT { if "
           "(this != (& other)) { m_pImpl = std::move(other.m_pImpl); }; return (* this); }\n#endif // "
           "Q_COMPILER_RVALUE_REFS";
    // With the setting off, the six placeholders answer with the same remark. The number in the
    // row name keeps the names distinct; the temporary string behind qPrintable lives until the
    // end of the statement, long enough for newRow().
    for (const int placeholder : {int(cpp_text_action::PIMPL_DEFINITION), int(cpp_text_action::PIMPL_IMPLEMENTATION),
                                  int(cpp_text_action::PIMPL_COPYABLE_DEFINITION), int(cpp_text_action::PIMPL_COPYABLE_IMPLEMENTATION),
                                  int(cpp_text_action::PIMPL_MOVABLE_DEFINITION), int(cpp_text_action::PIMPL_MOVABLE_IMPLEMENTATION)})
        QTest::newRow(qPrintable(QStringLiteral("PIMPL off: placeholder %1 says so").arg(placeholder)))
            << "person" << "person" << placeholder << false << ""
            << "/* 'PIMPL idiom' setting is not enabled */";

    // Enumerations.
    QTest::newRow("Qt enumeration values") << "enumerations" << "enum:status" << int(cpp_text_action::TYPEDEF_ENUM_ALL_VALUES)
                                           << false << ""
                                           << "   enum enum_status\n   {\n      A = 0,\n      B = 1\n   };\n";
    QTest::newRow("Qt enumeration: Q_OBJECT") << "enumerations" << "enum:status" << int(cpp_text_action::MACRO_Q_OBJECT)
                                              << false << "" << "   Q_OBJECT";
    QTest::newRow("Qt enumeration: Q_ENUMS") << "enumerations" << "enum:status" << int(cpp_text_action::MACRO_Q_ENUMS) << false
                                             << "" << "   Q_ENUMS(enum_status)";
    // An enumeration has no base entity, but a Qt one needs QObject for its Q_OBJECT and Q_ENUMS
    // lines. The plain one has neither line, and there the lead-in is removed as for an entity
    // without base.
    QTest::newRow("Qt enumeration inherits QObject")
        << "enumerations" << "enum:status" << int(cpp_text_action::INHERIT_FROM) << false << "class status : public "
        << "class status : public QObject";
    QTest::newRow("enumeration without values: the braces only")
        << "enumerations" << "enum:e2" << int(cpp_text_action::TYPEDEF_ENUM_ALL_VALUES) << false << ""
        << "   enum enum_e2\n   {\n   };\n";
    QTest::newRow("plain enumeration: no Q_OBJECT") << "enumerations" << "enum:e2" << int(cpp_text_action::MACRO_Q_OBJECT)
                                                    << false << "" << "";
    QTest::newRow("plain enumeration inherits nothing")
        << "enumerations" << "enum:e2" << int(cpp_text_action::INHERIT_FROM) << false << "class e2 : public " << "class e2";
    // This row and the next check that a placeholder meant for the other kind of element adds
    // nothing and leaves no remark.
    QTest::newRow("entity placeholders mean nothing in an enumeration")
        << "enumerations" << "enum:status" << int(cpp_text_action::INHERIT_FROM_JZ_PERSISTABLE) << false << "" << "";
    QTest::newRow("enumeration placeholders mean nothing in an entity")
        << "enumerations" << "m" << int(cpp_text_action::TYPEDEF_ENUM_ALL_VALUES) << false << "" << "";
}

// Resets the shared project, builds the model of the row, finds the element by its key and lets
// the builder handle one placeholder on the prepared text. The resets must come before the build,
// and the build before the search.
void CppGeneratedTextTest::placeholderText()
{
    QFETCH(QString, models);
    QFETCH(QString, element);
    QFETCH(int, placeholder);
    QFETCH(bool, pimpl);
    QFETCH(QString, before);
    QFETCH(QString, expected);

    cpp_test::export_setup &setup = *m_setup;
    const model::project_ptr project = setup.project();
    // Fresh lists take the place of the previous row's. The models reuse ids such as 1 and 2, so
    // entities left over could clash with the new ones or be found in their place.
    project->setListOfAllEntities(std::make_shared<model::list_of_entity>());
    project->setListOfAllEnums(std::make_shared<model::list_of_enumeration>());
    // Set for each row, false included, because the plugin is shared and would otherwise keep the
    // value of the row before.
    setup.plugin.setPImpl(pimpl);
    cpp_text_models(setup).build(models);
    plugin::cpp_builder builder(&setup.plugin);
    // Starts with the text the row puts in front. The builder changes this string in place, so
    // placeholders that look back or cut something off work on it as they would inside a file.
    QString text = before;
    const auto id = static_cast<tools::template_parser::enum_action>(placeholder);
    if (element.startsWith(QLatin1String("enum:"))) {
        model::enumeration_ptr found;
        // Compares the key after the five characters of "enum:", so "enum:status" looks for
        // "status". The loop does not stop at a match; the conditional keeps what was found while
        // the remaining entries go by.
        for (const auto &pair : *project->getListOfAllEnums())
            found = pair.second->getKey() == element.mid(5) ? pair.second : found;
        // QVERIFY returns from the function when it fails, so the pointer is not dereferenced
        // below if a row misspells its model or element.
        QVERIFY(found);
        tools::cpp_builder_invoker<model::enumeration>::invoke(builder, text, *project, *found, QString(), id);
    } else {
        model::entity_ptr found;
        for (const auto &pair : *project->getListOfAllEntities())
            found = pair.second->getKey() == element ? pair.second : found;
        QVERIFY(found);
        tools::cpp_builder_invoker<model::entity>::invoke(builder, text, *project, *found, QString(), id);
    }
    // An exact comparison: a blank or line feed too many fails the row, which is intended, since
    // the layout of the generated files is part of what is tested.
    QCOMPARE(text, expected);
}

#include "cpp_generated_text_test.moc"
