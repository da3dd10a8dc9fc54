// The signals of the plug-in interfaces: an import plug-in passes on what its
// generic importer reports, and a host connects every plug-in signal by its
// signature text.

#include "core/model/support/model_fwd.h"
#include "core/plugin/accepted_guids.h"
#include "core/plugin/generic_importer.h"
#include "core/plugin/import_interface.h"
#include "core/plugin/plugin_meta_types.h"
#include "core/plugin/plugin_signal_emitter.h"
#include "core/plugin/test_plugins/test_plugin.h"
#include "support/test_registry.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// Passes a fixed name and identifier to the test_plugin constructor, so a test can create the
// plug-in as a local variable without loading a library. Each test that uses it gets a fresh
// importer and fresh connections, and both go when the variable leaves its scope.
class SignalTestImportPlugin : public test_plugin<plugin::import_interface>
{
public:
    SignalTestImportPlugin() : test_plugin("TvlSignalTestImport", plugin::guid::spare_2) {}
};

// The 21 plug-in signals in declaration order.
const QList<QByteArray> &pluginSignalSignatures()
{
    // The texts are in the normalised form that Qt's meta-object reports: no blanks, and QString
    // in place of const QString &. They are compared as text and by position, so a signal added to
    // the interfaces needs its entry here at the same place and in the same spelling. The list is
    // built at the first call and lives until the program ends, which is why a reference can be
    // returned.
    static const QList<QByteArray> lstSignatures = {
        "onMessage(QString,int,int)",
        "onLoading(int,int)",
        "onInsertEntity(model::entity_ptr)",
        "onUpdateEntity(model::entity_ptr)",
        "onDeleteEntity(model::entity_ptr)",
        "onSelectEntity(model::entity_ptr)",
        "onDeleteListOfEntitiesByNamespace(QString,bool)",
        "onInsertProperty(model::property_ptr)",
        "onUpdateProperty(model::property_ptr)",
        "onDeleteProperty(model::property_ptr)",
        "onSelectProperty(model::property_ptr)",
        "onInsertEnumeration(model::enumeration_ptr)",
        "onUpdateEnumeration(model::enumeration_ptr)",
        "onDeleteEnumeration(model::enumeration_ptr)",
        "onSelectEnumeration(model::enumeration_ptr)",
        "onInsertComment(model::comment_ptr)",
        "onUpdateComment(model::comment_ptr)",
        "onDeleteComment(model::comment_ptr)",
        "onSelectComment(model::comment_ptr)",
        "onReloadProject()",
        "onOrganizeLayout()"};
    return lstSignatures;
}

} // namespace

// Stands in for the main window: the members a host connects the plug-in
// signals to, each recording its name when reached.
class PluginHostStub : public QObject
{
    Q_OBJECT

public:
    PluginHostStub()
    {
        // A signal's body is generated by moc and cannot record anything itself, so each comment
        // signal gets a lambda that writes its name. When a plug-in signal is connected to one of
        // these signals, the emission passes through it into the lambda.
        connect(this, &PluginHostStub::onInsertComment, this, [this] { m_lstCalls << "onInsertComment"; });
        connect(this, &PluginHostStub::onUpdateComment, this, [this] { m_lstCalls << "onUpdateComment"; });
        connect(this, &PluginHostStub::onDeleteComment, this, [this] { m_lstCalls << "onDeleteComment"; });
        connect(this, &PluginHostStub::onSelectComment, this, [this] { m_lstCalls << "onSelectComment"; });
    }

