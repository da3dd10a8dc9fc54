#include "core/mapping/containers/id_type_registration.h"

ID_TYPE_TEST_REGISTER(qint8)
ID_TYPE_TEST_REGISTER(quint8)
ID_TYPE_TEST_REGISTER(short)
ID_TYPE_TEST_REGISTER(unsigned short)
