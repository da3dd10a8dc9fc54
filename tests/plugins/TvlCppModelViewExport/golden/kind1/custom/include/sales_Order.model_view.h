#ifndef _SHOP_SALES_ORDER_MODEL_VIEW_H_CUSTOM
#define _SHOP_SALES_ORDER_MODEL_VIEW_H_CUSTOM

#ifdef _MSC_VER
#pragma once
#endif

namespace sales {
namespace model_view {

/* -- Put your custom code here -- */

} // namespace model_view
} // namespace sales

#endif // _SHOP_SALES_ORDER_MODEL_VIEW_H_CUSTOM
