#include "core/model/project/enumeration.h"

#include "core/model/cloning/clone_name.h"

namespace model {

QSqlError enumeration::kzClone(enumeration_ptr &clone, QSqlDatabase *database)
{
    if (getId() == 0)
        return QSqlError();

    // The copy is made from the stored row, not from this object.
    clone = std::make_shared<enumeration>(getId());
    QSqlError error = clone->kzFetchById(database);
    if (error.isValid()) {
        clone.reset();
        return error;
    }

    QString name;
    error = findFreeCloneName<enumeration>(m_name, m_namespace, database, name);
    if (error.isValid()) {
        clone.reset();
        return error;
    }

    clone->setId(0);
    clone->setName(name);
    error = clone->kzSave(database);
    if (error.isValid()) {
        clone->terminate();
        clone.reset();
    }
    return error;
}

} // namespace model
