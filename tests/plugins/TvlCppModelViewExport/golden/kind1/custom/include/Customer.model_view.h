#ifndef _SHOP_CUSTOMER_MODEL_VIEW_H_CUSTOM
#define _SHOP_CUSTOMER_MODEL_VIEW_H_CUSTOM

#ifdef _MSC_VER
#pragma once
#endif

namespace model_view {

/* -- Put your custom code here -- */

} // namespace model_view

#endif // _SHOP_CUSTOMER_MODEL_VIEW_H_CUSTOM
