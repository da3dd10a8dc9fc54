@@COMMENT_PRO_FILE_CREATED_BY@@

include(@@KZERON_LIBRARY_PRI_FILE_PATH@@)

!contains(DEFINES, _KZ_ENABLE_QT_NETWORK) {
error(unable to use Kzeron KzService module : please define _KZ_ENABLE_QT_NETWORK compilation option in Kzeron.pri configuration file)
} # !contains(DEFINES, _KZ_ENABLE_QT_NETWORK)

TEMPLATE = lib
CONFIG += plugin
DEFINES += _BUILDING_SERVICES_@@PROJECT_NAME_UPPER@@
INCLUDEPATH += @@KZERON_LIBRARY_INCLUDE_PATH@@
OTHER_FILES += $$PWD/@@PROJECT_NAME@@_plugin.services.gen.json
DESTDIR = $$PWD/bin/

LIBS += -L"@@KZERON_LIBRARY_LIB_PATH@@"
LIBS += -L"$$PWD/@@TVL_ENTITIES_PATH@@bin"

CONFIG(debug, debug|release) {
LIBS += -l"Kzerond"
LIBS += -l"@@PROJECT_NAME@@d"
} else {
LIBS += -l"Kzeron"
LIBS += -l"@@PROJECT_NAME@@"
} # CONFIG(debug, debug|release)

include($$PWD/@@PROJECT_NAME@@_include.services.gen.pri)

HEADERS += $$PWD/include/plugin_interface.h
HEADERS += $$PWD/include/@@PROJECT_NAME@@_plugin.services.gen.h

!contains(DEFINES, _KZ_UNITY_BUILD) {
SOURCES += $$PWD/src/@@PROJECT_NAME@@_main.services.gen.cpp
SOURCES += $$PWD/src/@@PROJECT_NAME@@_plugin.services.gen.cpp
} # !contains(DEFINES, _KZ_UNITY_BUILD)
