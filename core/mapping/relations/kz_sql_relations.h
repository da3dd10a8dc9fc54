#pragma once

// The four relation kinds. Code that registers a class with relation
// members includes this header.

#include "core/mapping/relations/kz_sql_relation_many_to_many.h"
#include "core/mapping/relations/kz_sql_relation_many_to_one.h"
#include "core/mapping/relations/kz_sql_relation_one_to_many.h"
#include "core/mapping/relations/kz_sql_relation_one_to_one.h"
