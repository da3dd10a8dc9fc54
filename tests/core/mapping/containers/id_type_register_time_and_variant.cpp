#include "core/mapping/containers/id_type_registration.h"

ID_TYPE_TEST_REGISTER(QDate)
ID_TYPE_TEST_REGISTER(QDateTime)
ID_TYPE_TEST_REGISTER(QVariant)
