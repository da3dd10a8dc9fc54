/*
 * Keeps the answer scopes of each thread as a stack linked through m_outer, with the innermost one
 * on top.
 */
#include "core/model/project/inverse_answers.h"

namespace model {

namespace {

thread_local const inverse_answers *innermostInverseAnswers = nullptr;

} // namespace

// m_outer reads the old top before the body replaces it.
inverse_answers::inverse_answers(name_test taken, count_query relationships)
    : m_taken(std::move(taken)), m_relationships(std::move(relationships)), m_outer(innermostInverseAnswers)
{
    innermostInverseAnswers = this;
}

inverse_answers::~inverse_answers()
{
    // Scopes must end in reverse order of their making, on the same thread, or the top would name
    // a dead one.
    innermostInverseAnswers = m_outer;
}

const inverse_answers *inverse_answers::current()
{
    return innermostInverseAnswers;
}

std::optional<bool> inverse_answers::isNameTaken(long entityId, const QString &name) const
{
    return m_taken(entityId, name);
}

std::optional<long> inverse_answers::relationshipCount(long entityId) const
{
    return m_relationships(entityId);
}

} // namespace model
