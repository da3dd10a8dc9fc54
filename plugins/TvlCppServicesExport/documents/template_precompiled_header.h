@@COMMENT_FILE_CREATED_BY@@

#ifndef _@@PROJECT_NAME_UPPER@@_SERVICES_PRECOMPILED_HEADER_H_
#define _@@PROJECT_NAME_UPPER@@_SERVICES_PRECOMPILED_HEADER_H_

#ifdef _MSC_VER
#pragma once
#endif

#include <Kzeron.h>

#include <KzServices.h>

#include "../include/@@PROJECT_NAME@@_export.services.gen.h"

#include "../custom/include/@@PROJECT_NAME@@_precompiled_header.services.h"

#endif // _@@PROJECT_NAME_UPPER@@_SERVICES_PRECOMPILED_HEADER_H_
