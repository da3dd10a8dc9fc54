/*
 * Maps the fixture classes for text, byte array and UUID keys, with their collection checks.
 */
#include "core/mapping/containers/id_type_collection_check_bodies.h"
#include "core/mapping/containers/id_type_registration.h"

ID_TYPE_TEST_REGISTER(QString)
ID_TYPE_TEST_COLLECTION_CHECKS(QString)
ID_TYPE_TEST_REGISTER(QByteArray)
ID_TYPE_TEST_COLLECTION_CHECKS(QByteArray)
ID_TYPE_TEST_REGISTER(QUuid)
ID_TYPE_TEST_COLLECTION_CHECKS(QUuid)
