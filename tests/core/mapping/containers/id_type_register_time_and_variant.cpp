/*
 * Maps the fixture classes for date, date-time and variant keys, with their collection checks.
 */
#include "core/mapping/containers/id_type_collection_check_bodies.h"
#include "core/mapping/containers/id_type_registration.h"

ID_TYPE_TEST_REGISTER(QDate)
ID_TYPE_TEST_COLLECTION_CHECKS(QDate)
ID_TYPE_TEST_REGISTER(QDateTime)
ID_TYPE_TEST_COLLECTION_CHECKS(QDateTime)
ID_TYPE_TEST_REGISTER(QVariant)
ID_TYPE_TEST_COLLECTION_CHECKS(QVariant)
