#pragma once

namespace kz {

// The four relation kinds, as the member registry names them when it
// declares a relation member. The code that registers a class with relation
// members includes core/mapping/relations/kz_sql_relations.h, where they are
// defined: their save steps reach data access, which the registry itself
// does not include.
template <typename V, typename O>
class KzSqlRelation_ManyToOne;
template <typename V, typename O>
class KzSqlRelation_OneToOne;
template <typename V, typename O>
class KzSqlRelation_OneToMany;
template <typename V, typename O>
class KzSqlRelation_ManyToMany;

} // namespace kz
