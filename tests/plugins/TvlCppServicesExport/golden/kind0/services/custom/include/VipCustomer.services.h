#ifndef _SHOP_VIPCUSTOMER_SERVICES_H_CUSTOM
#define _SHOP_VIPCUSTOMER_SERVICES_H_CUSTOM

#ifdef _MSC_VER
#pragma once
#endif

namespace services {

/* -- Put your custom code here -- */

} // namespace services

#endif // _SHOP_VIPCUSTOMER_SERVICES_H_CUSTOM
