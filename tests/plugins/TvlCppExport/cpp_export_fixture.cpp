/*
 * Gives C++ export tests an isolated world and ready-made models to put in it. The setup object
 * restarts the contexts, makes a project, registers it as the current one and configures the
 * plug-in in memory. The setup's add functions then reach that project through the context, so
 * they need a live setup object. Free helpers hang properties and relationships on entities, and
 * the last one combines them into a full model. Further helpers compute expected file lists and
 * read stored plug-in rows straight from the project file, apart from the plug-in's own loading
 * code.
 */
#include "cpp_export_fixture.h"

#include "core/context/ctx_global.h"
#include "core/context/ctx_project.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "core/model/settings/global_params.h"
#include "core/tools/model_helper.h"
#include "support/end_of_class.h"

#include <QDir>

namespace cpp_test {

namespace {

// Splits "ns::sub::Name" into its namespace and its name.
std::pair<QString, QString> cppTestSplitKey(const QString &key)
{
    // The last separator counts, so nested namespaces stay whole: in "a::b::status" it is found at
    // 4, which gives "a::b" and, from position 6, "status". A key without a separator, such as
    // "colour", gets an empty namespace.
    const qsizetype last = key.lastIndexOf(QStringLiteral("::"));
    if (last < 0)
        return {QString(), key};
    return {key.left(last), key.mid(last + 2)};
}

} // namespace

QString headerTemplate()
{
    return QStringLiteral("/* header banner ****/\n\n// @@PROJECT_NAME@@ header\n#define @@CLASS_MACRO_EXPORT@@"
                          " @@CUSTOM_X@@\n\n\n\nend\n");
}

QString sourceTemplate()
{
    return QStringLiteral("/* source banner ****/\n\n// @@PROJECT_NAME_UPPER@@ source\n");
}

// The members are built in declaration order, so the plug-in and the prompter already exist when
// the data folder and the project folder are made. The plug-in is therefore configured here in the
// body, once the contexts are loaded and the project is current. Nothing here saves its settings:
// a test that needs rows in the project file calls saveSettings itself.
export_setup::export_setup() : m_data(std::make_unique<context_test::app_data_dir>())
{
    // The contexts are reached through static functions and outlive a setup object, so whatever an
    // earlier test left is dropped before the global context is loaded again. m_data is already in
    // place by then.
    context_test::restartContexts();
    context::ctx_global::loadContext();
    QDir().mkpath(kzeronDir());
    (void)context::ctx_global::getGlobalParams()->setKzeronPath(kzeronDir());
    const model::project_ptr made = context_test::newProject(m_dir.path(), QStringLiteral("shop"));
    // saveAll reads the project back under this same id, so the two values must stay equal.
    made->setId(1);
    // addEntity and addEnumeration insert into these lists without a null check, so both must
    // exist before a test adds anything.
    made->setListOfAllEntities(std::make_shared<model::list_of_entity>());
    made->setListOfAllEnums(std::make_shared<model::list_of_enumeration>());
    context::ctx_project::setProject(made);
    plugin.setCppExportPath(exportDir());
    plugin.setCppTemplate(plugin::cpp_template::custom);
    plugin.setCustomCppTemplate_HPP(headerTemplate());
    plugin.setCustomCppTemplate_CPP(sourceTemplate());
}

// The body runs before the members are destroyed, so the project is ended and the contexts are
// restarted while both temporary folders still exist. The current project may be the one that
// saveAll put in place, which is why it is taken from the context; it may also be null.
export_setup::~export_setup()
{
    if (const model::project_ptr current = context::ctx_project::getProject())
        current->terminate();
    context_test::restartContexts();
}

QString export_setup::exportDir() const
{
    // Despite being const, this makes the folder on every call. A test can therefore list the
    // export folder even when the export wrote nothing, and repeated calls do no harm because
    // mkpath accepts an existing folder.
    const QString path = QDir(m_dir.path()).filePath(QStringLiteral("out"));
    QDir().mkpath(path);
    return path;
}

QString export_setup::kzeronDir() const
{
    // Only the path is computed here; the constructor makes the folder.
    return QDir(m_dir.path()).filePath(QStringLiteral("kz"));
}

QString export_setup::globalDatabase() const
{
    return m_data->filePath(QStringLiteral("Tavrelo_1_2_1.db"));
}

model::project_ptr export_setup::project() const
{
    // No pointer is kept in the setup. After saveAll this returns the project that was read back,
    // so a pointer taken earlier refers to the terminated one.
    return context::ctx_project::getProject();
}

// The id serves both as the entity's own id and as its key in the project's list, so a test should
// give different ids to its entities. The property list starts out empty, without a key property;
// the caller adds what it needs.
model::entity_ptr export_setup::addEntity(long id, const QString &key)
{
    auto made = std::make_shared<model::entity>(id);
    tvltest::terminateAtEndOfClass(made);
    const auto [nameSpace, name] = cppTestSplitKey(key);
    made->setNamespace(nameSpace);
    made->setName(name);
    made->setListOfProperty(std::make_shared<model::list_of_property>());
    made->setProject(project());
    project()->getListOfAllEntities()->insert(id, made);
    return made;
}

// Works like addEntity, but the enumeration goes into the enumeration list and is not given the
// project. Its ids are counted apart from those of the entities because the lists are separate.
model::enumeration_ptr export_setup::addEnumeration(long id, const QString &key)
{
    auto made = std::make_shared<model::enumeration>(id);
    tvltest::terminateAtEndOfClass(made);
    const auto [nameSpace, name] = cppTestSplitKey(key);
    made->setNamespace(nameSpace);
    made->setName(name);
    project()->getListOfAllEnums()->insert(id, made);
    return made;
}

// Save errors are only logged, and the remaining elements are still tried, so a test notices a
// failed save by the warning or by what is absent after the read. Entity and enumeration pointers
// obtained before the call belong to the old project; look the elements up again through
// project().
void export_setup::saveAll()
{
    const model::project_ptr current = project();
    for (const auto &pair : *current->getListOfAllEntities()) {
        // The id is cleared so that the element is saved as a new one. The key in the list keeps
        // the old number, but the ids given to addEntity should not be relied on after the read.
        pair.second->setId(0);
        model::list_of_property_ptr none;
        const QSqlError error = tools::model_helper::saveEntity(pair.second.get(), &none, nullptr);
        if (error.isValid())
            qWarning("saving %s: %s", qPrintable(pair.second->getName()), qPrintable(error.text()));
    }
    for (const auto &pair : *current->getListOfAllEnums()) {
        pair.second->setId(0);
        const QSqlError error = pair.second->kzSave(nullptr);
        if (error.isValid())
            qWarning("saving %s: %s", qPrintable(pair.second->getName()), qPrintable(error.text()));
    }
    // The old model is ended before a second project object takes its place. What tests see
    // afterwards comes from the file and not from the objects they built.
    current->terminate();
    const model::project_ptr fresh = context_test::newProject(m_dir.path(), QStringLiteral("shop"));
    fresh->setId(1);
    context::ctx_project::setProject(fresh);
    const QSqlError error = fresh->kzFetchById(nullptr);
    if (error.isValid())
        qWarning("reading the project: %s", qPrintable(error.text()));
}

// The rows are joined with character 30 and split again on it, because values such as the
// templates contain line feeds. The inner query fixes the order by id. Without coalesce a NULL
// value would make the whole "key=value" text NULL, and group_concat would leave that row out.
// When no row matches, the aggregate itself is NULL, which becomes an empty list instead of a list
// with one empty string.
QStringList storedRows(const QString &file, const QString &guid)
{
    const context_test::file_probe probe(file);
    const QVariant all = probe.value(
        QStringLiteral("SELECT group_concat(param_key || '=' || coalesce(param_value, ''), char(30)) FROM "
                       "(SELECT param_key, param_value FROM t_plugin_params WHERE plugin_guid = '")
        + guid + QStringLiteral("' ORDER BY id)"));
    return all.isNull() ? QStringList() : all.toString().split(QChar(30));
}

QString projectFile(const export_setup &setup)
{
    return QDir(setup.location()).filePath(QStringLiteral("shop.tvl"));
}

QString scriptPath(const QString &name)
{
    // The macro must expand to a string literal, since it is joined with "/" at compile time.
    return QStringLiteral(TVL_CPP_SCRIPTS_DIR "/") + name;
}

QStringList projectFiles(const QString &projectName)
{
    return {projectName + QStringLiteral(".gen.pri"),
            projectName + QStringLiteral(".gen.pro"),
            QStringLiteral("CMakeLists.txt"),
            QStringLiteral("custom/") + projectName + QStringLiteral(".pri"),
            QStringLiteral("custom/include/") + projectName + QStringLiteral("_precompiled_header.h"),
            QStringLiteral("include/") + projectName + QStringLiteral("_all_include.gen.h"),
            QStringLiteral("include/") + projectName + QStringLiteral("_export.gen.h"),
            QStringLiteral("include/") + projectName + QStringLiteral("_precompiled_header.gen.h"),
            QStringLiteral("src/") + projectName + QStringLiteral("_all.gen.cpp"),
            QStringLiteral("src/") + projectName + QStringLiteral("_main.gen.cpp")};
}

QStringList withProjectFiles(const QStringList &classFiles, const QString &projectName)
{
    QStringList all = classFiles + projectFiles(projectName);
    // The comparison is case-sensitive, so "CMakeLists.txt" comes before "custom/shop.pri". The
    // project files are not listed in sorted order above, hence the sort after joining.
    all.sort();
    return all;
}

} // namespace cpp_test

