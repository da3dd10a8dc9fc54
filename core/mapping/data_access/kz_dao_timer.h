#pragma once

#include "kzeron/dao/jz_dao_helper.h"

namespace kz::dao::detail {

// Runs one of the helper's timers for its own lifetime, so that the timer is
// stopped on every way out of the step it measures, also by an exception.
class KzDao_TimerScope
{
public:
    KzDao_TimerScope(JzDao_Helper &helper, JzDao_Helper::timer_type kind)
        : m_helper(helper), m_kind(kind)
    {
        m_helper.timerStart(m_kind);
    }
    ~KzDao_TimerScope() { m_helper.timerElapsed(m_kind); }

    KzDao_TimerScope(const KzDao_TimerScope &) = delete;
    KzDao_TimerScope &operator=(const KzDao_TimerScope &) = delete;

private:
    JzDao_Helper &m_helper;
    JzDao_Helper::timer_type m_kind;
};

} // namespace kz::dao::detail
