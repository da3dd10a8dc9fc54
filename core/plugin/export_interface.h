#pragma once

// Base of the export plug-ins: writes files from the open project and holds
// the user-script engine that customises what it writes.

#include "core/plugin/base_interface.h"

#include <memory>

namespace tools {
class custom_javascript;
}

namespace plugin {

class export_interface : public base_interface
{
    Q_OBJECT

public:
    export_interface();
    ~export_interface() override;

    // Empty when no engine is held.
    std::shared_ptr<tools::custom_javascript> getCustomScript() const;
    // Releases the engine held so far; an empty pointer empties the holder.
    void setCustomScript(std::shared_ptr<tools::custom_javascript> pCustomScript);

    // Releases the held engine; plug-ins that override it call this one.
    void terminate() override;

    virtual kz_bool exportProject(model::project &project) = 0;

protected:
    std::shared_ptr<tools::custom_javascript> m_pCustomScript;
};

} // namespace plugin

Q_DECLARE_INTERFACE(plugin::export_interface, "plugin::export_interface")
