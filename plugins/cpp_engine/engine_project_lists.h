#pragma once

// The entities that the project files of a C++ export list, and the two
// passes (generated files, then custom files) in which they list them.

#include "core/model/support/model_fwd.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace tools::cpp_engine {

// The flat keys of the project's saved entities that the export writes
// (`exported` says which), and those of them that also get custom files
// (only when `customFiles`); `any` tells whether the project holds at least
// one entity, listed or not.
struct listed_entities
{
    bool any = false;
    QStringList generated;
    QStringList custom;
};
listed_entities listedEntities(const model::project &project, bool customFiles,
                               const std::function<bool(model::entity &)> &exported);

// The lines of both passes: `generated` and `custom` make the lines of one
// flat key; the blank line between the passes only with an entity.
template <class G, class C>
QString listPasses(const listed_entities &listed, G generated, C custom, bool blankBetween)
{
    QString text;
    for (const QString &key : listed.generated)
        text += generated(key);
    if (blankBetween && listed.any)
        text += QLatin1Char('\n');
    for (const QString &key : listed.custom)
        text += custom(key);
    return text;
}

} // namespace tools::cpp_engine
