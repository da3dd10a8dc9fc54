#ifdef _KZ_UNITY_BUILD

#include "../src/shop_Person.gen.cpp"

#include "../src/status.gen.cpp"

#include "../src/shop_main.gen.cpp"

#endif // _KZ_UNITY_BUILD
