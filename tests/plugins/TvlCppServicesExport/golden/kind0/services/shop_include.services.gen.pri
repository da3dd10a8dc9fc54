#################################################################################################
## File created by Tavrelo 1.2.9 (<date>) : please, do NOT modify this file ! ##
#################################################################################################

!contains(DEFINES, _KZ_NO_PRECOMPILED_HEADER) {
PRECOMPILED_HEADER += $$PWD/include/shop_precompiled_header.services.gen.h
} # !contains(DEFINES, _KZ_NO_PRECOMPILED_HEADER)

HEADERS += $$PWD/include/shop_precompiled_header.services.gen.h
HEADERS += $$PWD/include/shop_export.services.gen.h

HEADERS += $$PWD/include/sales_Order.services.gen.h
HEADERS += $$PWD/include/sales_Order.services_async.gen.h
HEADERS += $$PWD/include/Customer.services.gen.h
HEADERS += $$PWD/include/Customer.services_async.gen.h
HEADERS += $$PWD/include/VipCustomer.services.gen.h
HEADERS += $$PWD/include/VipCustomer.services_async.gen.h
HEADERS += $$PWD/include/ref_Country.services.gen.h
HEADERS += $$PWD/include/ref_Country.services_async.gen.h

HEADERS += $$PWD/custom/include/sales_Order.services.h
HEADERS += $$PWD/custom/include/Customer.services.h
HEADERS += $$PWD/custom/include/VipCustomer.services.h
HEADERS += $$PWD/custom/include/ref_Country.services.h

contains(DEFINES, _KZ_UNITY_BUILD) {

SOURCES += $$PWD/src/shop_all.services.gen.cpp

} else {

SOURCES += $$PWD/src/sales_Order.services.gen.cpp
SOURCES += $$PWD/src/sales_Order.services_async.gen.cpp
SOURCES += $$PWD/src/Customer.services.gen.cpp
SOURCES += $$PWD/src/Customer.services_async.gen.cpp
SOURCES += $$PWD/src/VipCustomer.services.gen.cpp
SOURCES += $$PWD/src/VipCustomer.services_async.gen.cpp
SOURCES += $$PWD/src/ref_Country.services.gen.cpp
SOURCES += $$PWD/src/ref_Country.services_async.gen.cpp

SOURCES += $$PWD/custom/src/sales_Order.services.cpp
SOURCES += $$PWD/custom/src/Customer.services.cpp
SOURCES += $$PWD/custom/src/VipCustomer.services.cpp
SOURCES += $$PWD/custom/src/ref_Country.services.cpp

} # contains(DEFINES, _KZ_UNITY_BUILD)

include($$PWD/custom/shop.services.pri)
