/*
 * Prepares the shop project for the model/view export tests and supplies what their results are
 * compared with. Constructing shop_setup switches the model of Draft off and points the export at
 * its own folder; exportEntitiesAndServices() then writes the entity tree and, only if that
 * worked, the services tree. Generated files are read back through maskedTree(), which removes
 * what differs between runs, so that they can be held against the files goldenTree() reads from
 * the source folder. The two templates are texts with placeholders that the export fills in, not
 * code of this program.
 */
#include "model_view_shop_fixture.h"

#include "cpp_builder.h"
#include "cpp_export.h"
#include "cpp_services_builder.h"

#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "plugin_project_fixture.h"

#include <QDir>
#include <QSqlError>

namespace model_view_test {

namespace {

// A custom model class and a row class beside it: every name of the
// template language once or more. The names that only project files use sit
// in a comment; those that write the mapping library's registration of the
// entity class (already written by the entity project) are left out of the
// compile, their text holding string literals.
const char shopEveryNameHeader[] = R"(@@COMMENT_FILE_CREATED_BY@@

/* Project-file names:
@@PROJECT_NAME@@ @@PROJECT_NAME_UPPER@@
@@COMMENT_PRO_FILE_CREATED_BY@@
@@KZERON_LIBRARY_PRI_FILE_PATH@@ @@KZERON_LIBRARY_INCLUDE_PATH@@ @@KZERON_LIBRARY_LIB_PATH@@
@@LIST_PRI_HEADERS_FILE@@
@@LIST_PRI_SOURCES_FILE@@
@@LIST_PROJECT_ALL_INCLUDE@@
@@TVL_ENTITIES_PATH@@
@@APPEND_SERVICES_LIBS@@
@@COMMENT_CMAKE_FILE_CREATED_BY@@
@@LIST_CMAKE_HEADERS_FILE@@
@@LIST_CMAKE_SOURCES_FILE@@
@@KZERON_LIBRARY_PATH@@
@@INCLUDE_ALL_CPP@@
@@CMAKE_APPEND_SERVICES_SUB_DIR@@ @@CMAKE_APPEND_SERVICES_DEF@@ @@CMAKE_APPEND_SERVICES_LINK@@
@@INCLUDE_ITEM_HEADER@@
@@INCLUDE_ITEM_HEADER_CUSTOM@@
*/

#if 0 // registration names
@@REGISTER_ABSTRACT_CLASS@@
@@MACRO_KZ_PERSISTABLE_HPP@@
@@MACRO_KZ_REGISTER_CLASS_HPP@@(@@FULL_CLASS_NAME_MODEL_VIEW@@, @@KZ_REGISTER_BASE_CLASS@@, @@CLASS_VERSION@@, @@COMPLEX_CLASS_NAME_MODEL_VIEW_HELPER@@)
@@KZ_REGISTER_PRIMARY_KEY_TYPE@@
@@LIST_TRIGGERS_SPECIALIZATIONS@@
Other bases: @@INHERIT_FROM_JZ_PERSISTABLE@@ / @@INHERIT_FROM_KZ_PERSISTABLE@@ / @@INHERIT_FROM_JZ_PERSISTABLE_AND_Q_OBJECT@@
#endif // registration names

#ifndef @@INCLUDE_MACRO_GUARD@@
#define @@INCLUDE_MACRO_GUARD@@

#include "../include/@@PROJECT_NAME@@_precompiled_header.model_view.gen.h"

@@LIST_INCLUDE_DEPENDENCIES@@
@@INCLUDE_SERVICES_EXPORT@@

@@LIST_FORWARD_DECLARATION@@
@@FORWARD_DECLARATION_FOR_TRIGGERS@@

@@NAMESPACE_BEGIN@@

@@TYPEDEF_MODEL_BASE_CLASS@@
typedef kz::KzModel<@@FULL_CLASS_NAME@@> @@MODEL_BASE_CLASS@@;

@@COMMENT_CLASS_DESCRIPTION@@
class @@CLASS_MACRO_EXPORT@@ @@CLASS_NAME@@_model : public @@MODEL_BASE_CLASS@@
{

