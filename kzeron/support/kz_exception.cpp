#include "kzeron/support/kz_exception.h"

namespace kz {

exception::exception(int code, const QString &description)
    : m_code(code), m_description(description), m_what(description.toUtf8())
{
}

exception::~exception() = default;

const char *exception::what() const noexcept
{
    return m_what.constData();
}

} // namespace kz