#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/model/project/relationship.h"

namespace cpp_test {

// Unlike addEntity, this neither sets a project nor inserts the entity into a list; the caller
// decides where it goes.
model::entity_ptr newEntity(const QString &key)
{
    auto made = std::make_shared<model::entity>(0);
    tvltest::terminateAtEndOfClass(made);
    const auto [nameSpace, name] = cppTestSplitKey(key);
    made->setNamespace(nameSpace);
    made->setName(name);
    made->setListOfProperty(std::make_shared<model::list_of_property>());
    addProperty(made, QStringLiteral("id"), QStringLiteral("long"), true);
    addProperty(made, QStringLiteral("name"), QStringLiteral("QString"), false);
    return made;
}

// The target must really have no property called "missing", or the schema failure that this is
// meant to provoke does not occur. The owner needs nothing beyond being able to give its property
// list.
void addBrokenOneToMany(const model::entity_ptr &owner, const model::entity_ptr &target)
{
    auto carrier = std::make_shared<model::property>(0, false);
    tvltest::terminateAtEndOfClass(carrier);
    carrier->setName(QStringLiteral("children"));
    carrier->getType()->setPrimitiveType(QStringLiteral("long"));
    carrier->getType()->setEntity(target);
    carrier->getType()->setDecoration(model::property_type::decoration_std_shared_ptr);
    carrier->getType()->setCollection(model::property_type::collection_std_vector);
    carrier->setEntity(owner);
    auto link = std::make_shared<model::relationship>(0);
    link->setType(model::relationship::one_to_many);
    link->setForeignKey(QStringLiteral("missing"));
    link->setProperty(carrier);
    carrier->setRelation(link);
    const model::list_of_property_ptr list = owner->getListOfPropertyHelper(true);
    // The property has id 0, so the list key is made up from the count: with the two properties of
    // newEntity it is -3. Negative keys stay clear of the positive ids used elsewhere, and the
    // growing count keeps repeated calls apart.
    list->insert(-(list->count() + 1), carrier);
}

} // namespace cpp_test

