#include "core/model/project/comment.h"
#include "core/model/support/model_json_lists.h"

#include "core/mapping/persistable/kz_persistable_impl.h"
#include "core/mapping/registration/kz_register.h"

template <>
void kz::register_class(kz::KzClass<model::comment> &descriptor)
{
    using model::comment;
    descriptor.setName(QStringLiteral("t_comment"));
    kz::KzDataMemberX<comment> *members = descriptor.dataMemberX();
    members->add(&comment::m_title, QStringLiteral("comment_title"));
    members->add(&comment::m_text, QStringLiteral("comment_text"));
    members->add(&comment::m_textHtml, QStringLiteral("comment_text_html"));
}

KZ_REGISTER_MAPPED_CLASS_WITH_ARCHIVE(model, comment)

namespace model {

KZ_PERSISTABLE_CPP(comment)

comment::comment() = default;

comment::comment(long id) : persistable(id) {}

void comment::terminate()
{
    persistable::terminate();
}

void comment::kzIsValid(kz::KzInvalidValueX &invalidValues)
{
    persistable::kzIsValid(invalidValues);
    if (m_bDisableValidation)
        return;
    m_title = m_title.trimmed();
    if (m_title.isEmpty())
        invalidValues.insert(QStringLiteral("Comment title cannot be empty"));
}

bool comment::operator==(const comment &other) const
{
    if (this == &other)
        return true;
    return persistable::operator==(other) && m_title == other.m_title && m_text == other.m_text
           && m_textHtml == other.m_textHtml;
}

} // namespace model
