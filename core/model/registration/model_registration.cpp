#include "core/model/model_registration.h"

#include "core/mapping/support/kz_singleton.h"
#include "core/model/app_column.h"
#include "core/model/app_foreign_key.h"
#include "core/model/app_primary_key.h"
#include "core/model/app_table.h"
#include "core/model/app_version.h"
#include "core/model/comment.h"
#include "core/model/entity_historic.h"
#include "core/model/entity.h"
#include "core/model/enumeration.h"
#include "core/model/function.h"
#include "core/model/global_params.h"
#include "core/model/group.h"
#include "core/model/persistable.h"
#include "core/model/plugin_params.h"
#include "core/model/project.h"
#include "core/model/project_historic.h"
#include "core/model/project_params.h"
#include "core/model/property.h"
#include "core/model/property_type.h"
#include "core/model/relationship.h"
#include "core/model/user.h"
#include "core/model/user_group.h"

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
