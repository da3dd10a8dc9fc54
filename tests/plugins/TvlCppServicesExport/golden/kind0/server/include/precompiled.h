/************************************************************************************************
** File created by Tavrelo 1.2.9 (<date>) : please, do NOT modify this file ! **
************************************************************************************************/

#ifndef _TVL_GENERIC_SERVICES_SERVER_PRECOMPILED_H_
#define _TVL_GENERIC_SERVICES_SERVER_PRECOMPILED_H_

#ifdef _MSC_VER
#pragma once
#endif

#include <Kzeron.h>
#include <KzServices.h>

#include "../include/export.h"

#endif // _TVL_GENERIC_SERVICES_SERVER_PRECOMPILED_H_
