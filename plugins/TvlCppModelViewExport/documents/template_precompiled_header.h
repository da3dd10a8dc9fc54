@@COMMENT_FILE_CREATED_BY@@

#ifndef _@@PROJECT_NAME_UPPER@@_MODEL_VIEW_PRECOMPILED_HEADER_H_
#define _@@PROJECT_NAME_UPPER@@_MODEL_VIEW_PRECOMPILED_HEADER_H_

#ifdef _MSC_VER
#pragma once
#endif

#include <Kzeron.h>

#include <KzServices.h>

#include <KzModelView.h>

#include "../include/@@PROJECT_NAME@@_export.model_view.gen.h"

#include "../custom/include/@@PROJECT_NAME@@_precompiled_header.model_view.h"

#endif // _@@PROJECT_NAME_UPPER@@_MODEL_VIEW_PRECOMPILED_HEADER_H_
