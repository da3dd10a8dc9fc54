// The services classes generated from the built-in templates for the shop
// are valid C++ in the client and the server library: every per-entity
// source, its custom skeleton and the export and precompiled headers go
// through the system's compiler (syntax only) against small stand-ins of
// the mapping library's service module and of the entity classes.

#include "services_shop_fixture.h"

#include "core/model/entity.h"
#include "support/test_registry.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QtTest>

namespace {

// The names of the mapping library that the generated services use, with
// the smallest shapes that let them compile.
const char servicesStubKzeron[] = R"(#pragma once
#include <QtCore>
#include <QtSql>
#include <functional>
#include <memory>
#define KZ_DLL_EXPORT_HELPER
#define KZ_DLL_IMPORT_HELPER
#define KZ_REGISTER_HPP_EXPORT_DLL(...)
#define KZ_REGISTER_CPP_EXPORT_DLL(...)
#define KZ_REGISTER_HPP_IMPORT_DLL(...)
#define KZ_REGISTER_CPP_IMPORT_DLL(...)
#define KZ_REGISTER_COMPLEX_CLASS_NAME_HPP_EXPORT_DLL(...)
#define KZ_REGISTER_COMPLEX_CLASS_NAME_CPP_EXPORT_DLL(...)
#define KZ_REGISTER_COMPLEX_CLASS_NAME_HPP_IMPORT_DLL(...)
#define KZ_REGISTER_COMPLEX_CLASS_NAME_CPP_IMPORT_DLL(...)
#define KZ_DLL_EXPORT_TEMPLATE_HPP(...)
#define KZ_DLL_EXPORT_TEMPLATE_CPP(...)
#define KZ_REGISTER_FRIEND_CLASS(name) friend void kz::register_class<kz::KzClass<name>>(kz::KzClass<name> &);
#define qAssert(x) Q_ASSERT(x)
class kz_bool
{
public:
    kz_bool(bool flag = false) : m_flag(flag) {}
    kz_bool(bool flag, const QString &desc) : m_flag(flag), m_desc(desc) {}
    explicit operator bool() const { return m_flag; }
    QString getDesc() const { return m_desc; }
private:
    bool m_flag;
    QString m_desc;
};
class kz_query {};
namespace kz {
template <class K, class V> class KzCollection {};
class KzInvalidValueX { public: void insert(const QString &) {} };
template <class T> class KzClass
{
public:
    template <class M> void data(M, const char *) {}
    template <class R, class F> void fct_0(F, const char *) {}
};
template <class T> void register_class(T &t);
template <class T> KzInvalidValueX validate(T &) { return KzInvalidValueX(); }
namespace dao {
template <class... A> kz_bool exist(A &&...) { return kz_bool(); }
#define KZ_STUB_DAO(name) template <class... A> QSqlError name(A &&...) { return QSqlError(); }
#define KZ_STUB_TYPED_DAO(name) template <class T, class... A> QSqlError name(A &&...) { return QSqlError(); }
KZ_STUB_DAO(fetch_by_id) KZ_STUB_DAO(fetch_by_id_with_relation) KZ_STUB_DAO(fetch_all)
KZ_STUB_DAO(fetch_all_with_relation) KZ_STUB_DAO(fetch_by_query) KZ_STUB_DAO(fetch_by_query_with_relation)
KZ_STUB_DAO(insert) KZ_STUB_DAO(insert_with_relation) KZ_STUB_DAO(update_by_query)
KZ_STUB_DAO(update_by_query_with_relation) KZ_STUB_DAO(save) KZ_STUB_DAO(save_with_relation)
KZ_STUB_DAO(delete_by_id) KZ_STUB_DAO(destroy_by_id) KZ_STUB_DAO(call_query)
KZ_STUB_TYPED_DAO(delete_all) KZ_STUB_TYPED_DAO(delete_by_query) KZ_STUB_TYPED_DAO(destroy_all)
KZ_STUB_TYPED_DAO(destroy_by_query) KZ_STUB_TYPED_DAO(execute_query) KZ_STUB_TYPED_DAO(count)
} // namespace dao
} // namespace kz
)";

const char servicesStubServices[] = R"(#pragma once
#define KZ_SERVICE_JZ_PARAMETER_SERIALIZATION_HPP(name)
#define KZ_SERVICE_JZ_PARAMETER_SERIALIZATION_CPP(name)
namespace kz {
namespace service {
class JzParameter { public: virtual ~JzParameter() {} };
class JzService
{
public:
    virtual ~JzService() {}
    kz_bool getMessageReturn() const { return m_bMessageReturn; }
    void setMessageReturn(bool flag) { m_bMessageReturn = flag; }
    void setMessageReturn(long code, const QString &desc) { m_bMessageReturn = kz_bool(code != 0, desc); }
protected:
    kz_bool m_bMessageReturn;
};
template <class I, class O> class KzService : public JzService
{
public:
    explicit KzService(const char *) {}
    std::shared_ptr<I> getInputParameter() const { return m_pInputParameter; }
    std::shared_ptr<O> getOutputParameter() const { return m_pOutputParameter; }
    void setInputParameter(std::shared_ptr<I> p) { m_pInputParameter = p; }
    void setOutputParameter(std::shared_ptr<O> p) { m_pOutputParameter = p; }
    bool isValidWithOutput() const { return static_cast<bool>(m_pOutputParameter); }
protected:
    std::shared_ptr<I> m_pInputParameter;
    std::shared_ptr<O> m_pOutputParameter;
};
template <class T> void execute_client(T *, const char *) {}
class KzClientAsync : public QObject
{
public:
    void setService(std::shared_ptr<JzService>, const char *) {}
    std::shared_ptr<JzService> getService() const { return nullptr; }
    QString getServiceMethodName() const { return QString(); }
    void start() {}
};
typedef std::shared_ptr<KzClientAsync> KzClientAsync_ptr;
} // namespace service
} // namespace kz
)";

