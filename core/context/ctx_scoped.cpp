/*
 * Remembers the current context before loading another and loads it again on destruction, so it
 * must outlive the scope.
 */
#include "core/context/ctx_scoped.h"

#include "core/context/ctx_base.h"

namespace context {

ctx_scoped::ctx_scoped(ctx_base *context)
{
    if (!context)
        return;
    m_pPreviousContext = ctx_base::getCurrentContext();
    context->load();
}

ctx_scoped::~ctx_scoped()
{
    if (m_pPreviousContext)
        m_pPreviousContext->load();
}

} // namespace context
