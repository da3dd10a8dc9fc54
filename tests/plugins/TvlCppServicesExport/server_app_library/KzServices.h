#pragma once

// What the sample server application sees of the mapping library's service
// module: the connection settings, the server's thread pool with its
// signals, the server and a transaction. Declarations only: the server's
// sources are checked by the compiler, not linked.

#include <QtCore>

#include "kzeron/kz_sql_database.h"

#include <memory>

namespace kz {
namespace service {

class KzServer : public QObject
{
};

class KzTransaction
{
public:
    QString getInfos() const;
};
typedef std::shared_ptr<KzTransaction> KzTransaction_ptr;

class KzConnect
{
public:
    enum serialization_type {
        serialization_binary,
        serialization_xml,
        serialization_text,
        serialization_portable_binary,
        serialization_wide_binary,
        serialization_wide_xml,
        serialization_wide_text,
        serialization_polymorphic_binary,
        serialization_polymorphic_xml,
        serialization_polymorphic_text,
        serialization_qt,
        serialization_json
    };

    static KzConnect *getSingleton();

    void setPort(int port);
    int getThreadCount() const;
    void setThreadCount(int count);
    serialization_type getSerializationType() const;
    void setSerializationType(serialization_type type);
    void setCompressData(bool compress);
    void setEncryptData(bool encrypt);
};

class KzThreadPool : public QThread
{
    Q_OBJECT

Q_SIGNALS:
    void error(const QString &text, kz::service::KzTransaction_ptr transaction);
    void serverIsRunning(bool running, kz::service::KzServer *server);
    void transactionFinished(kz::service::KzTransaction_ptr transaction);
};
typedef std::shared_ptr<KzThreadPool> KzThreadPool_ptr;

} // namespace service
} // namespace kz