   Q_OBJECT
   @@MACRO_Q_OBJECT@@
   @@MACRO_Q_ENUMS@@
   @@TYPEDEF_ENUM_ALL_VALUES@@

public:

   @@CLASS_NAME@@_model(QObject * parent = 0);
   virtual ~@@CLASS_NAME@@_model();

   // @@FULL_CLASS_NAME_MODEL_VIEW@@ @@COMPLEX_CLASS_NAME_MODEL_VIEW_HELPER@@ @@COMPLEX_CLASS_NAME_HELPER@@
   // version @@CLASS_VERSION@@, key type @@PRIMARY_KEY_TYPE@@ read by @@GET_PROPERTY_ID_METHOD_NAME@@()
@@#_IF_NOT_IS_READ_ONLY_BEGIN_#@@
   // rows may be written
@@#_IF_NOT_IS_READ_ONLY_END_#@@
@@LIST_RELATIONS_Q_INVOKABLE@@
@@COMMENT_LIST_PROPERTIES_EXPOSED_BY_MODEL@@
@@SYNC_NESTED_MODEL@@
@@CUSTOM_MODEL_MEMBERS@@
};

// A row class with the entity's members, in a namespace of its own so that
// the entity's class keeps its name in the model's code.
namespace row {

class @@CLASS_MACRO_EXPORT@@ @@CLASS_NAME@@ : public @@INHERIT_FROM@@
{

   @@FRIEND_FOR_TRIGGERS@@

@@LIST_PROPERTIES_DEFINITION@@

public:

   @@CLASS_NAME@@();
   @@CONSTRUCTOR_WITH_PRIMARY_KEY@@
   virtual ~@@CLASS_NAME@@();

@@LIST_PROPERTIES_GETTER@@
@@LIST_PROPERTIES_SETTER@@
@@LIST_STATIC_RELATIONS_KEYS@@
@@LIST_TRIGGERS_METHODS@@

};

} // namespace row

@@NAMESPACE_END@@

#endif // @@INCLUDE_MACRO_GUARD@@
)";

// Defines the members of both classes that the header template declares, the row class again
// inside namespace row. The #if 0 lines belong to the text, so they take effect when the generated
// source is compiled: the placeholders between them are still filled in, but their result is not
// compiled.
const char shopEveryNameSource[] = R"(@@COMMENT_FILE_CREATED_BY@@

#include "../include/@@PROJECT_NAME@@_precompiled_header.model_view.gen.h"

@@LIST_INCLUDE_DEPENDENCIES_CPP@@
@@INCLUDE_FORWARD_DECLARATION@@

#include <Kzeron_Impl.h>

#if 0 // registration names
@@MACRO_KZ_REGISTER_CLASS_CPP@@(@@FULL_CLASS_NAME_MODEL_VIEW@@, @@COMPLEX_CLASS_NAME_MODEL_VIEW_HELPER@@)
@@IMPLEMENT_KZ_REGISTER_CLASS@@
@@MACRO_KZ_PERSISTABLE_CPP@@
@@KZ_VALIDATOR_METHOD@@
#endif // registration names

@@NAMESPACE_BEGIN@@

@@CLASS_NAME@@_model::@@CLASS_NAME@@_model(QObject * parent /* = 0 */) : @@MODEL_BASE_CLASS@@(parent) { ; }

@@CLASS_NAME@@_model::~@@CLASS_NAME@@_model() { ; }

@@IMPLEMENT_LIST_RELATIONS_Q_INVOKABLE@@

@@IMPLEMENT_SYNC_NESTED_MODEL@@

namespace row {

@@IMPLEMENT_CONSTRUCTOR@@

@@IMPL_CONSTRUCTOR_WITH_PRIMARY_KEY@@

@@IMPLEMENT_DESTRUCTOR@@

@@IMPLEMENT_LIST_PROPERTIES_GETTER@@

@@IMPLEMENT_LIST_PROPERTIES_SETTER@@

// key initialised by@@INIT_PRIMARY_KEY_CONSTRUCTOR_IMPL_INPUT@@

} // namespace row

@@NAMESPACE_END@@
)";

} // namespace

