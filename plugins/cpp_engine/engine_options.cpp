#include "engine_options.h"

#include "engine_files.h"

#include "core/context/ctx_project.h"
#include "core/tools/trust_service.h"
#include "core/tools/app_arguments.h"
#include "core/plugin/host.h"

namespace tools::cpp_engine {

command_line_options::command_line_options(const plugin::host &window, const QString &prefix)
    : m_window(window), m_prefix(QStringLiteral("--") + prefix + QLatin1Char('_'))
{
}

QString command_line_options::value(const char *name) const
{
    return m_window.getAppArg(m_prefix + QLatin1String(name)).value(0);
}

void command_line_options::applyText(const char *name, QString &setting) const
{
    const QString text = value(name);
    if (!text.isEmpty())
        setting = text;
}

void command_line_options::applyFlag(const char *name, bool &setting) const
{
    const QString key = m_prefix + QLatin1String(name);
    const QString refused = tools::app_arguments::readPluginFlag(key, m_window.getAppArg(key), setting);
    if (m_error.isEmpty())
        m_error = refused;
}

kz_bool command_line_options::result() const
{
    return m_error.isEmpty() ? kz_bool(true) : kz_bool(false, 0, m_error);
}

void command_line_options::applyFileText(const char *name, QString &text) const
{
    const QString path = value(name);
    if (!path.isEmpty())
        readFile(path, text);
}

void command_line_options::applyScript(const char *name, QString &scriptFile) const
{
    const QString script = value(name);
    if (script.isEmpty())
        return;
    scriptFile = script;
    tools::trust_service::instance().trustForRun(context::ctx_project::getPathFromProjectFile(script));
}

} // namespace tools::cpp_engine
