#################################################################################################
## File created by Tavrelo 1.2.9 (<date>) : please, do NOT modify this file ! ##
#################################################################################################

!contains(DEFINES, _KZ_NO_PRECOMPILED_HEADER) {
PRECOMPILED_HEADER += $$PWD/include/shop_precompiled_header.model_view.gen.h
} # !contains(DEFINES, _KZ_NO_PRECOMPILED_HEADER)

HEADERS += $$PWD/include/shop_precompiled_header.model_view.gen.h
HEADERS += $$PWD/include/shop_export.model_view.gen.h

HEADERS += $$PWD/include/sales_Order.model_view.gen.h
HEADERS += $$PWD/include/Customer.model_view.gen.h
HEADERS += $$PWD/include/VipCustomer.model_view.gen.h
HEADERS += $$PWD/include/ref_Country.model_view.gen.h

HEADERS += $$PWD/custom/include/sales_Order.model_view.h
HEADERS += $$PWD/custom/include/Customer.model_view.h
HEADERS += $$PWD/custom/include/VipCustomer.model_view.h
HEADERS += $$PWD/custom/include/ref_Country.model_view.h

contains(DEFINES, _KZ_UNITY_BUILD) {

SOURCES += $$PWD/src/shop_all.model_view.gen.cpp

} else {

SOURCES += $$PWD/src/sales_Order.model_view.gen.cpp
SOURCES += $$PWD/src/Customer.model_view.gen.cpp
SOURCES += $$PWD/src/VipCustomer.model_view.gen.cpp
SOURCES += $$PWD/src/ref_Country.model_view.gen.cpp

SOURCES += $$PWD/custom/src/sales_Order.model_view.cpp
SOURCES += $$PWD/custom/src/Customer.model_view.cpp
SOURCES += $$PWD/custom/src/VipCustomer.model_view.cpp
SOURCES += $$PWD/custom/src/ref_Country.model_view.cpp

} # contains(DEFINES, _KZ_UNITY_BUILD)

include($$PWD/custom/shop.model_view.pri)
