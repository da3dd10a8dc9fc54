#include "core/mapping/containers/id_type_registration.h"

ID_TYPE_TEST_REGISTER(qint64)
ID_TYPE_TEST_REGISTER(quint64)
ID_TYPE_TEST_REGISTER(double)
