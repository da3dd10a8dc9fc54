/*
 * Builds the list of accepted plug-in identifiers afresh on every call from the constants in the
 * header.
 */
#include "core/plugin/accepted_guids.h"

QStringList plugin::acceptedGuids()
{
    // Declaring a constant in the header does not make it accepted; it must be listed here too.
    // The texts are plain ASCII, so the Latin-1 conversion keeps them unchanged.
    return {QString::fromLatin1(guid::cpp_export),
            QString::fromLatin1(guid::cpp_services_export),
            QString::fromLatin1(guid::cpp_model_view_export),
            QString::fromLatin1(guid::generic_ddl_export),
            QString::fromLatin1(guid::xml_export),
            QString::fromLatin1(guid::source_control_export),
            QString::fromLatin1(guid::printer),
            QString::fromLatin1(guid::mysql_import),
            QString::fromLatin1(guid::postgresql_import),
            QString::fromLatin1(guid::sqlite_import),
            QString::fromLatin1(guid::odbc_import),
            QString::fromLatin1(guid::source_control_import),
            QString::fromLatin1(guid::json_import),
            QString::fromLatin1(guid::spare_1),
            QString::fromLatin1(guid::spare_2),
            QString::fromLatin1(guid::spare_3)};
}
