/************************************************************************************************
** File created by Tavrelo <version> (<date>) : please, do NOT modify this file ! **
************************************************************************************************/

#include "../include/shop_precompiled_header.gen.h"

#include "../include/a_b_status.gen.h"

#include <Kzeron_Impl.h>

namespace a {
namespace b {

status::status() { ; }

status::~status() { ; }

} // namespace b
} // namespace a
