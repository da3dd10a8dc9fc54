#include "core/mapping/containers/id_type_registration.h"

ID_TYPE_TEST_REGISTER(QString)
ID_TYPE_TEST_REGISTER(QByteArray)
ID_TYPE_TEST_REGISTER(QUuid)
