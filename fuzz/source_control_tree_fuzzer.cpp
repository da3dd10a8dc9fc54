// A source-control tree from any bytes, unpacked into a fresh folder (see
// tree_pack.h) and imported into a project file; a failed import leaves the
// project file as it was, byte for byte.
#include "fuzz_support.h"
#include "tree_pack.h"

#include "source_control_import.h"
#include "source_control_import_process.h"

#include "core/context/ctx_project.h"
#include "core/model/project/project.h"
#include "core/model/registration/model_registration.h"
#include "kzeron/database/kz_sql_database.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

QByteArray projectFileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeProjectFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

model::project_ptr projectIn(const QString &location)
{
    auto project = std::make_shared<model::project>();
    project->setLocation(location);
    project->setName(QStringLiteral("shop"));
    context::ctx_project::setProject(project);
    return project;
}

void closeProject(const model::project_ptr &project)
{
    project->terminate();
    context::ctx_project::setProject(model::project_ptr());
    kz::KzSqlDatabase::clearAllDatabases();
}

// The file of an empty project, made once.
struct empty_project
{
    QTemporaryDir dir;
    QString file;
    QByteArray bytes;

    empty_project()
    {
        model::registerAllClasses();
        const model::project_ptr project = projectIn(dir.path());
        file = project->getKey();
        closeProject(project);
        // The first load stores the default parameters, as the program's
        // first run on a file does; the imports start from there.
        const model::project_ptr loaded = projectIn(dir.path());
        // Without its first load no input is tried on the right file.
        if (loaded->kzFetchById(nullptr).isValid())
            qFatal("the empty project file cannot be read");
        closeProject(loaded);
        bytes = projectFileBytes(file);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size)
{
    static empty_project empty;
    QTemporaryDir treeDir;
    const QString root = tvlfuzz::unpackTree(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)),
                                             treeDir.path());
    if (root.isEmpty() || !writeProjectFile(empty.file, empty.bytes))
        return 0;
    const model::project_ptr project = projectIn(QFileInfo(empty.file).absolutePath());
    if (project->kzFetchById(nullptr).isValid()) {
        closeProject(project);
        return 0;
    }
    plugin::source_control_import plugin;
    plugin.setImportPath(root);
    kz_bool imported;
    {
        plugin::source_control_import_process process;
        imported = process.import(&plugin, *project);
    }
    closeProject(project);
    if (!imported.getValue())
        tvlfuzz::requireUnchanged("source-control tree import", empty.bytes, projectFileBytes(empty.file));
    QFile::remove(empty.file + QStringLiteral(".old"));
    return 0;
}
