#pragma once

// The connector router: shapes, connectors with free ends, and the router that routes them.
#include "connector_router/conn_ref.h"
#include "connector_router/geometry.h"
#include "connector_router/router.h"
#include "connector_router/shape_ref.h"
