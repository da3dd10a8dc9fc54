#ifdef _KZ_UNITY_BUILD

#include "../src/sales_Order.model_view.gen.cpp"
#include "../src/Customer.model_view.gen.cpp"
#include "../src/VipCustomer.model_view.gen.cpp"
#include "../src/ref_Country.model_view.gen.cpp"

#include "../custom/src/sales_Order.model_view.cpp"
#include "../custom/src/Customer.model_view.cpp"
#include "../custom/src/VipCustomer.model_view.cpp"
#include "../custom/src/ref_Country.model_view.cpp"

#include "../src/shop_main.model_view.gen.cpp"

#endif // _KZ_UNITY_BUILD
