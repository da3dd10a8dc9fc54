/*
 * Maps the kid, pet and owner classes for int and long keys, signed and unsigned, each with its
 * collection checks.
 */
#include "core/mapping/containers/id_type_collection_check_bodies.h"
#include "core/mapping/containers/id_type_registration.h"

ID_TYPE_TEST_REGISTER(int)
ID_TYPE_TEST_COLLECTION_CHECKS(int)
ID_TYPE_TEST_REGISTER(unsigned int)
ID_TYPE_TEST_COLLECTION_CHECKS(unsigned int)
ID_TYPE_TEST_REGISTER(long)
ID_TYPE_TEST_COLLECTION_CHECKS(long)
ID_TYPE_TEST_REGISTER(unsigned long)
ID_TYPE_TEST_COLLECTION_CHECKS(unsigned long)
