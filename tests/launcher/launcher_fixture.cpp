/*
 * Copies the program and a test plug-in into a work folder, starts that copy as the caller or as
 * user 65534, and builds a small project for such runs through the model. make() has to succeed
 * before a run, because it sets the working folder and the program path that the runs use. Both
 * kinds of run end in runCommand(), which turns the result of the shared runner into the one the
 * tests check. makeShopProject() stands apart: it works inside the test's own process, through the
 * global project context, and clears that context once its saves are done.
 */
#include "launcher_fixture.h"

#include "core/model/entity_fixtures.h"

#include "core/context/ctx_project.h"
#include "core/mapping/data_access/kz_dao.h"
#include "core/model/project/comment.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/registration/model_registration.h"
#include "kzeron/database/kz_sql_database.h"
#include "support/program_run.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace launcher_test {

// QFile::copy does not overwrite, so a second call with the same work folder returns false.
bool program_copy::make(const QString &work)
{
    m_work = work;
    // The runtime folder is closed to everyone but its owner before a run is given its path.
    if (!m_runtime.isValid()
        || !QFile::setPermissions(m_runtime.path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return false;
    QDir folder(work);
    if (!folder.mkpath(QStringLiteral("bin/plugins")))
        return false;
    m_program = folder.filePath(QStringLiteral("bin/Tavrelo"));
    return QFile::copy(QStringLiteral(TVL_PROGRAM_FILE), m_program)
           && QFile::setPermissions(m_program, QFile::permissions(QStringLiteral(TVL_PROGRAM_FILE)))
           && QFile::copy(QStringLiteral(TVL_BATCH_PLUGIN_FILE),
                          folder.filePath(QStringLiteral("bin/plugins/"))
                              + QFileInfo(QStringLiteral(TVL_BATCH_PLUGIN_FILE)).fileName());
}

run_result program_copy::run(const QStringList &arguments, const QString &dataHome, int timeOutMs) const
{
    return runCommand(m_program, arguments, dataHome, timeOutMs);
}

run_result program_copy::runAsNobody(const QStringList &arguments, const QString &dataHome, int timeOutMs) const
{
    // Mode 0755: another user may enter and read but not write. Both folders on the way to the
    // program need it, since a folder that cannot be entered hides what lies below it.
    const QFile::Permissions enterable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                         | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    for (const QString &folder : {m_work, m_work + QStringLiteral("/bin")})
        QFile::setPermissions(folder, enterable);
    // Clearing the supplementary groups matters as much as the ids, because a group kept from the
    // caller could still grant access. setpriv replaces itself with the program, so the status
    // that comes back is the program's own.
    const QStringList command = QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                            QStringLiteral("--clear-groups"), m_program}
                                + arguments;
    return runCommand(QStringLiteral("setpriv"), command, dataHome, timeOutMs);
}

run_result program_copy::runCommand(const QString &program, const QStringList &arguments, const QString &dataHome,
                                    int timeOutMs) const
{
    const tvltest::program_run run = tvltest::runProgram(program, arguments, m_work, dataHome, m_runtime.path(),
                                                         QStringLiteral(TVL_LIBRARY_DIR), timeOutMs);
    run_result result;
    result.report = run.report();
    result.finished = run.finished;
    result.status = run.status;
    result.firstErrorLine = run.errors.section(QLatin1Char('\n'), 0, 0);
    // All of standard output comes first, then all of standard error: the order in which the lines
    // were printed is not kept.
    result.output = run.output + run.errors;
    result.standardOutput = run.output;
    return result;
}

// Empty bytes stand for an empty file and also for one that cannot be opened.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool makeShopProject(const QString &location)
{
    model::registerAllClasses();
    auto project = std::make_shared<model::project>();
    project->setLocation(location);
    project->setName(QStringLiteral("shop"));
    context::ctx_project::setProject(project);
    if (!QFile::exists(project->getKey()))
        return false;

    // customer is saved and entered in the project's list under its id before order is built,
    // because a property of order refers to it.
    const model::entity_ptr customer = entity_test::makeEntity(0, "shop", "customer");
    entity_test::addProperty(customer, entity_test::keyProperty("customer_id"));
    entity_test::addProperty(customer, entity_test::plainProperty("name", 0, 1))
        ->setMetaData(QStringLiteral("origin"), QStringLiteral("drawn"));
    customer->setMetaData(QStringLiteral("origin"), QStringLiteral("drawn"));
    customer->setProject(project);
    // The save returns an error object, and a valid one means failure, hence the negation. After a
    // failure the later saves are skipped through the && chain, but the clean-up at the end still
    // runs.
    bool saved = !customer->kzSave(model::list_of_property_ptr(), nullptr).isValid();

    auto entities = std::make_shared<model::list_of_entity>();
    entities->insert(customer->getId(), customer);
    project->setListOfAllEntities(entities);
    const model::entity_ptr order = entity_test::makeEntity(0, "shop", "order");
    entity_test::addProperty(order, entity_test::keyProperty("order_id"));
    entity_test::addProperty(order, entity_test::relationProperty("customer", customer, 0, 1));
    order->setProject(project);
    saved = saved && !order->kzSave(model::list_of_property_ptr(), nullptr).isValid();

    auto status = std::make_shared<model::enumeration>();
    status->setNamespace(QStringLiteral("shop"));
    status->setName(QStringLiteral("status"));
    status->addOrModifyKeyValue(QStringLiteral("OPEN"), QStringLiteral("0"));
    saved = saved && !status->kzSave(nullptr).isValid();

    auto note = std::make_shared<model::comment>();
    note->setTitle(QStringLiteral("note"));
    note->setText(QStringLiteral("orders belong to customers"));
    note->setMetaData(QStringLiteral("origin"), QStringLiteral("drawn"));
    saved = saved && !kz::dao::insert(*note).isValid();

    // The project is ended and taken out of the context before the databases are cleared, so the
    // next test in this process does not start with this project set.
    project->terminate();
    context::ctx_project::setProject(model::project_ptr());
    kz::KzSqlDatabase::clearAllDatabases();
    return saved;
}

} // namespace launcher_test
