/************************************************************************************************
** File created by Tavrelo <version> (<date>) : please, do NOT modify this file ! **
************************************************************************************************/

#ifndef _SHOP_PRECOMPILED_HEADER_H_
#define _SHOP_PRECOMPILED_HEADER_H_

#ifdef _MSC_VER
#pragma once
#endif

#include <Kzeron.h>

#include "../include/shop_export.gen.h"

#include "../custom/include/shop_precompiled_header.h"

#endif // _SHOP_PRECOMPILED_HEADER_H_
