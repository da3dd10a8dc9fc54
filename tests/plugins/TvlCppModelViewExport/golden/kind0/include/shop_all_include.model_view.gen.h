/************************************************************************************************
** File created by Tavrelo 1.2.9 (<date>) : please, do NOT modify this file ! **
************************************************************************************************/

#ifndef _SHOP_MODEL_VIEW_ALL_INCLUDE_H_
#define _SHOP_MODEL_VIEW_ALL_INCLUDE_H_

#ifdef _MSC_VER
#pragma once
#endif

#include "../include/shop_precompiled_header.model_view.gen.h"

#include "../include/sales_Order.model_view.gen.h"
#include "../include/Customer.model_view.gen.h"
#include "../include/VipCustomer.model_view.gen.h"
#include "../include/ref_Country.model_view.gen.h"

#endif // _SHOP_MODEL_VIEW_ALL_INCLUDE_H_