    // Holds the names in call order and keeps repeats, so a signal delivered twice shows as two
    // entries.
    QStringList m_lstCalls;

signals:
    // These four are signals, not slots, because the comment rows of the connection test join
    // signal to signal. The name and argument type must match the plug-in's signal, since the same
    // text is used to look up both ends.
    void onInsertComment(model::comment_ptr pComment);
    void onUpdateComment(model::comment_ptr pComment);
    void onDeleteComment(model::comment_ptr pComment);
    void onSelectComment(model::comment_ptr pComment);

public slots:
    // String-based connections find a member by name and argument types in the meta-object. The
    // functions therefore have to stay in a slots section, and their argument types must stay
    // spelled with the model:: prefix as in the signatures.
    void doStatusBarMessage(const QString &, int, int) { m_lstCalls << "doStatusBarMessage"; }
    void doProgressBar(int, int) { m_lstCalls << "doProgressBar"; }
    void doInsertEntity(model::entity_ptr) { m_lstCalls << "doInsertEntity"; }
    void doUpdateEntity(model::entity_ptr) { m_lstCalls << "doUpdateEntity"; }
    void doDeleteEntity(model::entity_ptr) { m_lstCalls << "doDeleteEntity"; }
    void doSelectEntity(model::entity_ptr) { m_lstCalls << "doSelectEntity"; }
    void doDeleteListOfEntitiesByNamespace(const QString &, bool)
    {
        m_lstCalls << "doDeleteListOfEntitiesByNamespace";
    }
    void doInsertProperty(model::property_ptr) { m_lstCalls << "doInsertProperty"; }
    void doUpdateProperty(model::property_ptr) { m_lstCalls << "doUpdateProperty"; }
    void doDeleteProperty(model::property_ptr) { m_lstCalls << "doDeleteProperty"; }
    void doSelectProperty(model::property_ptr) { m_lstCalls << "doSelectProperty"; }
    void doInsertEnumeration(model::enumeration_ptr) { m_lstCalls << "doInsertEnumeration"; }
    void doUpdateEnumeration(model::enumeration_ptr) { m_lstCalls << "doUpdateEnumeration"; }
    void doDeleteEnumeration(model::enumeration_ptr) { m_lstCalls << "doDeleteEnumeration"; }
    void doSelectEnumeration(model::enumeration_ptr) { m_lstCalls << "doSelectEnumeration"; }
    // The name is not the signal's with "on" changed to "do": onReloadProject() leads here, and
    // onOrganizeLayout() to the next slot. That is why the data table gives signal and slot
    // separately.
    void doReloadProjectFromPlugin() { m_lstCalls << "doReloadProjectFromPlugin"; }
    void doOrganizeLayoutFromPlugin() { m_lstCalls << "doOrganizeLayoutFromPlugin"; }
};

// Qt Test runs initTestCase() first and then the other private slots in declaration order. A slot
// ending in _data is not a test of its own: it fills the table for the test of the same name,
// which then runs once per row.
class PluginInterfaceTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void signalsInDeclarationOrder();
    void importerSignalReachesPluginOnce_data();
    void importerSignalReachesPluginOnce();
    void importerSignalsAreThePluginsButReloadAndLayout();
    void importerLivesAsLongAsThePlugin();
    void signalConnectsBySignatureText_data();
    void signalConnectsBySignatureText();
    void metaTypesRegisteredUnderHostNames_data();
    void metaTypesRegisteredUnderHostNames();
};

TVL_TEST_CLASS(PluginInterfaceTest);

void PluginInterfaceTest::initTestCase()
{
    // QMetaType::fromName() finds a custom type only after its name has been registered, so this
    // has to happen before metaTypesRegisteredUnderHostNames() runs.
    plugin::registerMetaTypes();
}

void PluginInterfaceTest::signalsInDeclarationOrder()
{
    // The static meta-objects are enough here, so no plug-in is created. The three interfaces are
    // held to one list, and an interface that reports an added, missing or moved signal fails its
    // own comparison.
    QCOMPARE(plugin_test::signalSignatures(plugin::base_interface::staticMetaObject),
             pluginSignalSignatures());
    QCOMPARE(plugin_test::signalSignatures(plugin::export_interface::staticMetaObject),
             pluginSignalSignatures());
    QCOMPARE(plugin_test::signalSignatures(plugin::import_interface::staticMetaObject),
             pluginSignalSignatures());
}

// The rows come from the importer's meta-object and not from a written list, so a signal added to
// the importer is tested without a change here.
void PluginInterfaceTest::importerSignalReachesPluginOnce_data()
{
    QTest::addColumn<QByteArray>("signature");

    // Every signal of the importer, whatever it is.
    for (const QByteArray &sSignature :
         plugin_test::signalSignatures(plugin::generic_importer::staticMetaObject))
        QTest::newRow(sSignature.constData()) << sSignature;
}

