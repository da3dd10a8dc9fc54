#pragma once

// What every test plug-in shares: a marker file that proves its library was
// loaded, and the plug-in operations, of which only the name and the GUID
// differ; its export or import does nothing.

#include "core/plugin/export_interface.h"
#include "core/plugin/import_interface.h"

#include <QByteArray>
#include <QFile>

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
    bool hasSettings() const override { return false; }
    bool showSettings() override { return false; }
    QSqlError saveSettings() override { return QSqlError(); }
    QSqlError loadSettings() override { return QSqlError(); }
    void clearSettings() override {}
    QWidget *getPreviewWidget() override { return nullptr; }
    void terminate() override
    {
        if constexpr (std::is_base_of_v<plugin::export_interface, Interface>)
            Interface::terminate();
    }

private:
    QString m_sName;
    QString m_sGuid;
};

template <class Interface>
class test_plugin;

template <>
class test_plugin<plugin::export_interface> : public test_plugin_identity<plugin::export_interface>
{
public:
    using test_plugin_identity::test_plugin_identity;

    kz_bool exportProject(model::project &) override { return kz_bool(true); }
};

template <>
class test_plugin<plugin::import_interface> : public test_plugin_identity<plugin::import_interface>
{
public:
    using test_plugin_identity::test_plugin_identity;

    kz_bool importProject(model::project &) override { return kz_bool(true); }
};
