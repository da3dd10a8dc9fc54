#pragma once

// Every data-access entry function of the mapping layer.

#include "core/mapping/data_access_read/kz_dao_read.h"
#include "core/mapping/data_access_write/kz_dao_write.h"