// Watches each plug-in signal, emits one importer signal and collects the names of what came out.
// For onInsertEntity the result must be exactly {onInsertEntity}: an empty list means it was not
// passed on, two entries mean it was connected twice, and another name means it was wired to the
// wrong signal.
void PluginInterfaceTest::importerSignalReachesPluginOnce()
{
    QFETCH(QByteArray, signature);
    SignalTestImportPlugin importPlugin;
    std::vector<std::unique_ptr<QSignalSpy>> lstSpies;
    // The leading "2" is the mark that the SIGNAL() macro puts before a signature, and QSignalSpy
    // expects it. A spy cannot be copied, so the vector holds pointers. Spies are added in the
    // order of pluginSignalSignatures(), so index i means the same signal in both lists.
    for (const QByteArray &sSignal : pluginSignalSignatures())
        lstSpies.push_back(std::make_unique<QSignalSpy>(&importPlugin, ("2" + sSignal).constData()));

    // Checking the result keeps a failed emission apart from a signal that was emitted but not
    // passed on. No event loop runs before the spies are read, so the importer's signals must
    // reach the plug-in directly, not through a queued connection.
    QVERIFY(plugin_test::emitWithDefaultArguments(importPlugin.getGenericImporter().get(),
                                                  signature.constData()));

    // By name: the importer may spell the argument types differently.
    QList<QByteArray> lstReached;
    for (size_t i = 0; i < lstSpies.size(); ++i) {
        // Adds the name once per recorded emission, so the comparison below sees how often a
        // signal came as well as which one.
        for (int iCount = 0; iCount < lstSpies[i]->count(); ++iCount)
            lstReached.append(pluginSignalSignatures().at(static_cast<int>(i)).split('(').first());
    }
    QCOMPARE(lstReached, QList<QByteArray>{signature.split('(').first()});
}

void PluginInterfaceTest::importerSignalsAreThePluginsButReloadAndLayout()
{
    // Cuts each signature at the first bracket, so "onMessage(QString,int,int)" becomes
    // "onMessage". Order is kept, so the comparison below checks the sequence too.
    const auto names = [](const QList<QByteArray> &lstSignatures) {
        QList<QByteArray> lstNames;
        for (const QByteArray &sSignature : lstSignatures)
            lstNames.append(sSignature.split('(').first());
        return lstNames;
    };
    // Of the 21 plug-in signals 19 remain after the two removals, and the importer must declare
    // exactly these in the same order. A signal added to the plug-in interfaces alone makes this
    // test fail until the importer has it as well.
    QList<QByteArray> lstExpected = names(pluginSignalSignatures());
    lstExpected.removeAll("onReloadProject");
    lstExpected.removeAll("onOrganizeLayout");

    QCOMPARE(names(plugin_test::signalSignatures(plugin::generic_importer::staticMetaObject)),
             lstExpected);
}

void PluginInterfaceTest::importerLivesAsLongAsThePlugin()
{
    // A weak pointer watches the importer without keeping it alive. After the inner block it must
    // be expired, which fails if anything besides the plug-in still owns the importer, for example
    // a connection that captured a shared pointer to it.
    std::weak_ptr<plugin::generic_importer> pWeakImporter;
    {
        SignalTestImportPlugin importPlugin;
        QVERIFY(importPlugin.getGenericImporter());
        // Two calls must give the same object. If each call made a new importer, signals emitted
        // on one would not come from the object another caller had connected to.
        QCOMPARE(importPlugin.getGenericImporter(), importPlugin.getGenericImporter());
        pWeakImporter = importPlugin.getGenericImporter();
    }
    QVERIFY(pWeakImporter.expired());
}

