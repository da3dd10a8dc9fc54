#ifdef _KZ_UNITY_BUILD

@@INCLUDE_ALL_CPP@@

#endif // _KZ_UNITY_BUILD
