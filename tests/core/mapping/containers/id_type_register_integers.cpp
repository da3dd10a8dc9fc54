#include "core/mapping/containers/id_type_registration.h"

ID_TYPE_TEST_REGISTER(int)
ID_TYPE_TEST_REGISTER(unsigned int)
ID_TYPE_TEST_REGISTER(long)
ID_TYPE_TEST_REGISTER(unsigned long)