void PluginInterfaceTest::signalConnectsBySignatureText_data()
{
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<QByteArray>("member");
    QTest::addColumn<QString>("reached");

    // The "1" is the mark that SLOT() puts before a signature, as "2" is for SIGNAL(). The
    // expected name is the part before the bracket: "doProgressBar(int, int)" gives
    // "doProgressBar".
    const auto slot = [](const char *sSignal, const char *sSlot) {
        QTest::newRow(sSignal) << QByteArray(sSignal) << QByteArray("1") + sSlot
                               << QString::fromLatin1(sSlot).section(QLatin1Char('('), 0, 0);
    };
    // Here the receiving member is a host signal with the same signature as the plug-in's, hence
    // the "2". The name recorded is the signal's own, written by the lambda from the host's
    // constructor.
    const auto relay = [](const char *sSignal) {
        QTest::newRow(sSignal) << QByteArray(sSignal) << QByteArray("2") + sSignal
                               << QString::fromLatin1(sSignal).section(QLatin1Char('('), 0, 0);
    };
    // The text is written with const, reference and blanks on purpose, unlike the list in
    // pluginSignalSignatures(). QObject::connect() normalises both signatures before the lookup,
    // so the two spellings name the same signal.
    slot("onMessage(const QString &, int, int)", "doStatusBarMessage(const QString &, int, int)");
    slot("onInsertEntity(model::entity_ptr)", "doInsertEntity(model::entity_ptr)");
    slot("onUpdateEntity(model::entity_ptr)", "doUpdateEntity(model::entity_ptr)");
    slot("onDeleteEntity(model::entity_ptr)", "doDeleteEntity(model::entity_ptr)");
    slot("onSelectEntity(model::entity_ptr)", "doSelectEntity(model::entity_ptr)");
    slot("onDeleteListOfEntitiesByNamespace(const QString &, bool)",
         "doDeleteListOfEntitiesByNamespace(const QString &, bool)");
    slot("onInsertProperty(model::property_ptr)", "doInsertProperty(model::property_ptr)");
    slot("onUpdateProperty(model::property_ptr)", "doUpdateProperty(model::property_ptr)");
    slot("onDeleteProperty(model::property_ptr)", "doDeleteProperty(model::property_ptr)");
    slot("onSelectProperty(model::property_ptr)", "doSelectProperty(model::property_ptr)");
    slot("onInsertEnumeration(model::enumeration_ptr)", "doInsertEnumeration(model::enumeration_ptr)");
    slot("onUpdateEnumeration(model::enumeration_ptr)", "doUpdateEnumeration(model::enumeration_ptr)");
    slot("onDeleteEnumeration(model::enumeration_ptr)", "doDeleteEnumeration(model::enumeration_ptr)");
    slot("onSelectEnumeration(model::enumeration_ptr)", "doSelectEnumeration(model::enumeration_ptr)");
    relay("onInsertComment(model::comment_ptr)");
    relay("onUpdateComment(model::comment_ptr)");
    relay("onDeleteComment(model::comment_ptr)");
    relay("onSelectComment(model::comment_ptr)");
    slot("onReloadProject()", "doReloadProjectFromPlugin()");
    slot("onOrganizeLayout()", "doOrganizeLayoutFromPlugin()");
    slot("onLoading(int, int)", "doProgressBar(int, int)");
}

// Plug-in and host are new for each row, so m_lstCalls starts empty and must end with exactly the
// one expected name.
void PluginInterfaceTest::signalConnectsBySignatureText()
{
    QFETCH(QByteArray, signal);
    QFETCH(QByteArray, member);
    QFETCH(QString, reached);
    SignalTestImportPlugin importPlugin;
    PluginHostStub host;

    // A string-based connect is checked only at run time: an unknown signal or member, or
    // arguments that do not fit, gives a connection that tests as false. Without this check the
    // mistake would show only as a missing call further down.
    QVERIFY(QObject::connect(&importPlugin, ("2" + signal).constData(), &host, member.constData()));
    // The text goes in here with its blanks and const, while importerSignalReachesPluginOnce()
    // passes the normalised form, so the helper has to cope with both.
    QVERIFY(plugin_test::emitWithDefaultArguments(&importPlugin, signal.constData()));

    QCOMPARE(host.m_lstCalls, QStringList{reached});
}

void PluginInterfaceTest::metaTypesRegisteredUnderHostNames_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QMetaType>("type");

    // Each row pairs a name as text with the type taken from C++, so a name registered for the
    // wrong type is found too. model::project_ptr appears in none of the listed signals but is
    // held to the same rule.
    QTest::newRow("project") << QByteArray("model::project_ptr") << QMetaType::fromType<model::project_ptr>();
    QTest::newRow("entity") << QByteArray("model::entity_ptr") << QMetaType::fromType<model::entity_ptr>();
    QTest::newRow("property") << QByteArray("model::property_ptr")
                              << QMetaType::fromType<model::property_ptr>();
    QTest::newRow("enumeration") << QByteArray("model::enumeration_ptr")
                                 << QMetaType::fromType<model::enumeration_ptr>();
    QTest::newRow("comment") << QByteArray("model::comment_ptr") << QMetaType::fromType<model::comment_ptr>();
}

void PluginInterfaceTest::metaTypesRegisteredUnderHostNames()
{
    QFETCH(QByteArray, name);
    QFETCH(QMetaType, type);

    // For an unregistered name fromName() returns an invalid type, which does not equal the valid
    // one in the row.
    QCOMPARE(QMetaType::fromName(name), type);
}

#include "plugin_interface_test.moc"
