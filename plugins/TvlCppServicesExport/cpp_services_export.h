#pragma once

// The C++ services export plug-in: keeps its settings (export directory,
// template kind, custom templates, entity-project path form, namespace,
// sample server, custom files, user script) in the project file, takes
// command-line options on its first run, reads two settings of the C++
// entity export, and runs an export through its builder, which it keeps.

#include "core/plugin/export_interface.h"

#include <QString>
#include <QVariant>

#include <memory>

namespace plugin {
class host;
}

namespace plugin {

class cpp_services_builder;

namespace cpp_services_template {
enum enum_template : qint32 { built_in = 0, custom = 1 };
}

class cpp_services_export : public export_interface
{
    Q_OBJECT
    Q_INTERFACES(plugin::export_interface)

public:
    cpp_services_export();
    ~cpp_services_export() override;

    // The export directory as stored, or resolved against the project file.
    QString getCppExportPath(bool resolve) const;
    void setCppExportPath(const QString &path) { m_sCppExportPath = path; }
    cpp_services_template::enum_template getCppTemplate() const { return m_eCppTemplate; }
    void setCppTemplate(cpp_services_template::enum_template kind) { m_eCppTemplate = kind; }
    QString getCustomCppTemplate_HPP() const { return m_sCustomCppTemplate_HPP; }
    void setCustomCppTemplate_HPP(const QString &text) { m_sCustomCppTemplate_HPP = text; }
    QString getCustomCppTemplate_CPP() const { return m_sCustomCppTemplate_CPP; }
    void setCustomCppTemplate_CPP(const QString &text) { m_sCustomCppTemplate_CPP = text; }
    bool getUseRelativePath() const { return m_bUseRelativePath; }
    void setUseRelativePath(bool relative) { m_bUseRelativePath = relative; }
    QString getServicesNamespace() const { return m_sServicesNamespace; }
    void setServicesNamespace(const QString &nameSpace) { m_sServicesNamespace = nameSpace; }
    bool getGenerateServerApp() const { return m_bGenerateServerApp; }
    void setGenerateServerApp(bool generate) { m_bGenerateServerApp = generate; }
    // The sample server's directory as stored, or resolved against the
    // project file.
    QString getServerAppLocation(bool resolve) const;
    void setServerAppLocation(const QString &path) { m_sServerAppLocation = path; }
    bool getGenerateCustomFiles() const { return m_bGenerateCustomFiles; }
    void setGenerateCustomFiles(bool generate) { m_bGenerateCustomFiles = generate; }
    QString getCustomScriptFile() const { return m_sCustomScriptFile; }
    void setCustomScriptFile(const QString &file) { m_sCustomScriptFile = file; }

    // Whether the entity gets services classes: not abstract, and its
    // meta-data "CPP_SERVICES_EXPORT" is neither "0" nor "FALSE" (any case).
    bool canCreateService(const model::entity &entity) const;

    // One stored setting of the C++ entity export; invalid without an open
    // project, without such a row, or when the rows cannot be read.
    QVariant getCppExportPluginParameterValue(const QString &key) const;
    // That export's directory resolved against the project file; empty
    // when it has none.
    QString getCppEntitiesExportPath() const;
    // That directory relative to this export's resolved directory; empty
    // when either is unset.
    QString getCppEntitiesRelativePath() const;

    // Assigns the file's text unless the file cannot be read or is empty.
    void readFile(const QString &path, QString &text) const;

    // Applies the command-line options of the window to the settings in
    // memory (an export does it on its first run in the process only); false
    // with the message of a yes/no option given another value.
    [[nodiscard]] kz_bool applyCommandLineOptions(const plugin::host &window);

public Q_SLOTS:
    QString getGuid() const override;
    QString getName() const override;
    QString getShortDesc() const override;
    QString getDescription() const override;
    QString getVersion() const override;
    QString getCommandLineInfos() const override;
    QIcon getIcon() const override;
    QIcon getIconSettings() const override;
    bool hasSettings() const override;
    bool showSettings() override;
    [[nodiscard]] QSqlError saveSettings() override;
    [[nodiscard]] QSqlError loadSettings() override;
    void clearSettings() override;
    QWidget *getPreviewWidget() override;
    void terminate() override;
    kz_bool exportProject(model::project &project) override;

private:
    // The first run of the process that finds the main window takes the
    // command-line options; they are not saved. Gives what applying them said.
    [[nodiscard]] kz_bool readCommandLineOptions();

    QString m_sCppExportPath;
    // The C++ entity export's path given on the command line (used when
    // none is stored).
    QString m_sCppEntitiesPathGiven;
    cpp_services_template::enum_template m_eCppTemplate = cpp_services_template::built_in;
    QString m_sCustomCppTemplate_HPP;
    QString m_sCustomCppTemplate_CPP;
    bool m_bUseRelativePath = true;
    QString m_sServicesNamespace = QStringLiteral("services");
    bool m_bGenerateServerApp = true;
    QString m_sServerAppLocation;
    std::unique_ptr<cpp_services_builder> m_pBuilder;
    bool m_bGenerateCustomFiles = true;
    QString m_sCustomScriptFile;
};

} // namespace plugin
