/*
 * Maps the kid, pet and owner classes for the 8-bit and short keys, each type followed by its
 * collection checks.
 */
#include "core/mapping/containers/id_type_collection_check_bodies.h"
#include "core/mapping/containers/id_type_registration.h"

ID_TYPE_TEST_REGISTER(qint8)
ID_TYPE_TEST_COLLECTION_CHECKS(qint8)
ID_TYPE_TEST_REGISTER(quint8)
ID_TYPE_TEST_COLLECTION_CHECKS(quint8)
ID_TYPE_TEST_REGISTER(short)
ID_TYPE_TEST_COLLECTION_CHECKS(short)
ID_TYPE_TEST_REGISTER(unsigned short)
ID_TYPE_TEST_COLLECTION_CHECKS(unsigned short)
