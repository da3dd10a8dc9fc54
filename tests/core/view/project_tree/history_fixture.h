#pragma once

// A project "shop" with its parameters, loaded from a file in a temporary
// folder, with stored versions added through the mapping layer, and the
// history dialog's table.

#include "context_fixtures.h"

#include "core/context/ctx_project.h"
#include "core/mapping/data_access/kz_dao.h"
#include "core/model/project/project.h"
#include "core/model/project/project_historic.h"
#include "core/model/project/project_params.h"
#include "core/view/project_tree/tag_project_state.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace history_test {

// A project "shop" with its parameters, loaded from a file in a temporary
// folder, with stored versions added through the mapping layer.
class history_project
{
public:
    history_project()
    {
        context_test::restartContexts();
        project = context_test::newProject(folder.path(), QStringLiteral("shop"));
        context::ctx_project::setProject(project);
        const model::project_params_ptr params = project->getParams();
        params->setProject(project);
        const QSqlError error = kz::dao::insert(*params);
        if (error.isValid())
            qWarning("%s", qPrintable(error.text()));
        QFile file(project->getKey());
        if (file.open(QIODevice::ReadOnly))
            cleanFile = file.readAll();
    }
    ~history_project() { context_test::restartContexts(); }

    // A stored version created at `created`; `xml` and `json` are stored
    // compressed, and an empty `version` marks a record of an older program.
    void addVersion(const QString &tag, const QDateTime &created, const QString &xml,
                    const QString &json, const QString &version = QStringLiteral("1.2.9"),
                    const QString &serialized = QString())
    {
        model::project_historic historic;
        historic.setTag(tag);
        historic.setComment(tag + QStringLiteral(" comment"));
        historic.setProjectFile(qCompress(cleanFile));
        historic.setSerializedXml(qCompress(xml.toUtf8()));
        if (!json.isEmpty())
            historic.setSerializedJson(qCompress(json.toUtf8()));
        historic.setTvlVersionAsString(version);
        historic.setSerialized(serialized);
        historic.setDateCreation(created);
        historic.setDateModification(created);
        model::persistable::setDisableTriggers(true);
        const QSqlError error = kz::dao::insert(historic);
        model::persistable::setDisableTriggers(false);
        QVERIFY2(!error.isValid(), qPrintable(error.text()));
    }

    QStringList filesBesideProject() const
    {
        return QDir(folder.path()).entryList({QStringLiteral("shop_*")}, QDir::Files, QDir::Name);
    }

    QString readBesideProject(const QString &name) const
    {
        QFile file(QDir(folder.path()).absoluteFilePath(name));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    context_test::app_data_dir data;
    // The project's folder inside a folder of its own, so that what lands
    // beside the project's folder is this test's alone.
    QTemporaryDir parent;
    QTemporaryDir folder{parent.filePath(QStringLiteral("shop-XXXXXX"))};
    model::project_ptr project;
    // The project file as made, without stored versions; the stored file of
    // every version added by `addVersion`.
    QByteArray cleanFile;
};

// Points the temporary files location at a folder of its own while it lives.
class private_temp_location
{
public:
    private_temp_location() : m_previous(qgetenv("TMPDIR"))
    {
        qputenv("TMPDIR", folder.path().toLocal8Bit());
    }
    ~private_temp_location() { qputenv("TMPDIR", m_previous); }

    QStringList entries() const
    {
        return QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    QTemporaryDir folder;

private:
    QByteArray m_previous;
};

inline const QDateTime firstTag(QDate(2026, 3, 1), QTime(9, 5, 7));
inline const QDateTime secondTag(QDate(2026, 3, 2), QTime(10, 0, 0));
inline const QDateTime thirdTag(QDate(2026, 3, 3), QTime(23, 59, 59));

inline QTableWidget *historyTableOf(const view::tag_project_state &dialog)
{
    return dialog.findChild<QTableWidget *>(QStringLiteral("m_lstHistoric"));
}

inline QPushButton *rowButton(const view::tag_project_state &dialog, int row, int column)
{
    return qobject_cast<QPushButton *>(historyTableOf(dialog)->cellWidget(row, column));
}

} // namespace history_test
