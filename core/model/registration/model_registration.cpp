#include "core/model/registration/model_registration.h"

#include "core/mapping/support/kz_singleton.h"
#include "core/model/app_schema/app_column.h"
#include "core/model/app_schema/app_foreign_key.h"
#include "core/model/app_schema/app_primary_key.h"
#include "core/model/app_schema/app_table.h"
#include "core/model/app_schema/app_version.h"
#include "core/model/project/comment.h"
#include "core/model/project/entity_historic.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/function.h"
#include "core/model/settings/global_params.h"
#include "core/model/project/group.h"
#include "core/model/support/persistable.h"
#include "core/model/settings/plugin_params.h"
#include "core/model/project/project.h"
#include "core/model/project/project_historic.h"
#include "core/model/project/project_params.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/model/project/relationship.h"
#include "core/model/settings/user.h"
#include "core/model/settings/user_group.h"

namespace model {

namespace {

template <class T>
void touch()
{
    kz::KzSingleton<kz::KzClass<T>>::getSingleton();
}

} // namespace

// One line per model class.
void registerAllClasses()
{
    touch<persistable>();
    touch<comment>();
    touch<entity>();
    touch<function>();
    touch<group>();
    touch<global_params>();
    touch<plugin_params>();
    touch<project_historic>();
    touch<entity_historic>();
    touch<user>();
    touch<user_group>();
    touch<app_version>();
    touch<app_table>();
    touch<app_column>();
    touch<app_primary_key>();
    touch<app_foreign_key>();
    touch<property>();
    touch<property_type>();
    touch<relationship>();
    touch<project>();
    touch<project_params>();
    touch<enumeration>();
}

} // namespace model
