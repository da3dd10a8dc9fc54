/*
 * Builds the source text of a check program and its CMake file from a project model.
 * writeRoundTripProgram names one object per concrete entity and, in one pass over them, appends
 * statements to five strings: create, fill, link, fetch and remove. Joined in that order between
 * programHead and programTail, they make the emitted program create its tables before the first
 * insert and insert its rows before the first link. membersOf decides which properties take part,
 * keyValue and roundTripSample supply the C++ expressions, and sharedKeyPositions makes one-to-one
 * partners agree on a key. The emitted code is not run here; a problem met while writing it comes
 * back as text.
 */
#include "cpp_round_trip_program.h"

#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/model/project/relationship.h"
#include "plugin_project_fixture.h"

#include <QDir>
#include <QHash>
#include <QMap>

#include <vector>

namespace cpp_test {

namespace {

// The plain members and the relationship properties of an entity and of
// its bases, base first; the key once.
struct round_trip_members
{
    // Null when the entity has no key; writeRoundTripProgram tests for that before it uses the
    // name.
    model::property_ptr key;
    std::vector<model::property_ptr> plain;
    std::vector<model::property_ptr> relations;
};

// Sorts the usable properties into plain and relations by walking from the root base down to the
// entity. The order of both lists becomes the order of the emitted set calls and checks.
round_trip_members membersOf(const model::entity &entity)
{
    round_trip_members members;
    members.key = entity.getPropertyId(true);
    std::vector<const model::entity *> chain;
    // Inserting at the front turns the child-to-parent walk around: for C derived from B derived
    // from A the chain is A, B, C. The raw pointers own nothing, so the model must keep the
    // parents alive meanwhile.
    for (const model::entity *each = &entity; each; each = each->getParent().get())
        chain.insert(chain.begin(), each);
    for (const model::entity *each : chain) {
        // The list may be null for an entity; the loop condition tests it before asking for the
        // count.
        const model::list_of_property_ptr list = each->getListOfPropertyHelper(true);
        for (long i = 0; list && i < list->count(); ++i) {
            const model::property_ptr item = list->getByPosition(i);
            // The key is set separately, so it must not appear again as a plain member. A property
            // without write accessors is dropped because the emitted program fills objects through
            // their setters.
            if (!item || item == members.key || item->isObsolete() || !item->getWriteAccessors())
                continue;
            (item->hasRelationship() ? members.relations : members.plain).push_back(item);
        }
    }
    return members;
}

// Maps a primitive type name to the C++ expression that the emitted program passes to the setter.
// A type without an entry yields an empty string from value(), which the caller takes as a sign to
// skip the member.
const QHash<QString, QString> &samples()
{
    static const QHash<QString, QString> values{
        {"QString", "QStringLiteral(\"text \\\"1\\\" \\\\\")"},
        {"QUuid", "QUuid(QStringLiteral(\"{12345678-1234-4321-8765-123456789abc}\"))"},
        {"QDate", "QDate(2024, 5, 6)"},
        {"QTime", "QTime(7, 8, 9, 10)"},
        {"QDateTime", "QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9, 10), Qt::UTC)"},
        {"QByteArray", "QByteArray(\"b\\0y\\xfft\", 5)"},
        {"QVariant", "QVariant(QStringLiteral(\"variant\"))"},
        {"kz_bool", "kz_bool(true)"},
        {"bool", "true"},
        {"char", "'c'"},
        {"short", "static_cast<short>(-3)"},
        {"int", "-4"},
        {"long", "5L"},
        {"qint64", "qint64(-6000000000)"},
        {"quint64", "quint64(18446744073709551615ull)"},
        {"qlonglong", "qlonglong(-8000000000)"},
        {"float", "1.5f"},
        {"double", "2.25"},
        {"unsigned short", "static_cast<unsigned short>(65000)"},
        {"unsigned int", "4000000000u"},
        {"unsigned long", "static_cast<unsigned long>(18446744073709551615ull)"},
        {"kz::KzDateNeutral", "kz::KzDateNeutral(QDate(2024, 5, 6))"},
        {"kz::KzTimeNeutral", "kz::KzTimeNeutral(QTime(7, 8, 9))"},
        {"kz::KzDateTimeNeutral", "kz::KzDateTimeNeutral(QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)))"},
        {"std::string", "std::string(\"utf-8 \\xc3\\xa9\")"},
        {"std::wstring", "std::wstring(L\"wide \\u00e9\")"}};
    return values;
}

// Declared ahead because compositeKeyValue calls it for its elements before the definition further
// down.
QString keyValue(const QString &type, int position);

// A key of several columns: each element takes the value of its own type.
QString compositeKeyValue(model::property_type &type, int position)
{
    // Element types are read from index 0 until the first empty name, so no separate count is
    // needed. For a type T with elements QString and long, position 0 gives
    // T(QStringLiteral("k1"), long(1)).
    QStringList elements;
    for (int i = 0; !type.getPrimitiveType(i).isEmpty(); ++i)
        elements << keyValue(type.getPrimitiveType(i), position);
    return type.getPrimitiveType() + QLatin1Char('(') + elements.join(QStringLiteral(", ")) + QLatin1Char(')');
}

// The key value of the object of the entity at that position.
QString keyValue(const model::property &key, int position)
{
    // A composite type has to be taken apart first, since the other overload builds an expression
    // from a single value.
    if (key.getType()->isPrimitiveTypeComposite())
        return compositeKeyValue(*key.getType(), position);
    return keyValue(key.getType()->getPrimitiveType(), position);
}

// Derives the key from the position alone, so equal positions give equal keys and different
// positions give different ones. One is added, so the first object gets k1 or 1 and not a zero
// key. The QUuid form hashes the name and therefore gives the same id on each run. Other types are
// written as a call, such as long(3) for position 2, and so must be constructible from a number in
// that form.
QString keyValue(const QString &type, int position)
{
    if (type == QLatin1String("QString"))
        return QStringLiteral("QStringLiteral(\"k%1\")").arg(position + 1);
    if (type == QLatin1String("QUuid"))
        return QStringLiteral("QUuid::createUuidV5(QUuid(), QStringLiteral(\"k%1\"))").arg(position + 1);
    return type + QStringLiteral("(%1)").arg(position + 1);
}

// Separates relations emitted as a container that objects are added to from those emitted as a
// single pointer with a setter.
bool isToMany(const model::relationship &relation)
{
    return relation.getType() == model::relationship::one_to_many
           || relation.getType() == model::relationship::many_to_many;
}

// The position whose key value each concrete entity's object takes: its
// own, but the two objects of a one-to-one pair share the lower one, as the
// pair shares its key.
QMap<const model::entity *, int> sharedKeyPositions(const std::vector<model::entity_ptr> &concrete)
{
    QMap<const model::entity *, int> positions;
    // Filled completely before the relations are read, because a target may come later in the list
    // than the entity that names it.
    for (std::size_t position = 0; position < concrete.size(); ++position)
        positions.insert(concrete[position].get(), int(position));
    for (const model::entity_ptr &each : concrete) {
        for (const model::property_ptr &item : membersOf(*each).relations) {
            const model::relationship_ptr relation = item->getRelation();
            const model::entity_ptr target = relation ? relation->getEntityTarget() : model::entity_ptr();
            // A missing relation leaves the target null, so this test also guards the getType call
            // after it. Abstract targets are not in the map and are passed over.
            if (!target || relation->getType() != model::relationship::one_to_one || !positions.contains(target.get()))
                continue;
            // For partners at positions 2 and 5 both entries become 2, and both keys are then
            // built from 3. If the pair is declared from both sides, the second visit takes the
            // minimum of 2 and 2 and changes nothing.
            const int shared = qMin(positions.value(each.get()), positions.value(target.get()));
            positions.insert(each.get(), shared);
            positions.insert(target.get(), shared);
        }
    }
    return positions;
}

// The program's helpers: checks, and the container steps of the mapping
// layer that every collection of related objects shares.
const char *programHead()
{
    // This text ends inside main, so the generated statements must follow it directly and
    // programTail must close the function. Failures are collected and not fatal, so one failed
    // step does not hide the later ones. rowsOf starts at -1, so a count that fails without
    // setting the result matches neither 0 nor 1.
    return R"(
#include <QCoreApplication>
#include <QSqlQuery>
#include <QStringList>

#include <cstdio>

namespace {

QStringList failures;

void check(bool passed, const QString &what)
{
    if (!passed)
        failures << what;
}

void checkDao(const QSqlError &error, const QString &what)
{
    check(!error.isValid(), what + QStringLiteral(": ") + error.text());
}

template <class C, class P>
void addRelated(C &container, const P &object, const QVariant &id)
{
    kz::dao::detail::KzDao_Container<C>::add(container, id, object);
}

template <class C>
long countRelated(C &container)
{
    return kz::dao::detail::KzDao_Container<C>::count(container);
}

// Runs the statement with the value (when valid) bound to its placeholder.
bool sqlRun(const char *sql, const QVariant &value)
{
    QSqlQuery query(kz::KzSqlDatabase::getDatabase());
    if (!query.prepare(QString::fromLatin1(sql)))
        return false;
    if (value.isValid())
        query.addBindValue(value);
    return query.exec();
}

template <class T>
long rowsOf()
{
    long rows = -1;
    checkDao(kz::dao::count<T>(rows), QStringLiteral("count"));
    return rows;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: round_trip <sqlite file>\n");
        return 2;
    }
    kz::KzSqlDatabase::getSingleton()->setDriverName(QStringLiteral("QSQLITE"));
    kz::KzSqlDatabase::getSingleton()->setDatabaseName(QString::fromLocal8Bit(argv[1]));
)";
}

const char *programTail()
{
    // Closes the main opened by programHead and turns the collected failures into the exit status,
    // 1 if there were some. Status 2 stays reserved for a wrong argument count.
    return R"(
    for (const QString &failure : std::as_const(failures))
        std::fprintf(stderr, "%s\n", qPrintable(failure));
    return failures.isEmpty() ? 0 : 1;
}
)";
}

