#pragma once

// The project context: the project that is open now and its file, which it
// creates with every table on first use and upgrades in place when older.

#include "core/context/ctx_base.h"
#include "core/mapping/support/kz_singleton.h"
#include "core/model/support/model_fwd.h"

#include <QString>

namespace context {

class ctx_project : public ctx_base, public kz::KzSingleton<ctx_project>
{
    Q_OBJECT
    friend class kz::KzSingleton<ctx_project>;

public:
    ~ctx_project() override;

    // Creates the project's file when absent, else checks its version, and
    // switches to it unless it is current already. A project without name or
    // location, or one whose file cannot be created, switches nothing.
    void load() override;

    // Null when no project is set.
    static model::project_ptr getProject();
    // Holds the project (also an empty one) and loads its file.
    static void setProject(const model::project_ptr &project);
    // The current project's parameters; null without a project.
    static model::project_params_ptr getProjectParams();
    static void loadContext();
    // Checks, and upgrades, the version of whatever database is current.
    static void checkDatabaseVersion();
    // A path that does not exist as given, resolved against the project
    // file's directory when something exists there; else the path unchanged.
    static QString getPathFromProjectFile(const QString &path);

    // Prefix of this context's debug lines.
    static QString logPrefix();

private:
    ctx_project();

    // Creates the whole file, or nothing; false on failure.
    [[nodiscard]] bool createDatabase(const model::project_ptr &project);
    void checkVersion();
    // Runs the upgrade steps that the stored version calls for; the file is
    // stamped with the program's version only when all of them succeeded.
    void updateDatabase(long storedVersion);

    QString updateDatabase_From_1_1_1_To_1_1_2();
    QString updateDatabase_From_1_1_4_To_1_1_5();
    QString updateDatabase_From_1_1_5_To_1_1_6();
    QString updateDatabase_From_1_1_6_To_1_1_7();
    QString updateDatabase_From_1_1_9_001_To_1_1_9_002();
    QString updateDatabase_From_1_2_1_001_To_1_2_1_002();
    QString updateDatabase_From_1_2_5_001_To_1_2_5_002();

    model::project_ptr m_pProject;
};

} // namespace context
