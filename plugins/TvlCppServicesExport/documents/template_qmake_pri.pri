@@COMMENT_PRO_FILE_CREATED_BY@@

!contains(DEFINES, _KZ_NO_PRECOMPILED_HEADER) {
PRECOMPILED_HEADER += $$PWD/include/@@PROJECT_NAME@@_precompiled_header.services.gen.h
} # !contains(DEFINES, _KZ_NO_PRECOMPILED_HEADER)

HEADERS += $$PWD/include/@@PROJECT_NAME@@_precompiled_header.services.gen.h
HEADERS += $$PWD/include/@@PROJECT_NAME@@_export.services.gen.h

@@LIST_PRI_HEADERS_FILE@@

@@LIST_PRI_SOURCES_FILE@@

include($$PWD/custom/@@PROJECT_NAME@@.services.pri)
