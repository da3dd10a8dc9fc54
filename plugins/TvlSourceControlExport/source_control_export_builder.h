#pragma once

// One export of the open project into the source-control tree: clears the
// old tree, then writes the root project file and one pretty-printed JSON
// file per element, each through the same file step (user-script hook,
// checked names and writes).

#include "core/mapping/support/kz_bool.h"

#include <rapidjson/document.h>

#include <QColor>
#include <QFont>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace kz {
class JzClass;
}
namespace model {
class persistable;
class project;
}
namespace tools {
class custom_javascript;
}

namespace plugin {

class source_control_export;

class source_control_export_builder : public QObject
{
    Q_OBJECT

public:
    typedef rapidjson::Document type_json_doc;
    typedef rapidjson::Value type_json_val;

    explicit source_control_export_builder(source_control_export *plugin);
    ~source_control_export_builder() override;

    kz_bool build(model::project &project);
    // Creates the export directory and the directories of the sub-path below
    // it; gives the absolute path of the deepest one.
    kz_bool checkOutputPath(const QString &subPath, QString *outPath);
    kz_bool cvtProjectToJson();

    // Pretty text, 4 spaces per level, UTF-8 without escapes of non-ASCII.
    static QString cvtJsonDocToQString(const type_json_doc &doc);
    static type_json_val cvtQStringToJsonVal(const QString &text, type_json_doc &doc);
    static type_json_val cvtQFontToJsonVal(const QFont &font, type_json_doc &doc);
    static type_json_val cvtQColorToJsonVal(const QColor &color, type_json_doc &doc);

    // Appends the persisted members that the class level registered itself,
    // in registration order, to the target object (the root when null);
    // related members and the left-out keys are passed over.
    static kz_bool cvtKzRegisteredClassToJson(kz::JzClass *pClass, const void *pOwner, type_json_doc &doc,
                                              const QStringList &lstExclude, type_json_val *pTarget,
                                              const QStringList &lstJsonText);
    // The "model::persistable" level: the two dates, then the meta data
    // in their order when there are any.
    static kz_bool cvtPersistableToJson(const model::persistable &object, type_json_doc &doc,
                                        type_json_val *pTarget, const QStringList &lstExclude);

Q_SIGNALS:
    void onMessage(const QString &text, int level, int timeout);

private:
    // The file step for a file of the directory below the output location:
    // checks the file name and the final path, runs the
    // user-script hook, writes the text and reports write errors; success
    // emits the message lead followed by the file's path and ")".
    kz_bool writeFile(const QString &outputLocation, const QString &fileDir, const QString &fileName,
                      const QString &jsonText, const QString &action, const QString &messageLead);

    source_control_export *m_pPlugin = nullptr;
    model::project *m_pProject = nullptr;
    std::shared_ptr<tools::custom_javascript> m_pScript;
    QHash<qint64, QString> m_lstEntityIds;
    QHash<qint64, QString> m_lstEnumIds;
    QHash<qint64, QString> m_lstCommentIds;
};

} // namespace plugin
