#pragma once

// Every statement builder family and binder of the mapping layer.

#include "core/mapping/statements/kz_sql_query_builder.h"
#include "core/mapping/statements/kz_sql_query_builder_delete.h"
#include "core/mapping/statements/kz_sql_query_builder_exist_count.h"
#include "core/mapping/statements/kz_sql_query_builder_fetch.h"
#include "core/mapping/statements/kz_sql_query_builder_relation.h"
#include "core/mapping/statements/kz_sql_query_builder_write.h"
#include "kzeron/dao/kz_sql_relation_linked.h"
