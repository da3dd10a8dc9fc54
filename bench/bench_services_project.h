#pragma once

// The project of the services and model/view export benchmarks: 1000
// entities, half of them namespaced, each with a key and ten properties of
// mixed types, a many-to-one "next" to the next entity and the one-to-many
// "previous" there as its inverse; saved into "shop.tvl" of the folder and
// read back as the current project, with a mapping-library folder "kz" in
// the global settings and the C++ entity export's folder "entities" stored
// in its settings rows.

#include "core/model/support/model_fwd.h"

#include <QString>

// The number of entities of the project.
extern const int benchServicesEntities;

// Null (and a line on standard output) when the project cannot be made.
model::project_ptr benchServicesProject(const QString &dir);
