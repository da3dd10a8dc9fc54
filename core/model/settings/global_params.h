#pragma once

#include "core/mapping/persistable/kz_persistable_macros.h"
#include "core/model/support/persistable.h"

#include <QList>
#include <QSqlError>
#include <QString>

#include <memory>

namespace model {

// The installation's settings: row 1 of "t_global_params" in the global
// database. Every setter writes its own column at once, on the global
// database, whatever database is current, and returns the error of that
// write (invalid on success).
class global_params : public persistable, public std::enable_shared_from_this<global_params>
{
    Q_OBJECT
    KZ_PERSISTABLE_HPP(global_params)

    friend void kz::register_class<kz::KzClass<model::global_params>>(
        kz::KzClass<model::global_params> &descriptor);

public:
    // The one record of the table has id 1.
    global_params();
    explicit global_params(long id);

    // Recent projects, most recent first: "location|name".
    QList<QString> getRecentProjects() const { return m_recentProjects; }
    QString getLastProjectLocation() const { return m_lastProjectLocation; }
    bool getAutoLoadLastProjectAtStartup() const { return m_autoLoadLastProjectAtStartup; }
    // The mapping-library path as stored, or with its "$$(NAME)" environment
    // references expanded.
    QString getKzeronPath(bool expandEnvironmentVariables) const;
    bool getDisplayPropertyTypeInEntitiesViewer() const
    {
        return m_displayPropertyTypeInEntitiesViewer;
    }
    // The stored width when it lies in 50..500, else the width's default.
    int getEntityWidth() const;
    int getEnumerationWidth() const;
    int getCommentWidth() const;
    bool getOldStyleToDrawRelationship() const { return m_useOldStyleToDrawRelationship; }
    bool getDisableUndoRedo() const { return m_disableUndoRedo; }

    // Puts the entry first, drops its copies and every entry from position 20
    // of the old list on, and saves the list; an empty text does nothing.
    void addToRecentProject(const QString &project);

    [[nodiscard]] QSqlError setLastProjectLocation(const QString &location);
    [[nodiscard]] QSqlError setAutoLoadLastProjectAtStartup(bool autoLoad);
    [[nodiscard]] QSqlError setKzeronPath(const QString &path);
    // The mapping library's SDK that ships with the program: "kzeron_sdk"
    // beside the build tree's "bin", or the installed "share/kzeron_sdk";
    // empty when neither holds one.
    static QString shippedKzeronPath();
    // A new installation's defaults: the path names the shipped SDK (not
    // stored here).
    void useShippedKzeronPath() { m_kzeronPath = shippedKzeronPath(); }
    [[nodiscard]] QSqlError setDisplayPropertyTypeInEntitiesViewer(bool display);
    [[nodiscard]] QSqlError setEntityWidth(int width);
    [[nodiscard]] QSqlError setEnumerationWidth(int width);
    [[nodiscard]] QSqlError setCommentWidth(int width);
    [[nodiscard]] QSqlError setOldStyleToDrawRelationship(bool oldStyle);
    [[nodiscard]] QSqlError setDisableUndoRedo(bool disable);

    void terminate() override;

    // Equal stamps and stored fields (widths as stored, the path unexpanded).
    bool operator==(const global_params &other) const;

private:
    // Switches to the global database, stores the value, then writes its
    // column (the switch may read the row again, so the store follows it).
    template <typename V>
    [[nodiscard]] QSqlError store(V global_params::*field, const V &value, const QString &column);
    // Writes one column of the row on the current database; a failure goes
    // to the debug log and is returned.
    [[nodiscard]] QSqlError saveColumn(const QString &column);

    QList<QString> m_recentProjects;
    QString m_lastProjectLocation;
    bool m_autoLoadLastProjectAtStartup = false;
    QString m_kzeronPath;
    bool m_displayPropertyTypeInEntitiesViewer = false;
    int m_entityWidth = 150;
    int m_enumerationWidth = 150;
    int m_commentWidth = 200;
    bool m_useOldStyleToDrawRelationship = false;
    bool m_disableUndoRedo = false;
};

QDataStream &operator<<(QDataStream &stream, const global_params &object);
QDataStream &operator>>(QDataStream &stream, global_params &object);

} // namespace model

KZ_DECLARE_MAPPED_CLASS(model::global_params, model::persistable, 4)
KZ_DECLARE_MAPPED_ARCHIVE(model::global_params)
