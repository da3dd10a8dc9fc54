/*
 * Maps the fixture classes for 64-bit integer and double keys, with their collection checks.
 */
#include "core/mapping/containers/id_type_collection_check_bodies.h"
#include "core/mapping/containers/id_type_registration.h"

ID_TYPE_TEST_REGISTER(qint64)
ID_TYPE_TEST_COLLECTION_CHECKS(qint64)
ID_TYPE_TEST_REGISTER(quint64)
ID_TYPE_TEST_COLLECTION_CHECKS(quint64)
ID_TYPE_TEST_REGISTER(double)
ID_TYPE_TEST_COLLECTION_CHECKS(double)
