#pragma once

// The mapping library's service module as the code that the C++ exports
// write sees it: the parameter and service classes that generated services
// derive from, the client calls and the asynchronous helper, and what the
// sample server application uses (connection settings, the server's thread
// pool with its signals, the server, a transaction). Declarations only, with
// the smallest bodies that let templates instantiate: generated sources are
// checked by the compiler, not linked. Included after <Kzeron.h>.

#include <Kzeron.h>

#include "kzeron/dao/kz_dao_call_query.h"
#include "kzeron/database/kz_sql_database.h"

#include <QtCore>
#include <QtSql>

#include <memory>

typedef kz::KzSqlQuery kz_query;

#define qAssert(x) Q_ASSERT(x)

// In a parameter class's body and in its source: its archive forms.
#define KZ_SERVICE_JZ_PARAMETER_SERIALIZATION_HPP(Class)                                        \
    template <class Archive>                                                                   \
    void serialize(Archive &ar, const unsigned int version);
#define KZ_SERVICE_JZ_PARAMETER_SERIALIZATION_CPP(Class)

namespace kz {
namespace service {

class JzParameter
{
public:
    virtual ~JzParameter();
};
typedef std::shared_ptr<JzParameter> JzParameter_ptr;

class JzService
{
public:
    virtual ~JzService();
    kz_bool getMessageReturn() const;
    QString getServiceMethodName() const;
    void setMessageReturn(bool flag);
    void setMessageReturn(long code, const QString &text);

protected:
    kz_bool m_bMessageReturn;
};
typedef std::shared_ptr<JzService> JzService_ptr;

// A service taking INPUT and answering OUTPUT, under its full class name.
template <class INPUT, class OUTPUT>
class KzService : public JzService
{
public:
    typedef std::shared_ptr<INPUT> type_input_ptr;
    typedef std::shared_ptr<OUTPUT> type_output_ptr;

    explicit KzService(const QString &serviceName);
    type_input_ptr getInputParameter() const;
    type_output_ptr getOutputParameter() const;
    void setInputParameter(type_input_ptr input);
    void setOutputParameter(type_output_ptr output);
    bool isValidWithOutput() const;

protected:
    type_input_ptr m_pInputParameter;
    type_output_ptr m_pOutputParameter;
};

// Sends the service's input to the server and waits for its output.
template <class SERVICE>
void execute_client(SERVICE *service, const QString &method);

// Runs one service call in a thread of its own; "finished()" when done.
class KzClientAsync : public QThread
{
    Q_OBJECT

public:
    JzService_ptr getService() const;
    QString getServiceMethodName() const;
    void setService(JzService_ptr service, const QString &method);
};
typedef std::shared_ptr<KzClientAsync> KzClientAsync_ptr;

class KzServer : public QObject
{
    Q_OBJECT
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

// Validates an object or a collection held by value, as a service's server
// half does with its input.
template <class T>
KzInvalidValueX validate(T &object);

} // namespace kz

// The members of service parameters that the mapping layer's members do not
// convert: compared through their column value, converted to and from column
// values and JSON, and archived.
#define KZ_SERVICES_STUB_MEMBER(Type)                                                           \
    namespace kz::trait {                                                                      \
    template <>                                                                                \
    struct member_compares_by_variant<Type>                                                    \
    {                                                                                          \
        static constexpr bool value = true;                                                    \
    };                                                                                         \
    }                                                                                          \
    namespace kz::cvt::detail {                                                                \
    template <>                                                                                \
    struct KzConvert_ToVariant<Type>                                                           \
    {                                                                                          \
        static QVariant toVariant(const Type &, const QString &, int, context::ctx_type);      \
    };                                                                                         \
    template <>                                                                                \
    struct KzConvert_FromVariant<Type>                                                         \
    {                                                                                          \
        static KzBool fromVariant(const QVariant &, Type &, const QString &, int, context::ctx_type); \
    };                                                                                         \
    template <>                                                                                \
    struct KzConvert_ToJson<Type>                                                              \
    {                                                                                          \
        static QJsonValue toJson(const Type &, const QString &);                               \
    };                                                                                         \
    template <>                                                                                \
    struct KzConvert_FromJson<Type>                                                            \
    {                                                                                          \
        static KzBool fromJson(const QJsonValue &, Type &, const QString &);                   \
    };                                                                                         \
    }                                                                                          \
    namespace boost::serialization {                                                           \
    template <class Archive>                                                                   \
    void serialize(Archive &, Type &, const unsigned int);                                     \
    }

KZ_SERVICES_STUB_MEMBER(kz::KzSqlQuery)
KZ_SERVICES_STUB_MEMBER(kz::KzInvalidValueX)
KZ_SERVICES_STUB_MEMBER(QSqlError)

KZ_REGISTER_COMPLEX_CLASS_NAME_HPP_IMPORT_DLL(kz::service::JzParameter, kz::trait::no_base_class_defined, 0,
                                              kz_service_JzParameter)
KZ_REGISTER_COMPLEX_CLASS_NAME_HPP_IMPORT_DLL(kz::service::JzService, kz::trait::no_base_class_defined, 0,
                                              kz_service_JzService)
