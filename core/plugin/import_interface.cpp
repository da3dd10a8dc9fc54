/*
 * Creates a generic importer with the plug-in and chains the importer's signals to the plug-in's
 * signals of the same names. Listeners therefore connect to the plug-in alone and need not know
 * when the importer behind it is replaced.
 */
#include "core/plugin/import_interface.h"

#include "core/plugin/generic_importer.h"

plugin::import_interface::import_interface()
{
    initGenericImporter();
}

plugin::import_interface::~import_interface() = default;

std::shared_ptr<plugin::generic_importer> plugin::import_interface::getGenericImporter() const
{
    return m_pGenericImporter;
}

void plugin::import_interface::initGenericImporter()
{
    // A caller that kept the pointer from getGenericImporter() before a repeated call still holds
    // the earlier importer, so it has to fetch the new one.
    m_pGenericImporter = std::make_shared<plugin::generic_importer>();
    const plugin::generic_importer *pImporter = m_pGenericImporter.get();
    using importer = plugin::generic_importer;
    // Signal is connected to signal, so each emission is passed on with its arguments and no slot
    // between. Qt drops these connections when either object is destroyed. A signal added to the
    // importer reaches listeners only once it has its own line here.
    connect(pImporter, &importer::onMessage, this, &import_interface::onMessage);
    connect(pImporter, &importer::onInsertEntity, this, &import_interface::onInsertEntity);
    connect(pImporter, &importer::onUpdateEntity, this, &import_interface::onUpdateEntity);
    connect(pImporter, &importer::onDeleteEntity, this, &import_interface::onDeleteEntity);
    connect(pImporter, &importer::onSelectEntity, this, &import_interface::onSelectEntity);
    connect(pImporter, &importer::onDeleteListOfEntitiesByNamespace, this,
            &import_interface::onDeleteListOfEntitiesByNamespace);
    connect(pImporter, &importer::onInsertProperty, this, &import_interface::onInsertProperty);
    connect(pImporter, &importer::onUpdateProperty, this, &import_interface::onUpdateProperty);
    connect(pImporter, &importer::onDeleteProperty, this, &import_interface::onDeleteProperty);
    connect(pImporter, &importer::onSelectProperty, this, &import_interface::onSelectProperty);
    connect(pImporter, &importer::onInsertEnumeration, this, &import_interface::onInsertEnumeration);
    connect(pImporter, &importer::onUpdateEnumeration, this, &import_interface::onUpdateEnumeration);
    connect(pImporter, &importer::onDeleteEnumeration, this, &import_interface::onDeleteEnumeration);
    connect(pImporter, &importer::onSelectEnumeration, this, &import_interface::onSelectEnumeration);
    connect(pImporter, &importer::onInsertComment, this, &import_interface::onInsertComment);
    connect(pImporter, &importer::onUpdateComment, this, &import_interface::onUpdateComment);
    connect(pImporter, &importer::onDeleteComment, this, &import_interface::onDeleteComment);
    connect(pImporter, &importer::onSelectComment, this, &import_interface::onSelectComment);
    connect(pImporter, &importer::onLoading, this, &import_interface::onLoading);
}
