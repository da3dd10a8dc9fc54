#pragma once

#include "kzeron/support/kzeron_export.h"

#include <QSqlDatabase>
#include <QtGlobal>

#include <functional>

namespace kz {

// Tells the program when a write of its own on one of the mapping layer's
// SQLite connections has become durable. The connections count the commits
// of their thread; a data-access call that ends outside a transaction hands
// the connection to the follower once for the commits made since the last
// call did, so that the follower can note what the file is like after them.
class KZERON_EXPORT KzOwnCommits
{
public:
    using follower = std::function<void(const QSqlDatabase &database)>;

    // The one follower of the process; an empty one follows nothing.
    static void setFollower(follower follow);
    // Makes an open SQLite connection count its commits.
    static void count(const QSqlDatabase &database);
    // After a data-access call on the connection: calls the follower when the
    // connection's thread committed since, and no transaction is open on it.
    static void settle(const QSqlDatabase &database);

    // SQLite's file change counter (bytes 24 to 27 of the header), read from
    // the main file of the open connection through the connection's own file
    // handle, so that no other handle of the file is opened and closed beside
    // the connection's locks. False when the connection is not an open SQLite
    // one, or the header cannot be read.
    [[nodiscard]] static bool readChangeCounter(const QSqlDatabase &database, quint32 &counter);
};

} // namespace kz
