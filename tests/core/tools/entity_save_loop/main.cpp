// Saves entities into an existing project file until it is stopped, and
// writes "saved <name>" to standard output as soon as a save has returned
// success. Each entity "E_<tag>_<n>" has a key, "total" and "date", and from
// the second one on a relationship "previous" to the entity saved before it.
// Usage: entity_save_loop <project file> <tag>

#include "core/context/ctx_project.h"
#include "core/model/entity_fixtures.h"
#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/model/registration/model_registration.h"
#include "core/tools/model_helper.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

namespace {

// One write per line, so that a line is in the pipe whole or not at all.
void report(const QString &line)
{
    const QByteArray text = line.toUtf8() + '\n';
    if (::write(STDOUT_FILENO, text.constData(), static_cast<size_t>(text.size())) != text.size())
        ::_exit(3);
}

model::entity_ptr nextEntity(const QString &name, const model::entity_ptr &previous)
{
    const model::entity_ptr made = entity_test::makeEntity(0, QString(), name);
    entity_test::addProperty(made, entity_test::keyProperty(name + QStringLiteral("_id")));
    entity_test::addProperty(made, entity_test::plainProperty(QStringLiteral("total"), 0, 1));
    entity_test::addProperty(made, entity_test::plainProperty(QStringLiteral("date"), 0, 2));
    if (previous)
        entity_test::addProperty(
            made, entity_test::relationProperty(QStringLiteral("previous"), previous, 0, 3));
    return made;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3)
        return 2;
    const QFileInfo file(arguments.at(1));
    const QString tag = arguments.at(2);

    model::registerAllClasses();
    const auto project = std::make_shared<model::project>();
    project->setName(file.completeBaseName());
    project->setLocation(file.absolutePath());
    context::ctx_project::setProject(project);
    if (tools::model_helper::fetchByIdProject(project.get(), nullptr).isValid())
        return 1;
    report(QStringLiteral("ready"));

    model::entity_ptr previous;
    for (long count = 0;; ++count) {
        const QString name = QStringLiteral("E_%1_%2").arg(tag).arg(count);
        const model::entity_ptr made = nextEntity(name, previous);
        model::list_of_property_ptr none;
        if (tools::model_helper::saveEntity(made.get(), &none, nullptr).isValid())
            return 1;
        report(QStringLiteral("saved ") + name);
        previous = made;
    }
}
