#pragma once

// A temporary connection whose values the caller fills in: a copy of a
// project file or a live database read by an import.

#include "core/context/ctx_base.h"
#include "core/mapping/support/kz_singleton.h"

#include <QString>

namespace context {

class ctx_custom : public ctx_base, public kz::KzSingleton<ctx_custom>
{
    Q_OBJECT
    friend class kz::KzSingleton<ctx_custom>;

public:
    ~ctx_custom() override;

    // Empty texts and no port.
    void clear();
    // Applies every value again, whatever is current; the SQL trace is off.
    void load() override;

    QString m_sDriverName;
    QString m_sConnectOptions;
    QString m_sDatabaseName;
    QString m_sUserName;
    QString m_sPassword;
    QString m_sHostName;
    int m_iPort = -1;

private:
    ctx_custom();
};

} // namespace context