// The entity classes of the shop as the services see them.
const char *const servicesStubEntities[][2] = {
    {"shop_export.gen.h", "#pragma once\n"},
    {"sales_Order.gen.h", "#pragma once\nnamespace sales { class Order { public: Order() {} explicit Order(const "
                          "long &) {} long getid() const { return 0; } }; }\n"},
    {"Customer.gen.h", "#pragma once\nclass Customer { public: Customer() {} explicit Customer(const QString &) {} "
                       "virtual ~Customer() {} QString getcode() const { return QString(); } };\n"},
    {"VipCustomer.gen.h", "#pragma once\n#include \"Customer.gen.h\"\nclass VipCustomer : public Customer { public: "
                          "VipCustomer() {} explicit VipCustomer(const QString &) {} };\n"},
    {"ref_Country.gen.h", "#pragma once\nnamespace ref { class Country { public: Country() {} explicit "
                          "Country(const long &) {} long getid() const { return 0; } }; }\n"}};

bool servicesWrite(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class CppServicesGeneratedSyntaxTest : public QObject
{
    Q_OBJECT

private slots:
    void compiles_data();
    void compiles();
};

TVL_TEST_CLASS(CppServicesGeneratedSyntaxTest);

void CppServicesGeneratedSyntaxTest::compiles_data()
{
    QTest::addColumn<bool>("client");
    QTest::newRow("client library") << true;
    QTest::newRow("server library") << false;
}

void CppServicesGeneratedSyntaxTest::compiles()
{
    QFETCH(bool, client);

    services_test::shop_fixture shop;
    const QString kz = shop.kzeronDir();
    QVERIFY(servicesWrite(kz + "/Kzeron.h", servicesStubKzeron));
    QVERIFY(servicesWrite(kz + "/KzServices.h", servicesStubServices));
    QVERIFY(servicesWrite(kz + "/Kzeron_Impl.h", "#pragma once\n"));
    for (const auto &entity : servicesStubEntities)
        QVERIFY(servicesWrite(shop.entitiesDir() + "/include/" + entity[0], entity[1]));

    plugin::cpp_services_builder &builder = shop.builder();
    model::project &project = *shop.project();
    QVERIFY(QDir(shop.servicesDir()).mkpath(QStringLiteral("include")));
    QVERIFY(builder.build_ExportFile(project));
    QVERIFY(builder.build_PrecompiledHeader(project));
    QString unity;
    for (const QString key : {"sales::Order", "Customer", "VipCustomer", "ref::Country"}) {
        model::entity &entity = *shop.entity(key);
        const QString base = QString(key).replace(QStringLiteral("::"), QStringLiteral("_"));
        QVERIFY(servicesWrite(shop.servicesDir() + "/include/" + base + ".services.gen.h",
                              builder.buildHeader(project, entity).toUtf8()));
        QVERIFY(servicesWrite(shop.servicesDir() + "/src/" + base + ".services.gen.cpp",
                              builder.buildSource(project, entity).toUtf8()));
        QVERIFY(builder.build_AsyncFile(project, &entity));
        QVERIFY(builder.build_CustomFile(project, &entity));
        unity += "#include \"src/" + base + ".services.gen.cpp\"\n#include \"src/" + base
                 + ".services_async.gen.cpp\"\n#include \"custom/src/" + base + ".services.cpp\"\n";
    }
    QVERIFY(servicesWrite(shop.servicesDir() + "/unity.cpp", unity.toUtf8()));

    const QString qt = QLibraryInfo::path(QLibraryInfo::HeadersPath);
    QStringList arguments = {"-std=c++17", "-fsyntax-only", "-fPIC", "-D_BUILDING_SERVICES_SHOP", "-I" + kz,
                             "-I" + qt, "-I" + qt + "/QtCore", "-I" + qt + "/QtSql", "unity.cpp"};
    if (client)
        arguments.prepend(QStringLiteral("-D_SHOP_SERVICES_MODE_CLIENT"));
    QProcess compiler;
    compiler.setWorkingDirectory(shop.servicesDir());
    compiler.setProcessChannelMode(QProcess::MergedChannels);
    compiler.start(QStringLiteral(TVL_CXX_COMPILER), arguments);
    QVERIFY(compiler.waitForFinished(120000));
    QVERIFY2(compiler.exitCode() == 0, compiler.readAll().left(4000).constData());
}

#include "services_generated_syntax_test.moc"
