/************************************************************************************************
** File created by Tavrelo 1.2.9 (<date>) : please, do NOT modify this file ! **
************************************************************************************************/

#include "../include/shop_precompiled_header.model_view.gen.h"

#include "../include/VipCustomer.model_view.gen.h"

#include <Kzeron_Impl.h>

#if 0 // registration names
KZ_REGISTER_COMPLEX_CLASS_NAME_CPP_SHOP_MODEL_VIEW(model_view::VipCustomer, model_view_VipCustomer)
   kz::JzDataMember * pData = NULL; Q_UNUSED(pData);
   kz::JzSqlRelation * pRelation = NULL; Q_UNUSED(pRelation);
   kz::JzFunction * pFct = NULL; Q_UNUSED(pFct);
   kz::JzValidator * pValidator = NULL; Q_UNUSED(pValidator);

   t.setName("VipCustomer");

   pData = t.data(& VipCustomer::m_level, "level", 0, true, true);

   kz::KzValidatorX<VipCustomer> * pAllValidator = t.getAllValidator(); Q_UNUSED(pAllValidator);
KZ_PERSISTABLE_CPP(VipCustomer)

#endif // registration names

namespace model_view {

VipCustomer_model::VipCustomer_model(QObject * parent /* = 0 */) : VipCustomer_model_base_class(parent) { ; }

VipCustomer_model::~VipCustomer_model() { ; }

namespace row {

VipCustomer::VipCustomer() : Customer(), m_level(0) { ; }

VipCustomer::VipCustomer(const QString & id) : Customer(id), m_level(0) { ; }

VipCustomer::~VipCustomer() { ; }

int VipCustomer::getlevel() const { return m_level; }

void VipCustomer::setlevel(const int & val) { m_level = val; }

// key initialised by

} // namespace row

} // namespace model_view
