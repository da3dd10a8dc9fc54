#################################################################################################
## File created by Tavrelo <version> (<date>) : please, do NOT modify this file ! ##
#################################################################################################

!contains(DEFINES, _KZ_NO_PRECOMPILED_HEADER) {
PRECOMPILED_HEADER += $$PWD/include/shop_precompiled_header.gen.h
} # !contains(DEFINES, _KZ_NO_PRECOMPILED_HEADER)

HEADERS += $$PWD/include/shop_precompiled_header.gen.h
HEADERS += $$PWD/include/shop_export.gen.h

HEADERS += $$PWD/include/shop_Person.gen.h

HEADERS += $$PWD/custom/include/shop_Person.h

HEADERS += $$PWD/include/status.gen.h

HEADERS += $$PWD/custom/include/status.h

contains(DEFINES, _KZ_UNITY_BUILD) {

SOURCES += $$PWD/src/shop_all.gen.cpp

} else {

SOURCES += $$PWD/src/shop_Person.gen.cpp

SOURCES += $$PWD/custom/src/shop_Person.cpp

SOURCES += $$PWD/src/status.gen.cpp

SOURCES += $$PWD/custom/src/status.cpp

} # contains(DEFINES, _KZ_UNITY_BUILD)

include($$PWD/custom/shop.pri)
