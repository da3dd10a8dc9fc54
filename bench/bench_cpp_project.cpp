/*
 * Builds a project of linked entities and enumerations through the model, and holds the helpers to
 * set its export against plain file writes: reading a folder into memory, writing those bytes
 * elsewhere and printing the ratio of two times. Entities are saved with their plain properties
 * first, then neighbours are linked and saved again, then the enumerations follow. A failed save
 * prints a line and ends the making with false.
 */
#include "bench_cpp_project.h"

#include "bench_generated_project.h"

#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/model/project/relationship.h"
#include "core/tools/model_helper.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>

#include <cstdio>

namespace {

// Adds one property to the owner's list under the key -(position + 1): position 0 gives -1,
// position 20 gives -21. Positions must differ within one entity so that the keys do. With `key`
// the property also becomes the entity's identifier.
model::property_ptr benchCppProperty(const model::entity_ptr &owner, int position, const QString &name,
                                     const QString &type, bool key)
{
    auto made = std::make_shared<model::property>(0, key);
    made->setName(name);
    made->getType()->setPrimitiveType(type);
    made->setEntity(owner);
    owner->getListOfPropertyHelper(true)->insert(-(position + 1), made);
    if (key)
        owner->setPropertyId(made);
    return made;
}

bool benchCppSave(const model::entity_ptr &entity)
{
    model::list_of_property_ptr none;
    const QSqlError saved = tools::model_helper::saveEntity(entity.get(), &none, nullptr);
    // A QSqlError is valid when it carries an error, so success is the reverse of isValid().
    if (saved.isValid())
        std::printf("saving %s: %s\n", qPrintable(entity->getKey()), qPrintable(saved.text()));
    return !saved.isValid();
}

} // namespace

bool benchCppMakeProject(const QString &dir, int entityCount, int enumerationCount, bool halfNamespaced)
{
    // With no entities asked for, this only makes the project and sets it as current.
    const model::project_ptr project = benchMakeProject(dir, 0, 0);
    if (!project)
        return false;
    const QStringList types{QStringLiteral("QString"), QStringLiteral("int"),     QStringLiteral("double"),
                            QStringLiteral("bool"),    QStringLiteral("QDateTime"), QStringLiteral("long long"),
                            QStringLiteral("QByteArray"), QStringLiteral("float"), QStringLiteral("QDate"),
                            QStringLiteral("std::string")};
    QList<model::entity_ptr> entities;
    for (int i = 0; i < entityCount; ++i) {
        auto made = std::make_shared<model::entity>();
        // Entity 13 goes to ns3::sub1. With `halfNamespaced` the odd ones get no namespace, so
        // each link between neighbours joins an entity with a namespace to one without.
        if (!halfNamespaced || i % 2 == 0)
            made->setNamespace(QStringLiteral("ns%1::sub%2").arg(i % 10).arg(i % 3));
        made->setName(QStringLiteral("Entity%1").arg(i));
        made->setTableName(QStringLiteral("t_entity_%1").arg(i));
        made->setListOfProperty(std::make_shared<model::list_of_property>());
        made->setProject(project);
        benchCppProperty(made, 0, QStringLiteral("id"), QStringLiteral("long"), true);
        // Position 0 belongs to the identifier, so the ten types take 1 to 10, clear of the 20 and
        // 21 used for the links below.
        for (int p = 0; p < types.size(); ++p)
            benchCppProperty(made, p + 1, QStringLiteral("property_%1").arg(p), types.at(p), false);
        if (!benchCppSave(made))
            return false;
        entities << made;
    }
    // Links need both ends, so this waits until each entity has been saved once. The last entity
    // gets no "next" and the first no "previous": three entities make two pairs, one entity none.
    for (int i = 0; i + 1 < entityCount; ++i) {
        const model::entity_ptr owner = entities.at(i);
        const model::entity_ptr target = entities.at(i + 1);
        const model::property_ptr next = benchCppProperty(owner, 20, QStringLiteral("next"), target->getKey(), false);
        next->getType()->setEntity(target);
        next->getType()->setDecoration(model::property_type::decoration_std_shared_ptr);
        auto link = std::make_shared<model::relationship>(0);
        link->setType(model::relationship::many_to_one);
        link->setProperty(next);
        next->setRelation(link);
        if (!benchCppSave(owner))
            return false;
        // The other side of the same link, held by the target: a vector of shared pointers to the
        // owner, tied to "next" by the foreign key's name and by setInverse.
        const model::property_ptr previous =
            benchCppProperty(target, 21, QStringLiteral("previous"), owner->getKey(), false);
        previous->getType()->setEntity(owner);
        previous->getType()->setDecoration(model::property_type::decoration_std_shared_ptr);
        previous->getType()->setCollection(model::property_type::collection_std_vector);
        auto inverse = std::make_shared<model::relationship>(0);
        inverse->setType(model::relationship::one_to_many);
        inverse->setForeignKey(QStringLiteral("next"));
        inverse->setProperty(previous);
        inverse->setInverse(next);
        previous->setRelation(inverse);
        if (!benchCppSave(target))
            return false;
    }
    for (int i = 0; i < enumerationCount; ++i) {
        auto made = std::make_shared<model::enumeration>(0);
        made->setNamespace(QStringLiteral("ns%1::sub").arg(i % 10));
        made->setName(QStringLiteral("Enum%1").arg(i));
        for (int v = 0; v < 5; ++v)
            made->addOrModifyKeyValue(QStringLiteral("value_%1").arg(v), QString::number(v));
        made->setProject(project);
        const QSqlError saved = made->kzSave(nullptr);
        if (saved.isValid()) {
            std::printf("saving an enumeration: %s\n", qPrintable(saved.text()));
            return false;
        }
    }
    project->terminate();
    return true;
}

QList<std::pair<QString, QByteArray>> benchCppFiles(const QString &dir)
{
    QList<std::pair<QString, QByteArray>> files;
    QDirIterator it(dir, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        // A file that cannot be opened still gets an entry, with empty bytes.
        files.append({QDir(dir).relativeFilePath(path), file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray()});
    }
    return files;
}

bool benchCppPlainWrites(const QList<std::pair<QString, QByteArray>> &files, const QString &dir)
{
    const QDir target(dir);
    for (const auto &[name, bytes] : files) {
        const QString path = target.filePath(name);
        // Names may hold subfolders, and QFile creates none, so the path is made first.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            return false;
    }
    return true;
}

void benchCppRatioRow(const QString &label, double ours, double plain, double goal)
{
    // 120 ms against 100 ms with a goal of 1.5 prints 1.20 and "ok"; a plain time of 0 prints
    // "over".
    const double ratio = ours / plain;
    std::printf("%-50s | %8.1fms %8.1fms | %6.2f (goal %.1f) %s\n", qPrintable(label), ours, plain, ratio, goal,
                ratio <= goal ? "ok" : "over");
}
