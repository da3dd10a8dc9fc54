#ifndef _SHOP_REF_COUNTRY_MODEL_VIEW_H_CUSTOM
#define _SHOP_REF_COUNTRY_MODEL_VIEW_H_CUSTOM

#ifdef _MSC_VER
#pragma once
#endif

namespace ref {
namespace model_view {

/* -- Put your custom code here -- */

} // namespace model_view
} // namespace ref

#endif // _SHOP_REF_COUNTRY_MODEL_VIEW_H_CUSTOM
