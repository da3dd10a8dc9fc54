#include "core/model/validation/entity_structure.h"

#include "core/model/project/entity.h"
#include "core/model/project/property.h"

#include <QHash>

namespace model {

namespace {

// What the walk along an entity's bases found.
enum class base_state { unseen, on_path, done };

QString quoted(const QString &text)
{
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

// The other entities named in a cycle's text; a longer cycle ends its list
// with their count, so that the texts stay linear in the cycle's length.
const int namedInCycle = 4;

// The texts of the cycle problems, each entity of `cycle` (in base order)
// with the others as the way back to itself.
void addCycleTexts(const QList<entity_ptr> &cycle, QHash<const entity *, QString> &texts)
{
    const int others = int(cycle.size()) - 1;
    for (int start = 0; start < cycle.size(); ++start) {
        QString text = QStringLiteral("Entity ") + quoted(cycle.at(start)->getKey())
                       + QStringLiteral(" derives from itself");
        QStringList through;
        for (int step = 1; step <= qMin(others, namedInCycle); ++step)
            through << quoted(cycle.at((start + step) % cycle.size())->getKey());
        if (!through.isEmpty())
            text += QStringLiteral(" through ") + through.join(QStringLiteral(", "));
        if (others > namedInCycle)
            text += QStringLiteral(" and ") + QString::number(others - namedInCycle) + QStringLiteral(" more");
        texts.insert(cycle.at(start).get(), text);
    }
}

// Every entity is walked along its bases once: a walk ends at an entity
// without base, at a missing base, at an entity walked before, or at one on
// its own path, which closes a cycle.
QHash<const entity *, QString> baseTexts(const list_of_entity &entities)
{
    QHash<long, entity_ptr> byId;
    for (const auto &pair : entities)
        if (pair.second && pair.second->getId() != 0)
            byId.insert(pair.second->getId(), pair.second);
    QHash<const entity *, base_state> states;
    QHash<const entity *, QString> texts;
    for (const auto &pair : entities) {
        QList<entity_ptr> path;
        entity_ptr current = pair.second;
        while (current && states.value(current.get(), base_state::unseen) == base_state::unseen) {
            states.insert(current.get(), base_state::on_path);
            path.append(current);
            const entity_ptr link = current->getParent();
            if (!link || link->getId() == 0)
                break;
            const entity_ptr base = byId.value(link->getId());
            if (!base) {
                texts.insert(current.get(), QStringLiteral("Entity ") + quoted(current->getKey())
                                                + QStringLiteral(" derives from an entity missing from the project"));
                break;
            }
            if (states.value(base.get()) == base_state::on_path)
                addCycleTexts(path.mid(path.indexOf(base)), texts);
            current = base;
        }
        for (const entity_ptr &walked : std::as_const(path))
            states.insert(walked.get(), base_state::done);
    }
    return texts;
}

bool hasPropertyWithoutName(const entity &owner)
{
    const list_of_property_ptr properties = owner.getListOfPropertyHelper(true);
    for (long i = 0; properties && i < properties->count(); ++i) {
        const property_ptr item = properties->getByPosition(i);
        if (item && item->getName().isEmpty())
            return true;
    }
    return false;
}

} // namespace

QStringList findEntityStructureProblems(const list_of_entity &entities)
{
    const QHash<const entity *, QString> bases = baseTexts(entities);
    QStringList problems;
    for (const auto &pair : entities) {
        const entity_ptr item = pair.second;
        if (!item)
            continue;
        if (item->getName().isEmpty()) {
            problems << QStringLiteral("An entity has no name");
            continue;
        }
        if (bases.contains(item.get()))
            problems << bases.value(item.get());
        if (hasPropertyWithoutName(*item))
            problems << QStringLiteral("Entity ") + quoted(item->getKey())
                            + QStringLiteral(" has a property without name");
    }
    return problems;
}

} // namespace model