namespace cpp_test {

model::property_ptr addIdentifiedProperty(const model::entity_ptr &owner, long id, const QString &name,
                                          const QString &cppType, bool primaryKey)
{
    auto made = std::make_shared<model::property>(id, primaryKey);
    tvltest::terminateAtEndOfClass(made);
    made->setName(name);
    made->getType()->setPrimitiveType(cppType);
    made->setEntity(owner);
    owner->getListOfPropertyHelper(true)->insert(id, made);
    // The constructor flag marks the property alone; the entity must also be told which property
    // is its key.
    if (primaryKey)
        owner->setPropertyId(made);
    return made;
}

model::property_ptr addRelation(const model::entity_ptr &owner, long id, const QString &name,
                                const model::entity_ptr &target, model::relationship::type_relation kind)
{
    const model::property_ptr carrier = addIdentifiedProperty(owner, id, name, target->getKey());
    carrier->getType()->setEntity(target);
    carrier->getType()->setDecoration(model::property_type::decoration_std_shared_ptr);
    carrier->getType()->setCollection(model::property_type::collection_std_vector);
    // Property ids that differ give relationship ids that differ, for example 230 for property 23.
    // Column, foreign keys, extra table and inverse are left to the caller, because they depend on
    // the kind.
    auto link = std::make_shared<model::relationship>(id * 10);
    link->setType(kind);
    link->setProperty(carrier);
    carrier->setRelation(link);
    return carrier;
}

void addLibraryModel(export_setup &setup)
{
    const model::enumeration_ptr status = setup.addEnumeration(50, QStringLiteral("a::b::status"));
    status->setUseQtEnum(true);
    status->addOrModifyKeyValue(QStringLiteral("active"), QStringLiteral("0"));
    status->addOrModifyKeyValue(QStringLiteral("closed"), QStringLiteral("1"));
    const model::enumeration_ptr colour = setup.addEnumeration(51, QStringLiteral("colour"));
    colour->addOrModifyKeyValue(QStringLiteral("red"), QStringLiteral("1"));
    colour->addOrModifyKeyValue(QStringLiteral("green"), QStringLiteral("2"));

    // All four entities exist before any relationship is made, because author and book refer to
    // each other, as do book and tag.
    const model::entity_ptr author = setup.addEntity(1, QStringLiteral("a::b::author"));
    const model::entity_ptr book = setup.addEntity(2, QStringLiteral("a::b::book"));
    const model::entity_ptr tag = setup.addEntity(3, QStringLiteral("a::b::tag"));
    const model::entity_ptr poet = setup.addEntity(4, QStringLiteral("a::b::poet"));
    author->setTableName(QStringLiteral("t_author"));
    author->setDescription(QStringLiteral("Who writes books"));
    book->setTableName(QStringLiteral("t_book"));
    tag->setTableName(QStringLiteral("t_tag"));
    poet->setTableName(QStringLiteral("t_poet"));
    poet->setParent(author);

    // Property ids start with the number of their entity: 11 to 17 for author, 21 to 25 for book,
    // 31 to 33 for tag, 41 and 42 for poet. Keep to this when adding members, so that property ids
    // and the relationship ids derived from them stay distinct.
    addIdentifiedProperty(author, 11, QStringLiteral("id"), QStringLiteral("long"), true);
    addIdentifiedProperty(author, 12, QStringLiteral("name"), QStringLiteral("QString"))
        ->getType()->setDefaultValue(QStringLiteral("say \"hi\" \\ bye"));
    addIdentifiedProperty(author, 13, QStringLiteral("path"), QStringLiteral("QString"))
        ->getType()->setDefaultValue(QStringLiteral("c:\\"));
    const model::property_ptr nickname =
        addIdentifiedProperty(author, 14, QStringLiteral("nickname"), QStringLiteral("QString"));
    nickname->getType()->setDecoration(model::property_type::decoration_boost_optional);
    nickname->setDescription(QStringLiteral("Known as"));
    addIdentifiedProperty(author, 15, QStringLiteral("age"), QStringLiteral("int"))
        ->getType()->setDecoration(model::property_type::decoration_boost_optional);
    addIdentifiedProperty(author, 16, QStringLiteral("state"), status->getKey() + QStringLiteral("::enum_status"))
        ->getType()->setEnumeration(status);

    addIdentifiedProperty(book, 21, QStringLiteral("id"), QStringLiteral("long"), true);
    addIdentifiedProperty(book, 22, QStringLiteral("title"), QStringLiteral("QString"))->setAllowNull(false);
    const model::property_ptr writer =
        addRelation(book, 23, QStringLiteral("author"), author, model::relationship::many_to_one);
    writer->setColumnName(QStringLiteral("author_id"));
    const model::property_ptr tags =
        addRelation(book, 24, QStringLiteral("tags"), tag, model::relationship::many_to_many);
    tags->getRelation()->setExtraTable(QStringLiteral("t_book_tag"));
    tags->getRelation()->setForeignKey(QStringLiteral("book_id"));
    tags->getRelation()->setForeignKeyOwner(QStringLiteral("tag_code"));
    addIdentifiedProperty(book, 25, QStringLiteral("hue"), QStringLiteral("colour::enum_colour"))
        ->getType()->setEnumeration(colour);

    // This waits until book has its "author" property, which serves as the inverse. The foreign
    // key is the property name "author", not the column name "author_id".
    const model::property_ptr books =
        addRelation(author, 17, QStringLiteral("books"), book, model::relationship::one_to_many);
    books->getRelation()->setForeignKey(QStringLiteral("author"));
    books->getRelation()->setInverse(writer);

    tag->setTriggerAfterInsert(true);
    addIdentifiedProperty(tag, 31, QStringLiteral("code"), QStringLiteral("QString"), true);
    addIdentifiedProperty(tag, 32, QStringLiteral("label"), QStringLiteral("QString"));
    const model::property_ptr tagged =
        addRelation(tag, 33, QStringLiteral("books"), book, model::relationship::many_to_many);
    // Both sides share the table t_book_tag, with the two key columns swapped: "tags" has book_id
    // as foreign key and tag_code as owner key, "books" the reverse. The inverses can be set only
    // now that both properties exist.
    tagged->getRelation()->setExtraTable(QStringLiteral("t_book_tag"));
    tagged->getRelation()->setForeignKey(QStringLiteral("tag_code"));
    tagged->getRelation()->setForeignKeyOwner(QStringLiteral("book_id"));
    tagged->getRelation()->setInverse(tags);
    tags->getRelation()->setInverse(tagged);

    // Poet gets no key property of its own; its parent author has one.
    addIdentifiedProperty(poet, 41, QStringLiteral("style"), QStringLiteral("QString"));
    addRelation(poet, 42, QStringLiteral("favourite"), tag, model::relationship::many_to_one)
        ->setColumnName(QStringLiteral("favourite_code"));
}

} // namespace cpp_test
