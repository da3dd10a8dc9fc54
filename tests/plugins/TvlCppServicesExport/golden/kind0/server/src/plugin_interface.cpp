/************************************************************************************************
** File created by Tavrelo 1.2.9 (<date>) : please, do NOT modify this file ! **
************************************************************************************************/

#include "../include/precompiled.h"

#include "../include/plugin_interface.h"

#include <Kzeron_Impl.h>

namespace plugin {

} // namespace plugin
