#ifndef _SHOP_CUSTOMER_SERVICES_H_CUSTOM
#define _SHOP_CUSTOMER_SERVICES_H_CUSTOM

#ifdef _MSC_VER
#pragma once
#endif

namespace services {

/* -- Put your custom code here -- */

} // namespace services

#endif // _SHOP_CUSTOMER_SERVICES_H_CUSTOM
