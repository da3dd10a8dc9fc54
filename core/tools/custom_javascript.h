#pragma once

// The user-script engine of the export plug-ins. `initEngine` loads one
// trusted JavaScript file whose completion value is an object with a
// `customProcess` member; `executeScript` calls that member once per piece of
// text a plug-in writes, with 17 texts describing the step, and its returned
// string replaces the text. The script sees the globals "file", "dir", "api"
// and "helper" (this object, whose invokable methods follow).

#include "core/mapping/support/kz_bool.h"
#include "core/model/support/model_fwd.h"

#include <QHash>
#include <QJSValue>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class QJSEngine;

namespace plugin {
class base_interface;
}

namespace tools {

class custom_javascript : public QObject
{
    Q_OBJECT

public:
    custom_javascript();
    ~custom_javascript() override;

    // Loads the script file for the plug-in: a path that does not exist as
    // given is taken relative to the project file. The file runs only when
    // the trust service trusts its canonical path and the bytes read; a
    // failure leaves the engine empty.
    kz_bool initEngine(const QString &path, plugin::base_interface *plugin);
    // Calls `customProcess` once; any model pointer may be null. Map keys read:
    // "default_value", "plugin_name", "current_file", "action",
    // "output_location". A true result's message is the text to write.
    kz_bool executeScript(model::project *project, model::entity *entity, model::property *property,
                          model::enumeration *enumeration, const QHash<QString, QVariant> &params);
    // There is no script debugger: always false with a message saying so.
    kz_bool runDebugger();
    bool isDebugging() const;
    // Unloads the script, its globals and its property cache.
    void terminate();

    // Script-visible functions of the global "helper".
    Q_INVOKABLE void print(const QString &txt);
    Q_INVOKABLE QStringList getEntityDetails(const QString &id);
    Q_INVOKABLE QStringList getPropertyDetails(const QString &id);
    Q_INVOKABLE QStringList getEnumerationDetails(const QString &id);
    Q_INVOKABLE QString getEntityMetaData(const QString &id, const QString &sMetaDataKey);
    Q_INVOKABLE QString getPropertyMetaData(const QString &id, const QString &sMetaDataKey);
    Q_INVOKABLE QString getEnumerationMetaData(const QString &id, const QString &sMetaDataKey);
    Q_INVOKABLE QString getEnvironmentVariable(const QString &var);
    Q_INVOKABLE bool setEnvironmentVariable(const QString &key, const QString &val);
    Q_INVOKABLE QStringList getListOfAllEntities();
    Q_INVOKABLE QStringList getListOfAllEnums();
    Q_INVOKABLE QString getTvlGlobalSettingsJson();
    Q_INVOKABLE QString getTvlProjectSettingsJson();
    Q_INVOKABLE QString getTvlPluginSetingsJson();

protected Q_SLOTS:
    void doCloseDebugger(QObject *obj);

private:
    using property_cache
        = QHash<model::project *, std::shared_ptr<kz::KzCollection<long, std::shared_ptr<model::property>>>>;

    // What one load produced: the script's completion value (the `this` of
    // every call), the properties found per project, and the function that
    // calls `customProcess` and tells a thrown value from a returned one.
    struct script_object
    {
        QJSValue value;
        property_cache properties;
        QJSValue invoker;
    };

    // Fills the property cache for the current project, once per load.
    void initListOfPropertiesByProject();
    model::property_ptr findProperty(long id);

    std::unique_ptr<QJSEngine> m_pEngine;
    std::unique_ptr<script_object> m_pScript;
    QString m_sScriptText;
    QString m_sScriptPath;
    QStringList m_lstArgs;
    model::project *m_pProject = nullptr;
    plugin::base_interface *m_pPlugin = nullptr;
};

} // namespace tools
