#pragma once

// One save asks the project file once whether an entity's qualified name is
// taken: the editor checks the entity before the write, and the write checks
// it again. While a qualified_name_once lives, on its thread, the first check
// of a name for an entity reads the file and the later ones get its answer.

#include "core/model/support/qualified_name.h"

#include <QString>

#include <map>
#include <tuple>

namespace model {

// Whether a stored enumeration, or a stored entity other than entity `id`
// (0: a new one), carries the namespace and name, read from the project
// file. A failed read counts as finding nothing.
bool isQualifiedNameStored(const QString &nameSpace, const QString &name, long id);

class qualified_name_once
{
public:
    qualified_name_once();
    qualified_name_once(const qualified_name_once &) = delete;
    qualified_name_once &operator=(const qualified_name_once &) = delete;

private:
    std::map<std::tuple<QString, QString, long>, bool> m_answers;
    qualified_name_answers m_scope;
};

} // namespace model
