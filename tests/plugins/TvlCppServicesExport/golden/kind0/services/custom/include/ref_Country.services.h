#ifndef _SHOP_REF_COUNTRY_SERVICES_H_CUSTOM
#define _SHOP_REF_COUNTRY_SERVICES_H_CUSTOM

#ifdef _MSC_VER
#pragma once
#endif

namespace ref {
namespace services {

/* -- Put your custom code here -- */

} // namespace services
} // namespace ref

#endif // _SHOP_REF_COUNTRY_SERVICES_H_CUSTOM
