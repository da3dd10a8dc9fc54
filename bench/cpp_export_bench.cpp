// The C++ export of a large project file against plain QFile writes of the
// same files and bytes: medians of five runs, each into an empty folder,
// and the time of a second export that finds every file unchanged.
//
// Untimed set-up: 1000 entities in two-level namespaces, each with a key and
// ten properties of mixed types, a many-to-one "next" to the next entity and
// the one-to-many "previous" there as its inverse; 20 enumerations.

#include "bench_generated_project.h"
#include "bench_median.h"

#include "cpp_builder.h"
#include "cpp_export.h"

#include "core/context/ctx_global.h"
#include "core/context/ctx_project.h"
#include "core/model/entity.h"
#include "core/model/enumeration.h"
#include "core/model/global_params.h"
#include "core/model/project.h"
#include "core/model/property.h"
#include "core/model/property_type.h"
#include "core/model/relationship.h"
#include "core/tools/model_helper.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

namespace {

const int benchEntities = 1000;
const int benchEnumerations = 20;
const int benchRuns = 5;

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
    if (saved.isValid())
        std::printf("saving %s: %s\n", qPrintable(entity->getKey()), qPrintable(saved.text()));
    return !saved.isValid();
}

// The project file of the benchmark in the folder; false when a save fails.
bool benchCppMakeProject(const QString &dir)
{
    const model::project_ptr project = benchMakeProject(dir, 0, 0);
    if (!project)
        return false;
    const QStringList types{QStringLiteral("QString"), QStringLiteral("int"),     QStringLiteral("double"),
                            QStringLiteral("bool"),    QStringLiteral("QDateTime"), QStringLiteral("long long"),
                            QStringLiteral("QByteArray"), QStringLiteral("float"), QStringLiteral("QDate"),
                            QStringLiteral("std::string")};
    QList<model::entity_ptr> entities;
    for (int i = 0; i < benchEntities; ++i) {
        auto made = std::make_shared<model::entity>();
        made->setNamespace(QStringLiteral("ns%1::sub%2").arg(i % 10).arg(i % 3));
        made->setName(QStringLiteral("Entity%1").arg(i));
        made->setTableName(QStringLiteral("t_entity_%1").arg(i));
        made->setListOfProperty(std::make_shared<model::list_of_property>());
        made->setProject(project);
        benchCppProperty(made, 0, QStringLiteral("id"), QStringLiteral("long"), true);
        for (int p = 0; p < types.size(); ++p)
            benchCppProperty(made, p + 1, QStringLiteral("property_%1").arg(p), types.at(p), false);
        if (!benchCppSave(made))
            return false;
        entities << made;
    }
    for (int i = 0; i + 1 < benchEntities; ++i) {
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
    for (int i = 0; i < benchEnumerations; ++i) {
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

double benchCppElapsed(QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir work;
    context::ctx_global::loadContext();
    if (!benchCppMakeProject(work.path()))
        return 1;
    const model::project_ptr project = benchLoadProject(work.path());
    const QString kzeron = QDir(work.path()).filePath(QStringLiteral("kz"));
    QDir().mkpath(kzeron);
    context::ctx_global::getGlobalParams()->setKzeronPath(kzeron);

    plugin::cpp_export cpp;
    cpp.setCppTemplate(plugin::cpp_template::jz_persistable);
    cpp.setGenerateCustomFiles(true);
    std::vector<double> exports;
    std::vector<double> writes;
    double second = 0.0;
    for (int run = 0; run < benchRuns; ++run) {
        const QString target = QDir(work.path()).filePath(QStringLiteral("export_%1").arg(run));
        QDir().mkpath(target);
        cpp.setCppExportPath(target);
        plugin::cpp_builder builder(&cpp);
        QElapsedTimer timer;
        timer.start();
        const kz_bool result = builder.build(*project);
        exports.push_back(benchCppElapsed(timer));
        if (!result) {
            std::printf("export failed: %s\n", qPrintable(result.getDescription()));
            return 1;
        }
        if (run == 0) {
            timer.restart();
            builder.build(*project);
            second = benchCppElapsed(timer);
        }

        const QList<std::pair<QString, QByteArray>> files = benchFilesBelow(target);
        const QDir plain(QDir(work.path()).filePath(QStringLiteral("plain_%1").arg(run)));
        timer.restart();
        for (const auto &[name, bytes] : files) {
            const QString path = plain.filePath(name);
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
                return 1;
        }
        writes.push_back(benchCppElapsed(timer));
    }
    const double exportMedian = benchMedian(exports);
    const double writeMedian = benchMedian(writes);
    std::printf("%-36s %10s\n", "C++ export, 1000 entities", "ms");
    std::printf("%-36s %10.1f\n", "export (median of 5)", exportMedian);
    std::printf("%-36s %10.1f\n", "QFile writes (median of 5)", writeMedian);
    std::printf("%-36s %10.2f\n", "ratio export / QFile (goal <= 5)", exportMedian / writeMedian);
    std::printf("%-36s %10.1f\n", "second export (nothing rewritten)", second);
    project->terminate();
    return 0;
}
