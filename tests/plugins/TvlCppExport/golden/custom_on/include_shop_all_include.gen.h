/************************************************************************************************
** File created by Tavrelo <version> (<date>) : please, do NOT modify this file ! **
************************************************************************************************/

#ifndef _SHOP_ALL_INCLUDE_H_
#define _SHOP_ALL_INCLUDE_H_

#ifdef _MSC_VER
#pragma once
#endif

#include "../include/shop_precompiled_header.gen.h"

#include "../include/shop_Person.gen.h"
#include "../include/status.gen.h"

#endif // _SHOP_ALL_INCLUDE_H_
