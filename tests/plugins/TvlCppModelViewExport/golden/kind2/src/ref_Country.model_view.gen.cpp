/************************************************************************************************
** File created by Tavrelo 1.2.9 (<date>) : please, do NOT modify this file ! **
************************************************************************************************/

#include "../include/shop_precompiled_header.model_view.gen.h"

#include "../include/ref_Country.model_view.gen.h"

#include <Kzeron_Impl.h>

namespace ref {
namespace model_view {

Country_model::Country_model(QObject * parent /* = 0 */) : Country_model_base_class(parent) { ; }

Country_model::Country_model(kz::JzModel * other, QObject * parent) : Country_model_base_class(other, parent) { ; }

Country_model::~Country_model() { ; }

} // namespace model_view
} // namespace ref
