#pragma once

// What every test plug-in shares: a marker file that proves its library was
// loaded, and the plug-in operations, of which only the name and the GUID
// differ. By default it has no settings and no preview, and its export or
// import succeeds doing nothing. A test asks for more:
// - through the environment, read each time the host asks (so set before the
//   window is built): TVL_TEST_PLUGIN_SETTINGS and TVL_TEST_PLUGIN_PREVIEW
//   list, separated by commas, the names of the plug-ins that have settings
//   and a preview page ("<name> preview");
// - through dynamic properties of the plug-in object: "tvl_test_throw"
//   ("kz", "std" or "other") makes the settings dialog and the run throw;
//   "tvl_test_reload" makes the run ask the window for a reload;
//   "tvl_test_organize" makes it ask for the diagram's layout;
//   "tvl_test_output" names the file where the run writes the sorted lines
//   "entity <key>" and "enumeration <key>" of the project it receives;
//   "tvl_test_fail" makes the run fail with that message (empty for none)
//   before it writes anything.
// Every run first emits onMessage("<name> running", 1, 0), so that a test can
// look at the window while the plug-in runs.

#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "core/plugin/export_interface.h"
#include "core/plugin/import_interface.h"
#include "kzeron/support/kz_exception.h"

#include <QByteArray>
#include <QFile>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <stdexcept>
#include <type_traits>

// Creates the file named after the plug-in in the folder named by the
// environment variable TVL_TEST_PLUGIN_MARKER_DIR, if set. Called by a static
// initialiser, so the file appears as soon as the library is loaded.
inline bool createTestPluginMarker(const char *sName)
{
    const QByteArray sDir = qgetenv("TVL_TEST_PLUGIN_MARKER_DIR");
    if (!sDir.isEmpty()) {
        QFile marker(QString::fromLocal8Bit(sDir) + QLatin1Char('/') + QLatin1String(sName));
        marker.open(QIODevice::WriteOnly);
    }
    return true;
}

// True when the environment variable lists the plug-in's name.
inline bool isTestPluginListedIn(const char *sVariable, const QString &sName)
{
    return QString::fromLocal8Bit(qgetenv(sVariable)).split(QLatin1Char(',')).contains(sName);
}

// Throws what `sKind` names: "kz", "std" or "other"; nothing otherwise.
inline void throwAsTestPluginAsked(const QString &sKind)
{
    if (sKind == QLatin1String("kz"))
        throw kz::exception(1, QStringLiteral("thrown by the plug-in"));
    if (sKind == QLatin1String("std"))
        throw std::runtime_error("standard exception of the plug-in");
    if (sKind == QLatin1String("other"))
        throw 42;
}

// Writes the sorted lines "entity <key>" and "enumeration <key>" of the
// project to the file.
inline kz_bool writeTestPluginLines(model::project &project, const QString &sPath)
{
    QStringList lines;
    if (const model::list_of_entity_ptr entities = project.getListOfAllEntities())
        for (long index = 0; index < entities->count(); ++index)
            lines << QStringLiteral("entity ") + entities->getByPosition(index)->getKey();
    if (const model::list_of_enumeration_ptr enums = project.getListOfAllEnums())
        for (long index = 0; index < enums->count(); ++index)
            lines << QStringLiteral("enumeration ") + enums->getByPosition(index)->getKey();
    lines.sort();

    QFile output(sPath);
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return kz_bool(false, 0, QStringLiteral("Cannot write ") + sPath);
    output.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    return kz_bool(true);
}

template <class Interface>
class test_plugin_identity : public Interface
{
public:
    test_plugin_identity(const char *sName, const char *sGuid)
        : m_sName(QLatin1String(sName)), m_sGuid(QLatin1String(sGuid))
    {
    }

    QString getGuid() const override { return m_sGuid; }
    QString getName() const override { return m_sName; }
    QString getShortDesc() const override { return m_sName; }
    QString getDescription() const override { return m_sName; }
    QString getVersion() const override { return QStringLiteral("1.0"); }
    QString getCommandLineInfos() const override { return QString(); }
    QIcon getIcon() const override { return QIcon(); }
    QIcon getIconSettings() const override { return QIcon(); }
    bool hasSettings() const override
    {
        return isTestPluginListedIn("TVL_TEST_PLUGIN_SETTINGS", m_sName);
    }
    bool showSettings() override
    {
        throwAsTestPluginAsked(this->property("tvl_test_throw").toString());
        return false;
    }
    QSqlError saveSettings() override { return QSqlError(); }
    QSqlError loadSettings() override { return QSqlError(); }
    void clearSettings() override {}
    // One page at a time: the host owns it and destroys it with the window.
    QWidget *getPreviewWidget() override
    {
        if (!isTestPluginListedIn("TVL_TEST_PLUGIN_PREVIEW", m_sName))
            return nullptr;
        if (!m_pPreview) {
            m_pPreview = new QWidget();
            m_pPreview->setWindowTitle(m_sName + QStringLiteral(" preview"));
        }
        return m_pPreview;
    }
    void terminate() override
    {
        if constexpr (std::is_base_of_v<plugin::export_interface, Interface>)
            Interface::terminate();
    }

protected:
    // The run that the test asked for, on the project the host gives.
    kz_bool runAsAsked(model::project &project)
    {
        emit this->onMessage(m_sName + QStringLiteral(" running"), 1, 0);
        throwAsTestPluginAsked(this->property("tvl_test_throw").toString());
        if (this->property("tvl_test_reload").toBool())
            emit this->onReloadProject();
        if (this->property("tvl_test_organize").toBool())
            emit this->onOrganizeLayout();
        const QVariant fail = this->property("tvl_test_fail");
        if (fail.isValid())
            return kz_bool(false, 0, fail.toString());
        const QString sOutput = this->property("tvl_test_output").toString();
        return sOutput.isEmpty() ? kz_bool(true) : writeTestPluginLines(project, sOutput);
    }

private:
    QString m_sName;
    QString m_sGuid;
    QPointer<QWidget> m_pPreview;
};

template <class Interface>
class test_plugin;

template <>
class test_plugin<plugin::export_interface> : public test_plugin_identity<plugin::export_interface>
{
public:
    using test_plugin_identity::test_plugin_identity;

    kz_bool exportProject(model::project &project) override { return runAsAsked(project); }
};

template <>
class test_plugin<plugin::import_interface> : public test_plugin_identity<plugin::import_interface>
{
public:
    using test_plugin_identity::test_plugin_identity;

    kz_bool importProject(model::project &project) override { return runAsAsked(project); }
};
