#pragma once

namespace context {

class ctx_base;

// Makes a context current for the scope's lifetime and makes the context that
// was current before it current again at its end (a full load of that one).
class ctx_scoped
{
public:
    // A null context switches nothing and restores nothing.
    explicit ctx_scoped(ctx_base *context);
    virtual ~ctx_scoped();

    ctx_scoped(const ctx_scoped &) = delete;
    ctx_scoped &operator=(const ctx_scoped &) = delete;

private:
    ctx_base *m_pPreviousContext = nullptr;
};

} // namespace context
