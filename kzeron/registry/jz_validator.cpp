#include "kzeron/registry/jz_validator.h"

namespace kz {

JzValidator::~JzValidator() = default;

} // namespace kz
