#include "core/model/model_registration.h"

#include "core/mapping/support/kz_singleton.h"
#include "core/model/comment.h"
#include "core/model/entity.h"
#include "core/model/enumeration.h"
#include "core/model/function.h"
#include "core/model/group.h"
#include "core/model/persistable.h"
#include "core/model/project.h"
#include "core/model/project_params.h"
#include "core/model/property.h"
#include "core/model/property_type.h"
#include "core/model/relationship.h"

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
    touch<property>();
    touch<property_type>();
    touch<relationship>();
    touch<project>();
    touch<project_params>();
    touch<enumeration>();
}

} // namespace model
