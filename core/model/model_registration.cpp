#include "core/model/model_registration.h"

#include "core/mapping/support/kz_singleton.h"
#include "core/model/comment.h"
#include "core/model/function.h"
#include "core/model/persistable.h"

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
    touch<function>();
}

} // namespace model
