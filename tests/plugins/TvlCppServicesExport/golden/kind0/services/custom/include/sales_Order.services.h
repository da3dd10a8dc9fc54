#ifndef _SHOP_SALES_ORDER_SERVICES_H_CUSTOM
#define _SHOP_SALES_ORDER_SERVICES_H_CUSTOM

#ifdef _MSC_VER
#pragma once
#endif

namespace sales {
namespace services {

/* -- Put your custom code here -- */

} // namespace services
} // namespace sales

#endif // _SHOP_SALES_ORDER_SERVICES_H_CUSTOM
