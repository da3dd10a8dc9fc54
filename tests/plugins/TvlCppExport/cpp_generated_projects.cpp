/*
 * Exports test models as C++ projects into temporary folders, builds them and the programs that
 * use them by running CMake in child processes, and keeps the outcome in generated_project
 * records. An export step returns an empty string or a reason; a reason goes into the record's
 * buildLog and the project gets no build steps. Otherwise its steps form a queue, and runSteps
 * works through the queues, writing logs and success flags through pointers into the records.
 * roundTripProject and collectionProject build on the first request and then hand out references
 * to records kept for the whole process, while the buildModel functions build at each call.
 * Exports run one after another because they share the global parameters; only the CMake steps
 * overlap.
 */
#include "cpp_generated_projects.h"

#include "cpp_builder.h"
#include "cpp_export_fixture.h"
#include "cpp_round_trip_program.h"
#include "cpp_type_table_model.h"

#include "context_fixtures.h"
#include "core/context/ctx_global.h"
#include "core/context/ctx_project.h"
#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "kzeron/database/kz_sql_database.h"
#include "support/program_run.h"
#include "core/model/settings/global_params.h"
#include "core/plugin/export_interface.h"
#include "core/plugin/plugin_settings_rows.h"

#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QPluginLoader>
#include <QProcess>
#include <QTemporaryDir>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace cpp_test {

// The name is both the key of a case's record and its folder below the root: kind 3 with PIMPL
// gives "kind3_pimpl", kind 2 without it gives "kind2". Tests spell "kind2" out when they call
// collectionProject, so a change of the pattern has to reach them too.
QString generatedCaseName(plugin::cpp_template::enum_template kind, bool pimpl)
{
    return QStringLiteral("kind%1%2").arg(int(kind)).arg(pimpl ? "_pimpl" : "");
}

namespace {

// Kinds 0, 1 and 3 with PIMPL off and on.
const std::vector<generated_case> &generatedCases()
{
    // Each entry becomes one more queue in makeGeneratedProjects. Kind 2 is left to
    // makeCollectionProjects, so generatedProject has no built record for it.
    static const std::vector<generated_case> cases{
        {plugin::cpp_template::no_inheritance, false},
        {plugin::cpp_template::no_inheritance, true},
        {plugin::cpp_template::jz_persistable, false},
        {plugin::cpp_template::jz_persistable, true},
        {plugin::cpp_template::jz_persistable_and_q_object, false},
        {plugin::cpp_template::jz_persistable_and_q_object, true}};
    return cases;
}


bool copyTree(const QString &from, const QString &to)
{
    // Without QDir::Hidden the iterator would pass over files whose names start with a dot, and
    // the copy would lack them without any error.
    QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = QDir(to).filePath(QDir(from).relativeFilePath(path));
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(path, target))
            return false;
    }
    return true;
}

// The DDL export's database types of the scripts the programs run on.
const int ddlSqlite = 1;
const int ddlPostgresql = 3;

// Writes the full script of the database type, relationships on, into the
// folder, through the DDL export module of this build; empty on success.
QString exportDdlScript(model::project &project, const QString &folder, int databaseType)
{
    // The loader going out of scope does not unload the module, and a later call gets the same
    // root object again. Its settings can therefore outlast a call, which is why every call writes
    // all four rows, the database type included.
    QPluginLoader loader(QStringLiteral(TVL_DDL_PLUGIN_FILE));
    auto *ddl = qobject_cast<plugin::export_interface *>(loader.instance());
    if (!ddl)
        return loader.errorString();
    const plugin::settings_rows::type_rows rows{{QStringLiteral("DDL_EXPORT_PATH"), folder},
                                                {QStringLiteral("DDL_EXPORT_DATABASE_TYPE"), databaseType},
                                                {QStringLiteral("DDL_EXPORT_DATABASE_SCHEMA"), 0},
                                                {QStringLiteral("DDL_EXPORT_RELATIONSHIPS"), true}};
    // The folder and the type reach the module as settings rows under its guid, since
    // exportProject is given the project alone. The rows have to be saved before loadSettings, and
    // loaded before the export; otherwise a PostgreSQL request after an SQLite one would still
    // work with the earlier values.
    if (const QSqlError saved = plugin::settings_rows::save(ddl->getGuid(), rows); saved.isValid())
        return saved.text();
    if (const QSqlError loaded = ddl->loadSettings(); loaded.isValid())
        return loaded.text();
    const kz_bool result = ddl->exportProject(project);
    return result ? QString() : result.getDescription();
}

