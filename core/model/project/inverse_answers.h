#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace model {

// While alive, on its thread, answers what the making of an inverse
// relationship asks the project file about its target entity, for a writer
// that holds the target's stored properties itself: whether a property name
// is taken on it, and how many of its properties carry a relationship. An
// answer left empty (an entity the writer does not hold) is read from the
// file. Scopes nest; the innermost answers.
class inverse_answers
{
public:
    using name_test = std::function<std::optional<bool>(long entityId, const QString &name)>;
    using count_query = std::function<std::optional<long>(long entityId)>;

    inverse_answers(name_test taken, count_query relationships);
    ~inverse_answers();
    inverse_answers(const inverse_answers &) = delete;
    inverse_answers &operator=(const inverse_answers &) = delete;

    // The innermost scope alive on this thread, else null.
    static const inverse_answers *current();
    std::optional<bool> isNameTaken(long entityId, const QString &name) const;
    std::optional<long> relationshipCount(long entityId) const;

private:
    name_test m_taken;
    count_query m_relationships;
    const inverse_answers *m_outer;
};

} // namespace model
