/*
 * Overwrites a caller's flag on construction and settles it on destruction; the flag must outlive
 * the object.
 */
#include "core/tools/scoped_in_event.h"

namespace tools {

// With -1 the old value is read here, before the body overwrites it.
scoped_in_event::scoped_in_event(bool &flag, bool value, int restore)
    : m_flag(flag), m_value(value), m_restore(restore == -1 ? (flag ? 1 : 0) : restore)
{
    m_flag = m_value;
}

scoped_in_event::~scoped_in_event()
{
    m_flag = (m_restore != 0);
}

} // namespace tools
