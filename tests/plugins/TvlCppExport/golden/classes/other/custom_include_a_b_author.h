#ifndef _SHOP_A_B_AUTHOR_H_CUSTOM
#define _SHOP_A_B_AUTHOR_H_CUSTOM

#ifdef _MSC_VER
#pragma once
#endif

namespace a {
namespace b {

/* -- Put your custom code here -- */

} // namespace b
} // namespace a

#endif // _SHOP_A_B_AUTHOR_H_CUSTOM
