/************************************************************************************************
** File created by Tavrelo 1.2.9 (<date>) : please, do NOT modify this file ! **
************************************************************************************************/

#ifndef _SHOP_MODEL_VIEW_PRECOMPILED_HEADER_H_
#define _SHOP_MODEL_VIEW_PRECOMPILED_HEADER_H_

#ifdef _MSC_VER
#pragma once
#endif

#include <Kzeron.h>

#include <KzServices.h>

#include <KzModelView.h>

#include "../include/shop_export.model_view.gen.h"

#include "../custom/include/shop_precompiled_header.model_view.h"

#endif // _SHOP_MODEL_VIEW_PRECOMPILED_HEADER_H_
