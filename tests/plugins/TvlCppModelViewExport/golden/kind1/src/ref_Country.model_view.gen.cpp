/************************************************************************************************
** File created by Tavrelo 1.2.9 (<date>) : please, do NOT modify this file ! **
************************************************************************************************/

#include "../include/shop_precompiled_header.model_view.gen.h"

#include "../include/ref_Country.model_view.gen.h"

#include <Kzeron_Impl.h>

#if 0 // registration names
KZ_REGISTER_COMPLEX_CLASS_NAME_CPP_SHOP_MODEL_VIEW(ref::model_view::Country, ref_model_view_Country)
   kz::JzDataMember * pData = NULL; Q_UNUSED(pData);
   kz::JzSqlRelation * pRelation = NULL; Q_UNUSED(pRelation);
   kz::JzFunction * pFct = NULL; Q_UNUSED(pFct);
   kz::JzValidator * pValidator = NULL; Q_UNUSED(pValidator);

   t.setName("Country");
   t.setDaoReadOnly(true);

   pData = t.id(& ref::Country::m_id, "id", 0);

   pData = t.data(& ref::Country::m_name, "name", 0, true, true);

   kz::KzValidatorX<ref::Country> * pAllValidator = t.getAllValidator(); Q_UNUSED(pAllValidator);
KZ_PERSISTABLE_CPP(Country)

#endif // registration names

namespace ref {
namespace model_view {

Country_model::Country_model(QObject * parent /* = 0 */) : Country_model_base_class(parent) { ; }

Country_model::~Country_model() { ; }

namespace row {

Country::Country() : m_id(0) { ; }

Country::Country(const long & id) : m_id(id) { ; }

Country::~Country() { ; }

long Country::getid() const { return m_id; }

QString Country::getname() const { return m_name; }

void Country::setid(const long & val) { m_id = val; }

void Country::setname(const QString & val) { m_name = val; }

// key initialised by, id(0)

} // namespace row

} // namespace model_view
} // namespace ref
