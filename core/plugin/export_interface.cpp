/*
 * Holds the script engine through a shared_ptr, so a copy that a caller got from getCustomScript()
 * keeps the engine alive after terminate() or a replacement.
 */
#include "core/plugin/export_interface.h"

plugin::export_interface::export_interface() = default;

plugin::export_interface::~export_interface() = default;

std::shared_ptr<tools::custom_javascript> plugin::export_interface::getCustomScript() const
{
    return m_pCustomScript;
}

void plugin::export_interface::setCustomScript(std::shared_ptr<tools::custom_javascript> pCustomScript)
{
    m_pCustomScript = std::move(pCustomScript);
}

void plugin::export_interface::terminate()
{
    m_pCustomScript.reset();
}