// The tag's trigger as its user writes it in the tag's custom source: the
// tag's label marked once the tag is stored.
bool writeTagTrigger(const QString &exportDir)
{
    const QString path = QDir(exportDir).filePath(QStringLiteral("custom/src/a_b_tag.cpp"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray text = file.readAll();
    file.close();
    const QByteArray placeholder("/* -- Put your custom code here -- */");
    // A replace that finds nothing reports nothing. Without this test the trigger would be missing
    // from the project and show up only much later, as a label "two" where the tests expect "two
    // (stored)".
    if (!text.contains(placeholder))
        return false;
    text.replace(placeholder, "void tag::onAfterInsert(kz::dao::detail::JzDao_Helper * dao)\n"
                              "{\n"
                              "   Q_UNUSED(dao);\n"
                              "   setlabel(getlabel() + QStringLiteral(\" (stored)\"));\n"
                              "}");
    return writeFile(path, text);
}

// Exports the library model of the case into `folder` and the SQLite full
// script into `ddlFolder`; empty on success, else why.
QString exportCase(const generated_case &one, const QString &folder, const QString &ddlFolder)
{
    // The order matters here: the builder writes the tag's custom source, the trigger is then put
    // into it, and the copy comes last so that it carries the trigger. The script is made from the
    // same project object as the code, so the tables and the mapping that is compiled against them
    // come from one model.
    export_setup setup;
    addLibraryModel(setup);
    (void)context::ctx_global::getGlobalParams()->setKzeronPath(QStringLiteral(TVL_CPP_KZERON_FOLDER));
    setup.plugin.setCppTemplate(one.kind);
    setup.plugin.setPImpl(one.pimpl);
    plugin::cpp_builder builder(&setup.plugin);
    const kz_bool built = builder.build(*setup.project());
    if (!built)
        return QStringLiteral("export: ") + built.getDescription();
    if (!writeTagTrigger(setup.exportDir()))
        return QStringLiteral("no custom source of the tag");
    const QString scripted = exportDdlScript(*setup.project(), ddlFolder, ddlSqlite);
    if (!scripted.isEmpty())
        return QStringLiteral("DDL export: ") + scripted;
    return copyTree(setup.exportDir(), folder) ? QString() : QStringLiteral("copy of the export failed");
}

// hr::employee (t_employee: id, name) drawn one-to-one "badge" to hr::badge
// (t_badge: id, code), whose inverse is "employee".
void addOneToOneModel(export_setup &setup)
{
    // Property ids are spread by entity, 10 to 12 for the employee and 20 to 22 for the badge, so
    // that no two properties of the model share an id.
    const model::entity_ptr employee = setup.addEntity(1, QStringLiteral("hr::employee"));
    const model::entity_ptr badge = setup.addEntity(2, QStringLiteral("hr::badge"));
    employee->setTableName(QStringLiteral("t_employee"));
    badge->setTableName(QStringLiteral("t_badge"));
    addIdentifiedProperty(employee, 10, QStringLiteral("id"), QStringLiteral("long"), true);
    addIdentifiedProperty(employee, 11, QStringLiteral("name"), QStringLiteral("QString"));
    addIdentifiedProperty(badge, 20, QStringLiteral("id"), QStringLiteral("long"), true);
    addIdentifiedProperty(badge, 21, QStringLiteral("code"), QStringLiteral("QString"));
    const model::property_ptr drawn =
        addRelation(employee, 12, QStringLiteral("badge"), badge, model::relationship::one_to_one);
    const model::property_ptr inverse =
        addRelation(badge, 22, QStringLiteral("employee"), employee, model::relationship::one_to_one);
    // The inverses can be joined only once both properties exist, and each side has to be told of
    // the other: setting one does not replace the second call here.
    drawn->getRelation()->setInverse(inverse);
    inverse->getRelation()->setInverse(drawn);
}

// Exports the setup's model at that template kind and PIMPL setting (kind 0
// without PIMPL unless given) against this build's SDK; empty on success,
// else why.
QString exportAt(export_setup &setup, plugin::cpp_template::enum_template kind = plugin::cpp_template::no_inheritance,
                 bool pimpl = false)
{
    (void)context::ctx_global::getGlobalParams()->setKzeronPath(QStringLiteral(TVL_CPP_KZERON_FOLDER));
    // The SDK path is set anew before each export because the parameters belong to the whole
    // process, and exportSample puts an environment reference there instead of a folder. The
    // result stays in setup.exportDir(); callers copy it to where it is built.
    setup.plugin.setCppTemplate(kind);
    setup.plugin.setPImpl(pimpl);
    plugin::cpp_builder builder(&setup.plugin);
    const kz_bool built = builder.build(*setup.project());
    return built ? QString() : QStringLiteral("export: ") + built.getDescription();
}

// The only script in the folder; empty unless there is exactly one.
QString onlyScript(const QString &folder)
{
    // Counting files instead of looking for a name leaves the module free to name its script. The
    // price is that a folder may receive one export only, so exportOneToOne uses a subfolder for
    // each database.
    const QStringList scripts = QDir(folder).entryList(QDir::Files);
    return scripts.size() == 1 ? QDir(folder).filePath(scripts.first()) : QString();
}

// Exports the one-to-one pair, kind 0 without PIMPL, into `folder`, and its
// SQLite and PostgreSQL full scripts into the project's script fields;
// empty on success, else why.
QString exportOneToOne(generated_project &project, const QString &ddlFolder)
{
    export_setup setup;
    addOneToOneModel(setup);
    if (const QString exported = exportAt(setup); !exported.isEmpty())
        return exported;
    const QString sqliteFolder = QDir(ddlFolder).filePath(QStringLiteral("sqlite"));
    const QString postgresqlFolder = QDir(ddlFolder).filePath(QStringLiteral("postgresql"));
    for (const auto &[folder, type] : {std::pair<QString, int>{sqliteFolder, ddlSqlite},
                                       std::pair<QString, int>{postgresqlFolder, ddlPostgresql}}) {
        const QString scripted = QDir().mkpath(folder) ? exportDdlScript(*setup.project(), folder, type)
                                                       : QStringLiteral("cannot make ") + folder;
        if (!scripted.isEmpty())
            return QStringLiteral("DDL export: ") + scripted;
    }
    project.ddlScript = onlyScript(sqliteFolder);
    project.postgresqlScript = onlyScript(postgresqlFolder);
    return copyTree(setup.exportDir(), project.folder) ? QString() : QStringLiteral("copy of the export failed");
}

// Exports the model that `addModel` makes at the case's kind and PIMPL
// setting (kind 0 without PIMPL unless given) into `folder` and writes its
// round-trip program into `runSource`; empty on success, else why.
QString exportModel(const std::function<void(export_setup &)> &addModel, const QString &folder,
                    const QString &runSource, const generated_case &one = {plugin::cpp_template::no_inheritance, false})
{
    export_setup setup;
    addModel(setup);
    if (const QString exported = exportAt(setup, one.kind, one.pimpl); !exported.isEmpty())
        return exported;
    if (!copyTree(setup.exportDir(), folder))
        return QStringLiteral("copy of the export failed");
    // The program is generated from the model still held by the setup, so the setup has to live
    // until this call returns, although the exported files are already copied.
    return writeRoundTripProgram(*setup.project(), QStringLiteral("shop"), folder,
                                 QStringLiteral(TVL_CPP_KZERON_FOLDER), runSource);
}

// Exports a copy of the sample project with the program in batch mode, its
// mapping-library path "$$(KZERON_SDK)" naming the SDK, kind 1, into
// `folder`, and writes the round-trip program of the sample's model into
// `runSource`; empty on success, else why.
QString exportSample(const QString &root, const QString &folder, const QString &runSource)
{
    const QDir work(root);
    // Checked first so that an absent SDK is reported as such and not as a failure of the batch
    // run or of a later build.
    if (!QFileInfo::exists(QStringLiteral(TVL_CPP_KZERON_FOLDER "/CMakeLists.txt")))
        return QStringLiteral("no Kzeron SDK in " TVL_CPP_KZERON_FOLDER);
    const QString program = work.filePath(QStringLiteral("bin/Tavrelo"));
    const QString sample = work.filePath(QStringLiteral("sample/shop.tvl"));
    const QString globalDir = work.filePath(QStringLiteral("data/Tavrelo/Tavrelo"));
    // The conditions run from left to right and stop at the first failure, so the folders have to
    // stand before the copies that go into them. The program gets a tree of its own, with the C++
    // export module as the one plugin copied beside it.
    if (!work.mkpath(QStringLiteral("bin/plugins")) || !work.mkpath(QStringLiteral("sample"))
        || !work.mkpath(QStringLiteral("runtime")) || !QDir().mkpath(globalDir) || !QDir().mkpath(folder)
        || !QFile::copy(QStringLiteral(TVL_PROGRAM_FILE), program)
        || !QFile::setPermissions(program, QFile::permissions(QStringLiteral(TVL_PROGRAM_FILE)))
        || !QFile::setPermissions(work.filePath(QStringLiteral("runtime")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)
        || !QFile::copy(QStringLiteral(TVL_CPP_PLUGIN_FILE),
                        work.filePath(QStringLiteral("bin/plugins/"))
                            + QFileInfo(QStringLiteral(TVL_CPP_PLUGIN_FILE)).fileName())
        || !QFile::copy(QStringLiteral(TVL_SAMPLE_FILE), sample))
        return QStringLiteral("cannot set up the batch run in ") + root;
    {
        // The batch program is another process and cannot see parameters set in this one, so the
        // library path travels in a database file. The setup provides that file and is needed only
        // within this block. clearAllDatabases comes before the copy because an SQLite file copied
        // while a connection is open can miss changes still kept in its journal.
        export_setup setup;
        (void)context::ctx_global::getGlobalParams()->setKzeronPath(QStringLiteral("$$(KZERON_SDK)"));
        kz::KzSqlDatabase::clearAllDatabases();
        if (!QFile::copy(setup.globalDatabase(), QDir(globalDir).filePath(QStringLiteral("Tavrelo_1_2_1.db"))))
            return QStringLiteral("cannot copy the global database");
    }
    // This changes the environment of the test process itself and is not undone, so the CMake
    // processes started later by runSteps inherit the variable as well.
    qputenv("KZERON_SDK", TVL_CPP_KZERON_FOLDER);
    const tvltest::program_run run = tvltest::runProgram(
        program,
        {QStringLiteral("--no_gui"), QStringLiteral("--project=") + sample, QStringLiteral("--plugin=TvlCppExport"),
         QStringLiteral("--TvlCppExport_path=") + folder, QStringLiteral("--TvlCppExport_template_type=1")},
        root, work.filePath(QStringLiteral("data")), work.filePath(QStringLiteral("runtime")),
        QStringLiteral(TVL_LIBRARY_DIR), 120000);
    if (!run.finished || run.status != 0)
        return QStringLiteral("batch export (status %1): ").arg(run.status) + run.errors;

    // From here on this process reads the sample itself, since the round-trip program is written
    // from a model in memory and the batch run left only files. The data folder is declared ahead
    // of the first restart and lives until the function ends, so the contexts have it from loading
    // to the last restart.
    const context_test::app_data_dir readerData;
    context_test::restartContexts();
    context::ctx_global::loadContext();
    const model::project_ptr project = context_test::newProject(work.filePath(QStringLiteral("sample")),
                                                                QStringLiteral("shop"));
    // The fetch takes no id as an argument; it reads the one the object carries, so the id has to
    // be set before it.
    project->setId(1);
    context::ctx_project::setProject(project);
    const QSqlError read = project->kzFetchById(nullptr);
    // A failed read is kept as text instead of returned at once, so that terminate and the restart
    // of the contexts below run in both cases and the sample does not stay behind as the current
    // project of later exports.
    const QString written = read.isValid() ? QStringLiteral("reading the sample: ") + read.text()
                                           : writeRoundTripProgram(*project, QStringLiteral("shop"), folder,
                                                                   QStringLiteral(TVL_CPP_KZERON_FOLDER), runSource);
    project->terminate();
    context_test::restartContexts();
    return written;
}

// The first block of that language in the README, without its fences.
QString readmeBlock(const QString &language)
{
    QFile readme(QStringLiteral(TVL_SOURCE_DIR "/README.md"));
    if (!readme.open(QIODevice::ReadOnly))
        return QString();
    const QString text = QString::fromUtf8(readme.readAll());
    const QString fence = QStringLiteral("```") + language + QLatin1Char('\n');
    const qsizetype start = text.indexOf(fence);
    // A missing opening fence passes on as -1, so a README without the block gives an empty
    // string, as does one that cannot be read.
    const qsizetype end = start < 0 ? -1 : text.indexOf(QStringLiteral("\n```"), start + fence.size());
    // The added 1 keeps the line break that ends the block's last line. For "cpp" the fence is 7
    // characters long; with start 10 and the text "int a;" the closing mark is found at 23, and 23
    // - 10 - 7 + 1 = 7 characters are taken from 17: the six of the text and its line break.
    return end < 0 ? QString() : text.mid(start + fence.size(), end - start - fence.size() + 1);
}

// Writes the README's program over the sample exported into `exportDir`
// into `folder`; empty on success, else why.
QString writeReadmeProgram(const QString &exportDir, const QString &folder)
{
    QString cmake = readmeBlock(QStringLiteral("cmake"));
    const QString main = readmeBlock(QStringLiteral("cpp"));
    // The path shown in the README has to be present, because the replacement below does nothing
    // when it is absent, and the program would then look for an export in that folder instead of
    // the one made here.
    if (!cmake.contains(QStringLiteral("/tmp/tvl-cpp")) || main.isEmpty())
        return QStringLiteral("the README shows no program with its CMake lines");
    // The path is put in quotes so that CMake reads it as one argument even if the temporary
    // folder's name has a space.
    cmake.replace(QStringLiteral("/tmp/tvl-cpp"), QLatin1Char('"') + exportDir + QLatin1Char('"'));
    if (!QDir().mkpath(folder) || !writeFile(QDir(folder).filePath(QStringLiteral("CMakeLists.txt")), cmake.toUtf8())
        || !writeFile(QDir(folder).filePath(QStringLiteral("main.cpp")), main.toUtf8()))
        return QStringLiteral("cannot write the README's program into ") + folder;
    return QString();
}

// One CMake step of a project: the project it belongs to, its arguments,
// and what its success tells, if anything.
struct cmake_step
{
    // The pointers do not own anything: the record has to stay at its address until runSteps
    // returns. Callers use local records or entries of maps, where adding a key does not move the
    // others.
    generated_project *project;
    QStringList arguments;
    // Null for the configure and listing steps, whose success no flag records. Their failure still
    // ends the queue, so the flags of the steps after them are never set.
    bool *succeeded = nullptr;
};

// A project built with -O0 as one source (the generated project's unity
// build), without a precompiled header.
QStringList configureArguments(const QString &source, const QString &build)
{
    // The unity setting is given twice on purpose: inside CMAKE_CXX_FLAGS it is a macro that the
    // compiler sees, and as an argument of its own it is a variable that the CMake files can read.
    // Neither form implies the other.
    QStringList arguments{QStringLiteral("-S"), source, QStringLiteral("-B"), build,
                          QStringLiteral("-G"), QStringLiteral(TVL_CMAKE_GENERATOR),
                          QStringLiteral("-DCMAKE_CXX_COMPILER=" TVL_CXX_COMPILER),
                          QStringLiteral("-DCMAKE_BUILD_TYPE=Debug"),
                          QStringLiteral("-DCMAKE_CXX_FLAGS_DEBUG=-O0"),
                          QStringLiteral("-DCMAKE_CXX_FLAGS=-D_KZ_UNITY_BUILD -D_KZ_NO_PRECOMPILED_HEADER"),
                          QStringLiteral("-D_KZ_UNITY_BUILD=ON"),
                          QStringLiteral("-DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON")};
    if (!QStringLiteral(TVL_CXX_LAUNCHER).isEmpty())
        arguments << QStringLiteral("-DCMAKE_CXX_COMPILER_LAUNCHER=" TVL_CXX_LAUNCHER);
    return arguments;
}

// One job for each build, because runSteps already runs up to four builds side by side; more jobs
// here would multiply with those four.
QStringList buildArguments(const QString &build)
{
    return {QStringLiteral("--build"), build, QStringLiteral("--parallel"), QStringLiteral("1")};
}

// Lists every file that the build's compilations read, into the build log,
// with any of CMake's generators.
QStringList dependencyListing(const QString &build)
{
    // CMake needs the definitions ahead of -P, or the script runs without them. The step belongs
    // after the build whose folder it reads, and its output lands in buildLog, where the tests
    // look for the headers that were used.
    return {QStringLiteral("-DBUILD_DIR=") + build, QStringLiteral("-P"), QStringLiteral(TVL_CPP_DEPENDENCY_LISTING)};
}

// Runs each project's steps in order, the projects side by side with at
// most four processes at once; a failed step (or one whose program does not
// start) ends its project's steps. The step at the front of a queue whose
// process runs is marked by a null project.
void runSteps(std::vector<std::deque<cmake_step>> queues)
{
    // All callbacks run in this thread, inside the event loop, so the counter and the queues need
    // no lock. The vector of queues is never resized here, which keeps the queue pointers held by
    // the callbacks valid.
    QEventLoop loop;
    int running = 0;
    std::function<void()> startNext = [&]() {
        // Every pass starts again at the first queue. With six queues, the first four start; when
        // the second one's step ends, the scan skips the first, which is still marked, and starts
        // the second one's next step. The fifth and sixth wait until an earlier queue is empty.
        for (std::deque<cmake_step> &queue : queues) {
            if (running >= 4)
                return;
            if (queue.empty() || queue.front().project == nullptr)
                continue;
            // The step is copied before its place in the queue is marked, since the mark
            // overwrites the project pointer that the callbacks need later.
            const cmake_step step = queue.front();
            queue.front().project = nullptr;
            auto *process = new QProcess(&loop);
            process->setProcessChannelMode(QProcess::MergedChannels);
            // The process, the step and the queue's address are captured by value because the
            // loop's variables are gone when the callback runs. The counter, the loop and
            // startNext outlive it and are taken by reference.
            const auto finish = [&, process, step, queuePtr = &queue](bool succeeded) {
                step.project->buildLog += QString::fromLocal8Bit(process->readAll());
                // Removing the marked front is what frees the queue for its next step. After a
                // failure the rest is dropped too, so a program is never configured against a
                // library that did not build.
                queuePtr->pop_front();
                if (!succeeded)
                    queuePtr->clear();
                else if (step.succeeded)
                    *step.succeeded = true;
                // This runs inside a signal of the same process object, so the object may be
                // deleted only after control is back in the event loop.
                process->deleteLater();
                // The counter goes down before startNext is called: with four running, startNext
                // would otherwise return at once and the freed place would stay empty. The test
                // for zero comes after it, when zero means that no queue has a step left.
                --running;
                startNext();
                if (running == 0)
                    loop.quit();
            };
            QObject::connect(process, &QProcess::finished, &loop,
                             [finish](int code, QProcess::ExitStatus status) {
                                 finish(status == QProcess::NormalExit && code == 0);
                             });
            QObject::connect(process, &QProcess::errorOccurred, &loop,
                             [finish, process, project = step.project](QProcess::ProcessError error) {
                                 // A process that does not start never emits finished, so it has
                                 // to be ended here. After other errors, such as a crash, finished
                                 // still follows; handling them here as well would pop two steps
                                 // and count down twice.
                                 if (error != QProcess::FailedToStart)
                                     return;
                                 project->buildLog += process->errorString() + QLatin1Char('\n');
                                 finish(false);
                             });
            // Counted before the start, because a failure to start may be reported from within
            // start() and finish would then count down first.
            ++running;
            process->start(QStringLiteral(TVL_CMAKE_COMMAND), step.arguments);
        }
    };
    startNext();
    // If every start had already failed by now, the call to quit would have come before exec and
    // been lost, and the loop would wait forever.
    if (running > 0)
        loop.exec();
}

// The steps that build the exported project and then its round-trip
// program from `runSource`, under `root`.
std::deque<cmake_step> roundTripSteps(generated_project &project, const QString &root, const QString &runSource)
{
    const QString build = QDir(root).filePath(QStringLiteral("build"));
    const QString runBuild = QDir(root).filePath(QStringLiteral("run"));
    // The path is filled in before anything is built and tells nothing about success; programBuilt
    // does. The file name has to match the target of the generated round-trip project.
    project.program = QDir(runBuild).filePath(QStringLiteral("round_trip"));
    // No folders are passed to the program's configure step, unlike in programSteps, because
    // writeRoundTripProgram was given the export and SDK folders when it wrote the source. Each
    // listing directly follows its build, so a listing that fails also stops what comes after it.
    return {{&project, configureArguments(project.folder, build)},
            {&project, buildArguments(build), &project.libraryBuilt},
            {&project, dependencyListing(build)},
            {&project, configureArguments(runSource, runBuild)},
            {&project, buildArguments(runBuild), &project.programBuilt},
            {&project, dependencyListing(runBuild)}};
}

// Null until roundTripProject fills it. The folder is deleted with the object at the end of the
// process, so the paths in the records can be used until then.
std::unique_ptr<QTemporaryDir> &generatedRoot()
{
    static std::unique_ptr<QTemporaryDir> root;
    return root;
}

// Tests hold references into this map and steps hold pointers into it. Adding "one_to_one" later
// leaves the other entries in place; removing or replacing entries would break both.
QMap<QString, generated_project> &generatedProjects()
{
    static QMap<QString, generated_project> projects;
    return projects;
}

// The steps that build the exported project in "<root>/build" and then the
// program of `runSource` (a CMake project given SHOP_DIR and KZ_DIR) in
// "<root>/run".
std::deque<cmake_step> programSteps(generated_project &project, const QString &root, const QString &runSource)
{
    // These projects get no dependency listing, so their logs do not name the headers read, and a
    // test that searches for one needs a project made by roundTripSteps.
    const QString build = QDir(root).filePath(QStringLiteral("build"));
    const QString runBuild = QDir(root).filePath(QStringLiteral("run"));
    return {{&project, configureArguments(project.folder, build)},
            {&project, buildArguments(build), &project.libraryBuilt},
            {&project, configureArguments(runSource, runBuild) << QStringLiteral("-DSHOP_DIR=") + project.folder
                                                               << QStringLiteral("-DKZ_DIR=" TVL_CPP_KZERON_FOLDER)},
            {&project, buildArguments(runBuild), &project.programBuilt}};
}

// Exports the library model of the case into root/<name> and gives the
// steps that build it and its program; none when the export failed, whose
// reason the project keeps.
std::deque<cmake_step> libraryCaseSteps(const generated_case &one, const QDir &root, generated_project &project)
{
    // Everything of a case lies below its name, for example kind1/shop for the export, kind1/ddl
    // for the script, kind1/build and kind1/run. The script has its own folder because onlyScript
    // counts every file it finds.
    const QString name = generatedCaseName(one.kind, one.pimpl);
    project.folder = root.filePath(name + QStringLiteral("/shop"));
    const QString ddlFolder = root.filePath(name + QStringLiteral("/ddl"));
    QDir().mkpath(ddlFolder);
    const QString exported = exportCase(one, project.folder, ddlFolder);
    if (!exported.isEmpty()) {
        project.buildLog = exported;
        return {};
    }
    project.ddlScript = onlyScript(ddlFolder);
    project.program = QDir(root.filePath(name + QStringLiteral("/run"))).filePath(QStringLiteral("shop_run"));
    return programSteps(project, root.filePath(name), QStringLiteral(TVL_CPP_RUN_DIR));
}

// All exports are finished before the first CMake step starts, and a project whose export fails is
// left out without holding up the others. When all succeed, eight queues are run: six library
// cases, the type table and the sample.
void makeGeneratedProjects()
{
    const QDir root(generatedRoot()->path());
    std::vector<std::deque<cmake_step>> queues;
    for (const generated_case &one : generatedCases()) {
        std::deque<cmake_step> steps =
            libraryCaseSteps(one, root, generatedProjects()[generatedCaseName(one.kind, one.pimpl)]);
        if (!steps.empty())
            queues.push_back(std::move(steps));
    }
    for (const QString &name : {QStringLiteral("types"), QStringLiteral("sample")}) {
        generated_project &project = generatedProjects()[name];
        project.folder = root.filePath(name + QStringLiteral("/shop"));
        const QString runSource = root.filePath(name + QStringLiteral("/run_source"));
        const QString exported = name == QLatin1String("types")
                                     ? exportModel(addTypeTableModel, project.folder, runSource)
                                     : exportSample(root.filePath(name), project.folder, runSource);
        if (!exported.isEmpty()) {
            project.buildLog = exported;
            continue;
        }
        std::deque<cmake_step> steps = roundTripSteps(project, root.filePath(name), runSource);
        // The README's program joins the sample's own queue and so comes after the round trip; if
        // an earlier step fails, linkedProgramBuilt is not set either.
        if (name == QLatin1String("sample")) {
            const QString linkSource = root.filePath(name + QStringLiteral("/link_source"));
            const QString linkBuild = root.filePath(name + QStringLiteral("/link"));
            const QString written = writeReadmeProgram(project.folder, linkSource);
            // The steps prepared above are dropped together with this one, so a README without its
            // program leaves the whole sample unbuilt, with the reason in its log.
            if (!written.isEmpty()) {
                project.buildLog = written;
                continue;
            }
            project.linkedProgram = QDir(linkBuild).filePath(QStringLiteral("shop_app"));
            steps.push_back({&project, configureArguments(linkSource, linkBuild)});
            steps.push_back({&project, buildArguments(linkBuild), &project.linkedProgramBuilt});
        }
        queues.push_back(std::move(steps));
    }
    runSteps(std::move(queues));
}

// The one-to-one pair alone, built on its own request so that its tests do
// not wait for the other projects.
void makeOneToOneProject()
{
    const QDir root(generatedRoot()->path());
    generated_project &project = generatedProjects()[QStringLiteral("one_to_one")];
    project.folder = root.filePath(QStringLiteral("one_to_one/shop"));
    const QString exported = exportOneToOne(project, root.filePath(QStringLiteral("one_to_one/ddl")));
    if (!exported.isEmpty()) {
        project.buildLog = exported;
        return;
    }
    project.program = QDir(root.filePath(QStringLiteral("one_to_one/run"))).filePath(QStringLiteral("one_to_one_run"));
    std::vector<std::deque<cmake_step>> queues;
    queues.push_back(programSteps(project, root.filePath(QStringLiteral("one_to_one")),
                                  QStringLiteral(TVL_CPP_ONE_TO_ONE_RUN_DIR)));
    runSteps(std::move(queues));
}

// Kept apart from generatedRoot because this pointer also tells whether the collection projects
// were made: collectionProject builds them when it is null.
std::unique_ptr<QTemporaryDir> &collectionRoot()
{
    static std::unique_ptr<QTemporaryDir> root;
    return root;
}

QMap<QString, generated_project> &collectionProjects()
{
    static QMap<QString, generated_project> projects;
    return projects;
}

// The collection table with its round-trip program, and the library model
// at kind 2 with its program.
void makeCollectionProjects()
{
    // Set before any work, so a failed export or build is not tried again at the next request; its
    // log stays in the record.
    collectionRoot() = std::make_unique<QTemporaryDir>();
    const QDir root(collectionRoot()->path());
    std::vector<std::deque<cmake_step>> queues;
    const generated_case persistableBase{plugin::cpp_template::kz_persistable, false};
    std::deque<cmake_step> library = libraryCaseSteps(
        persistableBase, root, collectionProjects()[generatedCaseName(persistableBase.kind, persistableBase.pimpl)]);
    if (!library.empty())
        queues.push_back(std::move(library));
    const QString name = QStringLiteral("collections");
    generated_project &project = collectionProjects()[name];
    project.folder = root.filePath(name + QStringLiteral("/shop"));
    const QString runSource = root.filePath(name + QStringLiteral("/run_source"));
    const QString exported = exportModel(addCollectionTableModel, project.folder, runSource);
    if (exported.isEmpty())
        queues.push_back(roundTripSteps(project, root.filePath(name), runSource));
    else
        project.buildLog = exported;
    runSteps(std::move(queues));
}

} // namespace

// Nothing is remembered between calls, and the root belongs to the caller, who has to keep it for
// as long as the program is run. It should hold no earlier export, since copyTree does not
// overwrite.
generated_project buildModelProject(const std::function<void(export_setup &)> &addModel, const QString &root)
{
    generated_project project;
    project.folder = QDir(root).filePath(QStringLiteral("shop"));
    const QString runSource = QDir(root).filePath(QStringLiteral("run_source"));
    const QString exported = exportModel(addModel, project.folder, runSource);
    if (!exported.isEmpty()) {
        project.buildLog = exported;
        return project;
    }
    std::vector<std::deque<cmake_step>> queues;
    queues.push_back(roundTripSteps(project, root, runSource));
    // The steps point at the local record, which is sound because runSteps returns only when every
    // step has ended, before the record is handed back.
    runSteps(std::move(queues));
    return project;
}

// Unlike buildModelProject, this writes no program: runSource is an existing CMake project that
// takes SHOP_DIR and KZ_DIR, and programName has to be the executable it leaves directly in its
// build folder. The model is exported at kind 0 without PIMPL, the defaults of exportAt.
generated_project buildModelProgram(const std::function<void(export_setup &)> &addModel, const QString &root,
                                    const QString &runSource, const QString &programName)
{
    generated_project project;
    project.folder = QDir(root).filePath(QStringLiteral("shop"));
    export_setup setup;
    addModel(setup);
    QString failed = exportAt(setup);
    if (failed.isEmpty() && !copyTree(setup.exportDir(), project.folder))
        failed = QStringLiteral("copy of the export failed");
    if (!failed.isEmpty()) {
        project.buildLog = failed;
        return project;
    }
    project.program = QDir(QDir(root).filePath(QStringLiteral("run"))).filePath(programName);
    std::vector<std::deque<cmake_step>> queues;
    queues.push_back(programSteps(project, root, runSource));
    runSteps(std::move(queues));
    return project;
}

// The cases have to differ in kind or PIMPL, since equal ones would share a key and a folder. All
// exports come first and one call of runSteps then builds them side by side, which takes less time
// than a call of buildModelProject for each.
std::map<QString, generated_project> buildModelProjects(const std::function<void(export_setup &)> &addModel,
                                                       const QString &root, const std::vector<generated_case> &cases)
{
    std::map<QString, generated_project> projects;
    std::vector<std::deque<cmake_step>> queues;
    for (const generated_case &one : cases) {
        const QString caseRoot = QDir(root).filePath(generatedCaseName(one.kind, one.pimpl));
        // The queued steps keep pointers to this entry while later cases are added; std::map does
        // not move its entries on insertion, where a vector could.
        generated_project &project = projects[generatedCaseName(one.kind, one.pimpl)];
        project.folder = QDir(caseRoot).filePath(QStringLiteral("shop"));
        const QString runSource = QDir(caseRoot).filePath(QStringLiteral("run_source"));
        const QString exported = exportModel(addModel, project.folder, runSource, one);
        if (exported.isEmpty())
            queues.push_back(roundTripSteps(project, caseRoot, runSource));
        else
            project.buildLog = exported;
    }
    runSteps(std::move(queues));
    return projects;
}

const generated_project &generatedProject(plugin::cpp_template::enum_template kind, bool pimpl)
{
    return roundTripProject(generatedCaseName(kind, pimpl));
}

const generated_project &roundTripProject(const QString &name)
{
    // Two flags split the work: a first request for "sample" builds the library cases, the type
    // table and the sample together, and a later one for "types" is a plain lookup, while
    // "one_to_one" is built only when asked for. Both groups share the root folder made below.
    static bool madeAll = false;
    static bool madeOneToOne = false;
    if (!generatedRoot())
        generatedRoot() = std::make_unique<QTemporaryDir>();
    const bool oneToOne = name == QLatin1String("one_to_one");
    bool &made = oneToOne ? madeOneToOne : madeAll;
    if (!made) {
        // Set before the work starts, so a group that fails is not built again for every test that
        // asks for it.
        made = true;
        oneToOne ? makeOneToOneProject() : makeGeneratedProjects();
    }
    // A name that no group makes gives a new empty record instead of an error, so a misspelt name
    // shows up as a project that was not built and has an empty log.
    return generatedProjects()[name];
}

const generated_project &collectionProject(const QString &name)
{
    if (!collectionRoot())
        makeCollectionProjects();
    return collectionProjects()[name];
}

} // namespace cpp_test
