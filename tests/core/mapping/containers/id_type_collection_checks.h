#pragma once

// The checks of keyed collections for one id type K. Each id type's checks
// are instantiated beside its mapping (ID_TYPE_TEST_COLLECTION_CHECKS in the
// registration files), so that the mapping templates they call compile once
// per type; the test calls them for its rows.

namespace id_type_test {

// Kids stored with their owner's id come back keyed by their own ids; a save
// with the relation writes the kid it gained.
template <class K>
void collectionOneToMany();

// One link row per pet held; a fetch reads them back by their ids.
template <class K>
void collectionManyToMany();

// The collection member's JSON and archive text keep keys and kids.
template <class K>
void collectionMemberConversions();

// The collection by itself: inserted, fetched whole, fetched as owners with
// their kids, and deleted whole.
template <class K>
void idCollectionByItself();

} // namespace id_type_test
