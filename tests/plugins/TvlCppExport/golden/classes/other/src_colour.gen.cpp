/************************************************************************************************
** File created by Tavrelo <version> (<date>) : please, do NOT modify this file ! **
************************************************************************************************/

#include "../include/shop_precompiled_header.gen.h"

#include "../include/colour.gen.h"

#include <Kzeron_Impl.h>

colour::colour() { ; }

colour::~colour() { ; }

