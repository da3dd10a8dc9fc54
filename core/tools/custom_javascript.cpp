/*
 * Loads a user script into a fresh QJSEngine and calls its entry point with texts taken from the
 * model. initEngine has to succeed before executeScript can do anything; a new load or terminate
 * drops the engine, the script and the argument list together. Failures come back as a false
 * kz_bool with a readable message, not as exceptions. m_pProject is set just for the duration of a
 * call, which is what lets the functions of the "helper" global find the project the script is
 * working on.
 */
#include "core/tools/custom_javascript.h"

#include "core/context/ctx_project.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/tools/js_qdir_wrapper.h"
#include "core/tools/js_qfile_wrapper.h"
#include "core/tools/trust_service.h"
#include "kzeron/support/kz_rest_api.h"

#include <QFile>
#include <QJSEngine>

namespace tools {

namespace {

// Length of the array the script receives, positions 0 to 16. It has to grow with the assignments
// in executeScript, since m_lstArgs is indexed without a check.
const int scriptArgumentCount = 17;

// Calls the entry point and reports whether it threw: the engine's own call
// hands back a thrown value as if it had been returned, so that a thrown
// text would pass for the text to write.
const char *const scriptInvokerSource =
    "(function (entry, self, args) {\n"
    "    try { return { thrown: false, value: entry.call(self, args) }; }\n"
    "    catch (error) { return { thrown: true, value: error }; }\n"
    "})";

kz_bool scriptFailure(const QString &message)
{
    return kz_bool(false, 0, message);
}

// A key missing from the map gives an empty text, so the script still finds something at that
// position.
QString scriptParam(const QHash<QString, QVariant> &params, const QString &key)
{
    return params.value(key).toString();
}

} // namespace

// Constructor and destructor are defined here because the header only forward declares QJSEngine,
// and the unique_ptr holding it needs the complete type.
custom_javascript::custom_javascript() = default;

custom_javascript::~custom_javascript()
{
    terminate();
}

// The bytes read are the bytes trusted and the bytes evaluated: nothing of
// the file runs before the trust service allowed exactly them.
kz_bool custom_javascript::initEngine(const QString &path, plugin::base_interface *plugin)
{
    // A load starts from nothing: a failure further down leaves no earlier script behind that
    // could still be called.
    terminate();
    m_pPlugin = plugin;
    const QString resolved = context::ctx_project::getPathFromProjectFile(path);
    // Messages show the path as given and, when it differs, the resolved one in parentheses.
    QString display = path;
    if (resolved != path)
        display += QStringLiteral(" (") + resolved + QStringLiteral(")");

    QFile file(resolved);
    if (!file.open(QIODevice::ReadOnly))
        return scriptFailure(QStringLiteral("Cannot read script file '") + display + QStringLiteral("'"));
    const QByteArray content = file.readAll();
    file.close();
    QString untrusted;
    if (!trust_service::instance().checkTrusted(trust_service::kind::script, resolved, content, untrusted))
        return scriptFailure(untrusted);
    m_sScriptText = QString::fromUtf8(content);

    m_pEngine = std::make_unique<QJSEngine>();
    m_pEngine->installExtensions(QJSEngine::ConsoleExtension);
    // Objects without parent wrapped by the engine belong to it; the engine
    // object itself stays ours.
    QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
    // The globals are in place before the file is evaluated, so its top-level code can use them
    // too.
    QJSValue global = m_pEngine->globalObject();
    global.setProperty(QStringLiteral("file"), m_pEngine->newQObject(new js_qfile_wrapper()));
    global.setProperty(QStringLiteral("dir"), m_pEngine->newQObject(new js_qdir_wrapper()));
    global.setProperty(QStringLiteral("api"), m_pEngine->newQObject(new kz::KzRestApi()));
    global.setProperty(QStringLiteral("helper"), m_pEngine->newQObject(this));

    m_pScript = std::make_unique<script_object>();
    m_pScript->value = m_pEngine->evaluate(m_sScriptText, resolved, 1);
    const QJSValue entryPoint = m_pScript->value.property(QStringLiteral("customProcess"));
    if (m_pScript->value.isError()) {
        // The message is put together before terminate(), which destroys the value it reads from.
        const QString message = QStringLiteral("Script parsing error '") + display + QStringLiteral("' at line '")
                                + m_pScript->value.property(QStringLiteral("lineNumber")).toString()
                                + QStringLiteral("' :\n") + m_pScript->value.toString();
        terminate();
        return scriptFailure(message);
    }
    // Also reached when the completion value is not an object, as reading a property of it then
    // gives undefined. A member that exists but cannot be called passes here and fails in the
    // invoker's try block, as a thrown TypeError.
    if (entryPoint.isUndefined()) {
        terminate();
        return scriptFailure(QStringLiteral("Cannot find custom script entry point '") + display
                             + QStringLiteral("' :\na function named 'customProcess' must exist in the script"));
    }
    m_pScript->invoker = m_pEngine->evaluate(QString::fromLatin1(scriptInvokerSource));
    m_sScriptPath = resolved;
    return kz_bool(true);
}

kz_bool custom_javascript::executeScript(model::project *project, model::entity *entity, model::property *property,
                                         model::enumeration *enumeration, const QHash<QString, QVariant> &params)
{
    if (!m_pEngine)
        return scriptFailure(QStringLiteral("Unable to execute custom script : there is no script engine"));
    const QJSValue entryPoint =
        m_pScript ? m_pScript->value.property(QStringLiteral("customProcess")) : QJSValue();
    if (entryPoint.isUndefined())
        return scriptFailure(QStringLiteral("Cannot find custom script entry point : a function named "
                                            "'customProcess' must exist in the script"));

    // The list is filled with empty texts once per load and then overwritten in place on each
    // call.
    if (m_lstArgs.isEmpty())
        for (int i = 0; i < scriptArgumentCount; ++i)
            m_lstArgs.append(QString());
    m_lstArgs[0] = scriptParam(params, QStringLiteral("default_value"));
    m_lstArgs[1] = project ? project->getName() : QString();
    m_lstArgs[2] = project ? project->getKey() : QString();
    m_lstArgs[3] = scriptParam(params, QStringLiteral("plugin_name"));
    m_lstArgs[4] = scriptParam(params, QStringLiteral("current_file"));
    m_lstArgs[5] = scriptParam(params, QStringLiteral("action"));
    m_lstArgs[6] = entity ? entity->getKey() : QString();
    // The table name wins over the entity name: an entity "Customer" with table "t_customer" gives
    // "t_customer", and without a table name "Customer". Position 10 does the same with column and
    // property name.
    m_lstArgs[7] = entity ? (entity->getTableName().isEmpty() ? entity->getName() : entity->getTableName())
                          : QString();
    m_lstArgs[8] = property ? property->getName() : QString();
    m_lstArgs[9] = property ? property->getTypeDesc(false, false, QString()) : QString();
    m_lstArgs[10] = property ? (property->getColumnName().isEmpty() ? property->getName()
                                                                    : property->getColumnName())
                             : QString();
    // Three outcomes: "1" or "0" for a property, an empty text when the step has none.
    m_lstArgs[11] = property ? QString(property->isPrimaryKey() ? QStringLiteral("1") : QStringLiteral("0"))
                             : QString();
    m_lstArgs[12] = enumeration ? enumeration->getKey() : QString();
    m_lstArgs[13] = entity ? QString::number(entity->getId()) : QString();
    m_lstArgs[14] = property ? QString::number(property->getId()) : QString();
    m_lstArgs[15] = enumeration ? QString::number(enumeration->getId()) : QString();
    m_lstArgs[16] = scriptParam(params, QStringLiteral("output_location"));

    m_pProject = project;
    QJSValue arguments = m_pEngine->newArray(uint(m_lstArgs.size()));
    for (int i = 0; i < m_lstArgs.size(); ++i)
        arguments.setProperty(quint32(i), m_lstArgs.at(i));
    // The script function gets one parameter, the array, and not 17 separate ones. Its `this` is
    // the completion value of the script.
    const QJSValue outcome = m_pScript->invoker.call({entryPoint, m_pScript->value, arguments});
    m_pProject = nullptr;

    const QJSValue result = outcome.property(QStringLiteral("value"));
    // An Error object that the script returns counts as a failure just like a thrown one. A thrown
    // plain text has no lineNumber, so the line in the message is then empty.
    if (outcome.property(QStringLiteral("thrown")).toBool() || result.isError()) {
        const QJSValue line = result.property(QStringLiteral("lineNumber"));
        return scriptFailure(QStringLiteral("An error occurred executing custom script at line '")
                             + (line.isUndefined() ? QString() : line.toString()) + QStringLiteral("' : '")
                             + result.toString() + QStringLiteral("'"));
    }
    if (result.isUndefined())
        return scriptFailure(QStringLiteral("The result after calling the 'customProcess' function is not valid"));
    if (!result.isString())
        return scriptFailure(
            QStringLiteral("The result after calling the 'customProcess' function must be a string"));
    const QString text = result.toString();
    // A script can report its own failure by returning a text that starts with this marker. The
    // result is then false, and the message is the whole text, marker included.
    return kz_bool(!text.startsWith(QStringLiteral("[CustomScriptError]")), 0, text);
}

kz_bool custom_javascript::runDebugger()
{
    return scriptFailure(QStringLiteral(
        "No javascript debugger with Qt6+.\n\nPlease use 'print()' or 'console.log()' functions to trace/debug "
        "your custom js file.\nOr install Tavrelo 1.2.8 if you need an integrated javascript debugger."));
}

bool custom_javascript::isDebugging() const
{
    return false;
}

// Can be called repeatedly or before any load; initEngine, the destructor and doCloseDebugger all
// rely on it.
void custom_javascript::terminate()
{
    m_sScriptPath.clear();
    m_sScriptText.clear();
    m_pProject = nullptr;
    m_pPlugin = nullptr;
    m_lstArgs.clear();
    // The QJSValues in m_pScript belong to the engine, so they are released before it.
    if (m_pScript) {
        m_pScript->properties.clear();
        m_pScript.reset();
    }
    m_pEngine.reset();
}

void custom_javascript::doCloseDebugger(QObject *obj)
{
    Q_UNUSED(obj);
    terminate();
}

} // namespace tools
