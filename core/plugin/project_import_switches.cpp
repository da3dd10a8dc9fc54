#include "core/plugin/project_import_switches.h"

#include "core/mapping/registration/kz_class.h"
#include "core/model/project/comment.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/group.h"
#include "core/model/project/project.h"
#include "core/model/project/project_params.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/model/project/relationship.h"
#include "kzeron/registry/jz_data_member.h"

namespace plugin {
namespace import_switches {

namespace {

template <class T>
void importSetAutoIncrement(bool flag)
{
    kz::JzClass *descriptor = kz::KzSingleton<kz::KzClass<T>>::getSingleton();
    kz::JzDataMember *id = descriptor ? descriptor->getId(true) : nullptr;
    if (id)
        id->setAutoIncrement(flag);
}

} // namespace

void changeAutoIncrement(bool flag)
{
    importSetAutoIncrement<model::project>(flag);
    importSetAutoIncrement<model::entity>(flag);
    importSetAutoIncrement<model::enumeration>(flag);
    importSetAutoIncrement<model::property>(flag);
    importSetAutoIncrement<model::property_type>(flag);
    importSetAutoIncrement<model::relationship>(flag);
    importSetAutoIncrement<model::comment>(flag);
    importSetAutoIncrement<model::project_params>(flag);
    importSetAutoIncrement<model::group>(flag);
}

void changeTriggersAndValidation(bool disable)
{
    model::persistable::setDisableTriggers(disable);
    model::persistable::setDisableValidation(disable);
}

void changeReadSwitches(bool disable)
{
    model::persistable::setDisableUpdateDateTimeModif(disable);
    model::persistable::setDisableCheckProjectVersion(disable);
    model::persistable::setDisableCreateInverseRelation(disable);
}

void restoreAll()
{
    changeReadSwitches(false);
    changeTriggersAndValidation(false);
    changeAutoIncrement(true);
}

guard::~guard()
{
    restoreAll();
}

} // namespace import_switches
} // namespace plugin
