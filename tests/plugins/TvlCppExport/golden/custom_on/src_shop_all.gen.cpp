#ifdef _KZ_UNITY_BUILD

#include "../src/shop_Person.gen.cpp"

#include "../custom/src/shop_Person.cpp"

#include "../src/status.gen.cpp"

#include "../custom/src/status.cpp"

#include "../src/shop_main.gen.cpp"

#endif // _KZ_UNITY_BUILD
