@@COMMENT_PRO_FILE_CREATED_BY@@

!contains(DEFINES, _KZ_NO_PRECOMPILED_HEADER) {
PRECOMPILED_HEADER += $$PWD/include/@@PROJECT_NAME@@_precompiled_header.model_view.gen.h
} # !contains(DEFINES, _KZ_NO_PRECOMPILED_HEADER)

HEADERS += $$PWD/include/@@PROJECT_NAME@@_precompiled_header.model_view.gen.h
HEADERS += $$PWD/include/@@PROJECT_NAME@@_export.model_view.gen.h

@@LIST_PRI_HEADERS_FILE@@

@@LIST_PRI_SOURCES_FILE@@

include($$PWD/custom/@@PROJECT_NAME@@.model_view.pri)
