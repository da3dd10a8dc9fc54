#pragma once

// Every data-access entry function of the mapping layer.

#include "core/mapping/kz_dao_read.h"
#include "core/mapping/kz_dao_write.h"
