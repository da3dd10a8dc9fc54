/************************************************************************************************
** File created by Tavrelo 1.2.9 (<date>) : please, do NOT modify this file ! **
************************************************************************************************/

#ifndef _SHOP_SERVICES_PRECOMPILED_HEADER_H_
#define _SHOP_SERVICES_PRECOMPILED_HEADER_H_

#ifdef _MSC_VER
#pragma once
#endif

#include <Kzeron.h>

#include <KzServices.h>

#include "../include/shop_export.services.gen.h"

#include "../custom/include/shop_precompiled_header.services.h"

#endif // _SHOP_SERVICES_PRECOMPILED_HEADER_H_
