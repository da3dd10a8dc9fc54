/************************************************************************************************
** File created by Tavrelo 1.2.9 (<date>) : please, do NOT modify this file ! **
************************************************************************************************/

#ifndef _SHOP_REF_COUNTRY_MODEL_VIEW_H_
#define _SHOP_REF_COUNTRY_MODEL_VIEW_H_

#ifdef _MSC_VER
#pragma once
#endif

#ifdef _KZ_NO_PRECOMPILED_HEADER
#ifndef Q_MOC_RUN
#include "../include/shop_precompiled_header.model_view.gen.h" // Need to include precompiled header for the generated moc file
#endif // Q_MOC_RUN
#endif // _KZ_NO_PRECOMPILED_HEADER

#include "../../entities/include/ref_Country.gen.h"
#include "../../services/include/ref_Country.services.gen.h"

namespace ref {
namespace model_view {

typedef kz::KzModelService<ref::Country, ref::services::Country_services> Country_model_base_class;

class SHOP_MODEL_VIEW_EXPORT Country_model : public Country_model_base_class
{

   Q_OBJECT

public:

   Country_model(QObject * parent = 0);
   Country_model(kz::JzModel * other, QObject * parent);
   virtual ~Country_model();

   /* List of properties exposed by the model (2) :
      - id
      - name
   */

};

} // namespace model_view
} // namespace ref

#endif // _SHOP_REF_COUNTRY_MODEL_VIEW_H_
