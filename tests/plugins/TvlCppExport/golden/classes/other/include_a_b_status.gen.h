/************************************************************************************************
** File created by Tavrelo <version> (<date>) : please, do NOT modify this file ! **
************************************************************************************************/

#ifndef _SHOP_A_B_STATUS_H_
#define _SHOP_A_B_STATUS_H_

#ifdef _KZ_NO_PRECOMPILED_HEADER
#ifndef Q_MOC_RUN
#include "../include/shop_precompiled_header.gen.h" // Need to include precompiled header for the generated moc file
#endif // Q_MOC_RUN
#endif // _KZ_NO_PRECOMPILED_HEADER

namespace a {
namespace b {

class SHOP_EXPORT status : public QObject
{

   Q_OBJECT
   Q_ENUMS(enum_status)

public:

   enum enum_status
   {
      active = 0,
      closed = 1
   };

private:

   status();
   virtual ~status();

};

} // namespace b
} // namespace a

#include "../custom/include/a_b_status.h"

#endif // _SHOP_A_B_STATUS_H_
