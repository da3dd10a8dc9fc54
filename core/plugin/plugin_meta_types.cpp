/*
 * Registers the pointer types with Qt by name, which queued connections need in order to copy such
 * arguments.
 */
#include "core/plugin/plugin_meta_types.h"

#include "core/model/support/model_fwd.h"

#include <QMetaType>

void plugin::registerMetaTypes()
{
    qRegisterMetaType<model::project_ptr>("model::project_ptr");
    qRegisterMetaType<model::entity_ptr>("model::entity_ptr");
    qRegisterMetaType<model::property_ptr>("model::property_ptr");
    qRegisterMetaType<model::enumeration_ptr>("model::enumeration_ptr");
    qRegisterMetaType<model::comment_ptr>("model::comment_ptr");
}
