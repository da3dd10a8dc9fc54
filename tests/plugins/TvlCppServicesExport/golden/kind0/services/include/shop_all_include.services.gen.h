/************************************************************************************************
** File created by Tavrelo 1.2.9 (<date>) : please, do NOT modify this file ! **
************************************************************************************************/

#ifndef _SHOP_SERVICES_ALL_INCLUDE_H_
#define _SHOP_SERVICES_ALL_INCLUDE_H_

#ifdef _MSC_VER
#pragma once
#endif

#include "../include/shop_precompiled_header.services.gen.h"

#include "../include/sales_Order.services.gen.h"
#include "../include/sales_Order.services_async.gen.h"
#include "../include/Customer.services.gen.h"
#include "../include/Customer.services_async.gen.h"
#include "../include/VipCustomer.services.gen.h"
#include "../include/VipCustomer.services_async.gen.h"
#include "../include/ref_Country.services.gen.h"
#include "../include/ref_Country.services_async.gen.h"

#endif // _SHOP_SERVICES_ALL_INCLUDE_H_
