#################################################################################################
## File created by Tavrelo 1.2.9 (<date>) : please, do NOT modify this file ! ##
#################################################################################################

include($$PWD/../kz/Kzeron.pri)

!contains(DEFINES, _KZ_ENABLE_QT_NETWORK) {
error(unable to use Kzeron KzService module : please define _KZ_ENABLE_QT_NETWORK compilation option in Kzeron.pri configuration file)
} # !contains(DEFINES, _KZ_ENABLE_QT_NETWORK)

TEMPLATE = lib
CONFIG += plugin
DEFINES += _BUILDING_SERVICES_SHOP
INCLUDEPATH += $$PWD/../kz/include
OTHER_FILES += $$PWD/shop_plugin.services.gen.json
DESTDIR = $$PWD/bin/

LIBS += -L"$$PWD/../kz/lib"
LIBS += -L"$$PWD/../entities/bin"

CONFIG(debug, debug|release) {
LIBS += -l"Kzerond"
LIBS += -l"shopd"
} else {
LIBS += -l"Kzeron"
LIBS += -l"shop"
} # CONFIG(debug, debug|release)

include($$PWD/shop_include.services.gen.pri)

HEADERS += $$PWD/include/plugin_interface.h
HEADERS += $$PWD/include/shop_plugin.services.gen.h

!contains(DEFINES, _KZ_UNITY_BUILD) {
SOURCES += $$PWD/src/shop_main.services.gen.cpp
SOURCES += $$PWD/src/shop_plugin.services.gen.cpp
} # !contains(DEFINES, _KZ_UNITY_BUILD)
