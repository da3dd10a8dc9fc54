#include "kzeron/jz_validator.h"

namespace kz {

JzValidator::~JzValidator() = default;

} // namespace kz
