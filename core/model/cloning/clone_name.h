#pragma once

// The name of a copy: "<name>_copy_1", or the next number after the one a
// copy's name already ends with, the first such name that no stored object of
// the same class and namespace carries.

#include "core/model/support/qualified_name.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

namespace model {

// The names a copy may take, in the order they are tried.
class clone_name
{
public:
    // "A_copy_3" continues at "A_copy_4"; any other name N (also "A_copy_0",
    // "A_copy_x", "A_Copy_2") starts at "N_copy_1".
    explicit clone_name(const QString &name);

    // The next candidate.
    QString next();

private:
    QString m_stem;
    qint64 m_counter = 0;
};

// Sets `freeName` to the first candidate of `name` that no stored object of
// class T in this namespace carries; a failed read is returned and leaves
// `freeName` alone.
template <class T>
[[nodiscard]] QSqlError findFreeCloneName(const QString &name, const QString &nameSpace, QSqlDatabase *database,
                            QString &freeName)
{
    clone_name candidates(name);
    kz::KzCollection<long, std::shared_ptr<T>> found;
    for (;;) {
        const QString candidate = candidates.next();
        const QSqlError error = fetchByQualifiedName<T>(nameSpace, candidate, found, database);
        if (error.isValid())
            return error;
        if (found.count() == 0) {
            freeName = candidate;
            return QSqlError();
        }
    }
}

} // namespace model
