#pragma once

// The identifiers of the plug-ins that the program accepts: one GUID text per
// delivered plug-in (upper-case, 8-4-4-4-12 hexadecimal digits, no braces),
// the text its getGuid() returns and its metadata file's "Guid" carries, and
// the key of its settings rows and scripts in a project file.

#include <QStringList>

namespace plugin {
namespace guid {

inline constexpr char cpp_export[] = "A27F3C4A-43CD-43B0-B03A-3707B4AEA439";
inline constexpr char cpp_services_export[] = "ABD643EA-D402-4F99-BF5C-8BFCF65B9241";
inline constexpr char cpp_model_view_export[] = "0A28C214-9D18-47EA-9253-C5297341B00B";
inline constexpr char generic_ddl_export[] = "A57BCF0C-D638-4123-8BBD-57DAA5406280";
inline constexpr char xml_export[] = "FD6A7612-E632-4503-9126-9773A4CC27ED";
inline constexpr char source_control_export[] = "98D4B731-3D4B-4672-AADD-7B0C2E1480E0";
inline constexpr char printer[] = "0AF8C3EB-263B-4342-8438-764D1AEE5AC5";
inline constexpr char mysql_import[] = "CFDF1638-AC90-4DEC-B8FD-CD445BE1A7F8";
inline constexpr char postgresql_import[] = "82353373-2AAC-4B20-85E6-18CBDCCD21EC";
inline constexpr char sqlite_import[] = "48292EDB-B47C-47AA-AB7C-79BCF4B132BA";
inline constexpr char odbc_import[] = "EC087A67-1891-41EA-804A-3183F21AD949";
inline constexpr char source_control_import[] = "BD69DF7E-91D0-401B-A501-6C2C46C4E258";
inline constexpr char json_import[] = "BB968B49-1030-4EDF-AC1F-1BA157E71CE3";

// Held by no delivered plug-in; only the test plug-ins carry them.
inline constexpr char spare_1[] = "5C5FE33F-D44D-4DC2-A5FE-688FD5DD5168";
inline constexpr char spare_2[] = "50141467-8884-4166-8C48-03D3B96AD0FE";
inline constexpr char spare_3[] = "FF31E38D-A165-4E63-A2D0-49DACB07B326";

} // namespace guid

// The sixteen accepted identifiers in their fixed order: the thirteen
// delivered plug-ins, then the three spare ones. Compared exactly.
QStringList acceptedGuids();

} // namespace plugin
