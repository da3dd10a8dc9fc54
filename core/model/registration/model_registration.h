#pragma once

namespace model {

// Builds the class descriptor of every model class, which runs each class's
// registration once; the descriptors then describe every table of the model.
void registerAllClasses();

} // namespace model
