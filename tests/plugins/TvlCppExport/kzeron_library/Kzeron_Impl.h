#pragma once

// What the sources of generated classes need besides Kzeron.h: the
// persistable implementation, the factory and archive registration.

#include <Kzeron.h>

#include "core/mapping/persistable/kz_persistable_impl.h"
#include "core/mapping/registration/kz_factory.h"
#include "core/mapping/registration/kz_register.h"

#include "kz_generated/kz_generated_member.h"

// A generated registration body declares its member and relation pointers as
// kz::JzDataMember and kz::JzSqlRelation and calls setters that the mapping
// layer's classes do not have: in the sources of generated classes these
// names stand for the handles of kz_generated_member.h.
#define JzDataMember JzDataMember_Generated
#define JzSqlRelation JzSqlRelation_Generated
