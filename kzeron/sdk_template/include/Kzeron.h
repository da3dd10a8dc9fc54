#pragma once

// What generated classes see of the mapping library: Qt, optional members,
// the containers of related objects (Qt's, the standard library's and
// boost's unordered ones), the mapping layer's keyed collections,
// persistable interface and base class and data access, and the macros of
// the generated headers.

#include <QtCore>
#include <QtSql>
#if __has_include(<QLinkedList>)
#include <QLinkedList>
#endif

#include <boost/optional.hpp>
#include <boost/unordered_map.hpp>
#include <boost/unordered_set.hpp>

#include "core/mapping/data_access/kz_dao.h"
#include "core/mapping/members/kz_convert_optional.h"
#include "core/mapping/persistable/kz_persistable_macros.h"
#include "core/mapping/registration/kz_class.h"
#include "core/mapping/relations/kz_sql_relations.h"
#include "core/mapping/support/kz_collection.h"
#include "core/mapping/support/kz_primary_key.h"
#include "kzeron/dao/jz_dao_helper.h"
#include "kzeron/persistable/jz_persistable.h"
#include "kzeron/persistable/kz_persistable.h"

#include "kz_generated/kz_generated_dao.h"
#include "kz_generated/kz_generated_macros.h"

#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>
