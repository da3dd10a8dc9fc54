#ifdef _KZ_UNITY_BUILD

#include "../src/sales_Order.services.gen.cpp"
#include "../src/sales_Order.services_async.gen.cpp"
#include "../src/Customer.services.gen.cpp"
#include "../src/Customer.services_async.gen.cpp"
#include "../src/VipCustomer.services.gen.cpp"
#include "../src/VipCustomer.services_async.gen.cpp"
#include "../src/ref_Country.services.gen.cpp"
#include "../src/ref_Country.services_async.gen.cpp"

#include "../custom/src/sales_Order.services.cpp"
#include "../custom/src/Customer.services.cpp"
#include "../custom/src/VipCustomer.services.cpp"
#include "../custom/src/ref_Country.services.cpp"

#include "../src/shop_main.services.gen.cpp"
#include "../src/shop_plugin.services.gen.cpp"

#endif // _KZ_UNITY_BUILD
