/************************************************************************************************
** File created by Tavrelo 1.2.9 (<date>) : please, do NOT modify this file ! **
************************************************************************************************/

#include "../include/shop_precompiled_header.model_view.gen.h"

#include "../include/VipCustomer.model_view.gen.h"

#include <Kzeron_Impl.h>

namespace model_view {

// Holds no state of its own; parent goes straight to the base class.
VipCustomer_model::VipCustomer_model(QObject * parent /* = 0 */) : VipCustomer_model_base_class(parent) { ; }

// Here parent has no default value, so a call with a single argument cannot select this
// constructor. Both pointers are handed on to the base class unchanged.
VipCustomer_model::VipCustomer_model(kz::JzModel * other, QObject * parent) : VipCustomer_model_base_class(other, parent) { ; }

VipCustomer_model::~VipCustomer_model() { ; }

} // namespace model_view
