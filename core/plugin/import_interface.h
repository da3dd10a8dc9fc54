#pragma once

// Base of the import plug-ins: fills the open project from an outside source.
// It owns a generic importer from construction on, and everything that
// importer reports leaves as the plug-in's own signals.

#include "core/plugin/base_interface.h"

#include <memory>

namespace plugin {

class generic_importer;

class import_interface : public base_interface
{
    Q_OBJECT

public:
    import_interface();
    ~import_interface() override;

    std::shared_ptr<plugin::generic_importer> getGenericImporter() const;

    virtual kz_bool importProject(model::project &project) = 0;

protected:
    // Replaces the importer by a new one and forwards its signals; the
    // earlier importer is released with its connections.
    void initGenericImporter();

private:
    std::shared_ptr<plugin::generic_importer> m_pGenericImporter;
};

} // namespace plugin

Q_DECLARE_INTERFACE(plugin::import_interface, "plugin::import_interface")