QString everyNameHeader()
{
    return QString::fromLatin1(shopEveryNameHeader);
}

QString everyNameSource()
{
    return QString::fromLatin1(shopEveryNameSource);
}

// Written out by hand, not read from the project, so the list does not follow changes to the shop.
// Draft is missing because shop_setup turns its model off.
QStringList shopModelKeys()
{
    return {"sales::Order", "Customer", "VipCustomer", "ref::Country"};
}

QStringList shopModelFlatKeys()
{
    QStringList flat = shopModelKeys();
    // Turns "sales::Order" into "sales_Order" and leaves "Customer" as it is; only the local copy
    // changes.
    flat.replaceInStrings(QStringLiteral("::"), QStringLiteral("_"));
    return flat;
}

QMap<QString, QByteArray> maskedTree(const QString &dir, const QString &root)
{
    // The root must exist, because canonicalPath() returns an empty string for a missing folder.
    // Links in the path are resolved, so the text replaced below is the resolved form.
    const QString canonical = QDir(root).canonicalPath();
    QMap<QString, QByteArray> masked;
    const QMap<QString, QByteArray> files = tvltest::tree(dir);
    // Only the contents are masked, the relative paths stay as keys. With the root /tmp/x, a line
    // naming /tmp/x/model_view becomes <root>/model_view, the same in each run.
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        masked.insert(it.key(), services_test::maskedDates(QString::fromUtf8(it.value()))
                                    .replace(canonical, QStringLiteral("<root>"))
                                    .toUtf8());
    return masked;
}

QMap<QString, QByteArray> goldenTree(const QString &name)
{
    const QString root = QStringLiteral(TVL_SOURCE_DIR "/tests/plugins/TvlCppModelViewExport/golden/");
    QMap<QString, QByteArray> files;
    // The custom kind starts from the files of kind0, and its own folder is laid over them
    // afterwards. The order matters: inserting a map replaces the values of keys already present,
    // so a file found in both folders keeps the kind1 bytes.
    if (name == QLatin1String("kind1"))
        files = tvltest::tree(root + QStringLiteral("kind0"));
    files.insert(tvltest::tree(root + name));
    return files;
}

shop_setup::shop_setup()
{
    shop.entity(QStringLiteral("Draft"))->setMetaData(QStringLiteral("CPP_MODEL_VIEW_EXPORT"), QStringLiteral("false"));
    modelView.setCppExportPath(modelViewDir());
}

QString shop_setup::modelViewDir() const
{
    // Asking for the path also creates the folder. Repeated calls do no harm, since mkpath()
    // accepts a folder that already exists.
    const QString path = QDir(root()).filePath(QStringLiteral("model_view"));
    QDir().mkpath(path);
    return path;
}

model::project &shop_setup::project() const
{
    return *shop.project();
}

kz_bool shop_setup::exportEntitiesAndServices()
{
    plugin::cpp_export entities;
    entities.setCppExportPath(shop.entitiesDir());
    const kz_bool entityTree = plugin::cpp_builder(&entities).build(project());
    if (!entityTree)
        return entityTree;
    // The option is changed before the settings are saved, so the stored rows and the services
    // build below both work without the server application.
    shop.plugin.setGenerateServerApp(false);
    const QSqlError stored = shop.plugin.saveSettings();
    // A valid QSqlError means that an error occurred; its text becomes the description of the
    // failed result and the services are not built.
    if (stored.isValid())
        return kz_bool(false, 0, stored.text());
    return plugin::cpp_services_builder(&shop.plugin).build(project());
}

} // namespace model_view_test