// Inserts the text without escaping it, so it must contain no quote or backslash; the callers pass
// labels made of fixed words and model names.
QString quoted(const QString &text)
{
    return QStringLiteral("QStringLiteral(\"") + text + QStringLiteral("\")");
}

} // namespace

QString roundTripSample(const model::project &project, const model::property &property)
{
    const model::property_type_ptr type = property.getType();
    // The enumeration is looked at before the primitive type because its setter needs the enum
    // type and not a bare number.
    model::enumeration_ptr enumeration = type->getEnumeration();
    // A type read from the file names its enumeration by id alone.
    if (enumeration && enumeration->getKey().isEmpty())
        enumeration = project.getEnumerationById(enumeration->getId());
    // If the lookup by id finds nothing, the pointer is null and the type falls through to the
    // samples.
    if (enumeration) {
        const QString values = enumeration->getKey() + QStringLiteral("::") + enumeration->getEnumName();
        // The cast avoids having to know an enumerator name: key Car with enum Color gives
        // static_cast<Car::Color>(1).
        return QStringLiteral("static_cast<") + values + QStringLiteral(">(1)");
    }
    return samples().value(type->getPrimitiveType());
}

// Everything is assembled in memory first, so an entity without a key ends the function before a
// file is written. main.cpp is written before CMakeLists.txt and stays behind if the second write
// fails.
QString writeRoundTripProgram(const model::project &project, const QString &projectName, const QString &exportDir,
                              const QString &sdkDir, const QString &folder)
{
    const model::list_of_entity_ptr entities = project.getListOfAllEntities();
    if (!entities)
        return QStringLiteral("no entity list");
    // One object per concrete entity, "o<position>"; a relation to an
    // abstract entity takes the object of its first concrete descendant.
    QMap<const model::entity *, QString> objects;
    // The index in this vector is the position used for both the object name and the key value, so
    // its order must not change afterwards.
    std::vector<model::entity_ptr> concrete;
    for (long i = 0; i < entities->count(); ++i) {
        const model::entity_ptr each = entities->getByPosition(i);
        if (!each->isAbstract()) {
            // The size is read before the entity is appended, so it equals the index about to be
            // taken: the first entity becomes o0.
            objects.insert(each.get(), QStringLiteral("o%1").arg(concrete.size()));
            concrete.push_back(each);
        }
    }
    // Runs after all concrete entities are registered, so a concrete base keeps its own object.
    // For an abstract A whose concrete children are o1 and o4, A is mapped to o1.
    for (const model::entity_ptr &each : concrete)
        for (const model::entity *base = each->getParent().get(); base; base = base->getParent().get())
            if (!objects.contains(base))
                objects.insert(base, objects.value(each.get()));

    // Computed ahead of the main loop because an entity's key may depend on a partner that comes
    // later in the list.
    const QMap<const model::entity *, int> keyPositions = sharedKeyPositions(concrete);

    // Object declarations go into fill, so a link from o0 to o3 compiles although o3 belongs to a
    // later entity.
    QString create, fill, link, fetch, remove;
    for (std::size_t position = 0; position < concrete.size(); ++position) {
        const model::entity &entity = *concrete[position];
        const QString type = entity.getKey();
        const QString object = objects.value(&entity);
        const QString label = entity.getKey();
        const round_trip_members members = membersOf(entity);
        // Without a key there is nothing to fetch or delete by, so the whole program is given up
        // with a reason.
        if (!members.key)
            return QStringLiteral("no key in ") + label;
        const QString key = members.key->getName();
        create += QStringLiteral("    checkDao(kz::dao::create_table<%1>(), %2);\n").arg(type, quoted("create " + label));
        if (entity.isReadOnly()) {
            // A read-only class is read only: its row is written by plain
            // SQL, and data access refuses to write or delete it.
            const QString table = entity.getTableName().isEmpty() ? entity.getName() : entity.getTableName();
            // The SQL text needs the real names, so the table falls back to the entity name and
            // the column to the property name when the model sets none.
            const QString column = members.key->getColumnName().isEmpty() ? key : members.key->getColumnName();
            // The refused insert is tried before the SQL row exists, so its error cannot come from
            // a duplicate key. The object is still declared, because other entities may link to
            // it.
            fill += QStringLiteral("    auto %1 = std::make_shared<%2>();\n    %1->set%3(%4);\n")
                        .arg(object, type, key, keyValue(*members.key, keyPositions.value(&entity)))
                    + QStringLiteral("    check(kz::dao::insert(*%1).isValid(), %2);\n")
                          .arg(object, quoted("insert of read-only " + label + " refused"))
                    + QStringLiteral("    check(sqlRun(\"INSERT INTO %1 (%2) VALUES (?)\", QVariant::fromValue(%3->get%4())), "
                                     "%5);\n")
                          .arg(table, column, object, key, quoted("row of " + label));
            fetch += QStringLiteral("    {\n        %1 read;\n        read.set%2(%3->get%2());\n"
                                    "        checkDao(kz::dao::fetch_by_id(read), %4);\n    }\n")
                         .arg(type, key, object, quoted("fetch " + label));
            // The count of 1 between the two deletes shows that the refused delete left the row
            // alone; the plain SQL then empties the table.
            remove += QStringLiteral("    check(kz::dao::delete_by_id(*%1).isValid(), %2);\n"
                                     "    check(rowsOf<%3>() == 1, %4);\n"
                                     "    check(sqlRun(\"DELETE FROM %5\", QVariant()), %6);\n")
                          .arg(object, quoted("delete of read-only " + label + " refused"), type,
                               quoted("row of " + label + " kept"), table, quoted("rows of " + label + " deleted"));
            continue;
        }
        // The key is set even where the database could assign one, because the later fetch and the
        // links rely on a known value.
        fill += QStringLiteral("    auto %1 = std::make_shared<%2>();\n    %1->set%3(%4);\n")
                    .arg(object, type, key, keyValue(*members.key, keyPositions.value(&entity)));
        QString compare;
        for (const model::property_ptr &item : members.plain) {
            const QString value = roundTripSample(project, *item);
            // A member without a sample is neither set nor compared, so it stays at its default.
            if (value.isEmpty())
                continue;
            fill += QStringLiteral("    %1->set%2(%3);\n").arg(object, item->getName(), value);
            // Members with this decoration are read through a getter with a trailing underscore: a
            // property named age is compared through getage_() and not getage().
            const bool optional = item->getType()->getDecoration() == model::property_type::decoration_boost_optional;
            const QString getter = QStringLiteral("get") + item->getName() + (optional ? QStringLiteral("_()") : QStringLiteral("()"));
            // Compares with the stored object and not with the sample text, so the sample
            // expression is emitted once. The multi-argument arg() fills all places at once, so a
            // percent sign inside an inserted text is not taken for a place marker.
            compare += QStringLiteral("        check(read.%1 == %2->%1, %3);\n")
                           .arg(getter, object, quoted(label + "::" + item->getName()));
        }
        // Inserted with its relations still unset; they are written by the update in the link
        // phase, when the related rows exist.
        fill += QStringLiteral("    checkDao(kz::dao::insert(*%1), %2);\n").arg(object, quoted("insert " + label));
        QStringList names;
        for (const model::property_ptr &item : members.relations) {
            const model::relationship_ptr relation = item->getRelation();
            const model::entity_ptr target = relation ? relation->getEntityTarget() : model::entity_ptr();
            // A target without an object, such as an abstract entity with no concrete descendant,
            // is skipped; linking it would name a variable that is never declared.
            if (!target || !objects.contains(target.get()))
                continue;
            const QString related = objects.value(target.get());
            const QString targetKey = target->getPropertyId(true)->getName();
            const QString name = item->getName();
            names << quoted(name);
            const QString what = quoted(label + "::" + name);
            if (isToMany(*relation)) {
                link += QStringLiteral("    addRelated(%1->%2(), %3, QVariant::fromValue(%3->get%4()));\n")
                            .arg(object, name, related, targetKey);
                // One object was added to the container, so exactly one must come back.
                compare += QStringLiteral("        check(countRelated(read.%1()) == 1, %2);\n").arg(name, what);
            } else {
                link += QStringLiteral("    %1->set%2(%3);\n").arg(object, name, related);
                // The pointer is tested first, so a relation that was not read back becomes a
                // failed check and not a null dereference.
                compare += QStringLiteral("        check(read.get%1() && read.get%1()->get%2() == %3->get%2(), %4);\n")
                               .arg(name, targetKey, related, what);
            }
        }
        // The same list goes into the update and the fetch, so the relations read back are the
        // ones that were written.
        const QString relations = QStringLiteral("{") + names.join(QStringLiteral(", ")) + QLatin1Char('}');
        if (!names.isEmpty())
            link += QStringLiteral("    checkDao(kz::dao::update_with_relation(%1, *%2), %3);\n")
                        .arg(relations, object, quoted("update " + label + " with its relations"));
        // The object to read into is new and has just its key set, so the values compared must
        // come from the database. The braces let each entity reuse the name read.
        fetch += QStringLiteral("    {\n        %1 read;\n        read.set%2(%3->get%2());\n").arg(type, key, object);
        fetch += names.isEmpty()
                     ? QStringLiteral("        checkDao(kz::dao::fetch_by_id(read), %1);\n").arg(quoted("fetch " + label))
                     : QStringLiteral("        checkDao(kz::dao::fetch_by_id_with_relation(%1, read), %2);\n")
                           .arg(relations, quoted("fetch " + label));
        fetch += compare + QStringLiteral("    }\n");
        // One object was stored for the entity, so its count must be 0 once that object is
        // deleted.
        remove += QStringLiteral("    checkDao(kz::dao::delete_by_id(*%1), %2);\n    check(rowsOf<%3>() == 0, %4);\n")
                      .arg(object, quoted("delete " + label), type, quoted("rows of " + label + " after the delete"));
    }
    // Joined by concatenation and not by arg(), so the percent signs in the fixed parts reach the
    // program unchanged.
    const QString main = QStringLiteral("#include \"include/") + projectName + QStringLiteral("_all_include.gen.h\"\n")
                         + QString::fromLatin1(programHead()) + create + fill + link + fetch + remove
                         + QString::fromLatin1(programTail());
    // For a project named shop the library is searched as shopd first and then as shop, and
    // NO_DEFAULT_PATH keeps a library installed elsewhere from being picked. The second argument
    // of add_subdirectory names a build directory, which CMake requires for a source directory
    // outside the tree.
    const QString cmake = QStringLiteral(
                              "cmake_minimum_required(VERSION 3.15)\n"
                              "project(round_trip LANGUAGES CXX)\n"
                              "add_subdirectory(\"%1\" Kzeron)\n"
                              "include(\"%1/Kzeron.cmake\")\n"
                              "find_library(GENERATED_LIBRARY NAMES %2d %2 PATHS \"%3/bin\" NO_DEFAULT_PATH REQUIRED)\n"
                              "add_executable(round_trip main.cpp)\n"
                              "target_include_directories(round_trip PRIVATE \"%3\")\n"
                              "target_link_libraries(round_trip \"${GENERATED_LIBRARY}\" Kzeron)\n")
                              .arg(sdkDir, projectName, exportDir);
    // mkpath with "." creates the folder itself together with missing parents.
    const QDir dir(folder);
    if (!dir.mkpath(QStringLiteral(".")) || !tvltest::writeFile(dir.filePath(QStringLiteral("main.cpp")), main.toUtf8())
        || !tvltest::writeFile(dir.filePath(QStringLiteral("CMakeLists.txt")), cmake.toUtf8()))
        return QStringLiteral("cannot write the program into ") + folder;
    return QString();
}

} // namespace cpp_test
