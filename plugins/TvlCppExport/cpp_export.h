#pragma once

// The C++ entity export plug-in: keeps its settings (export directory,
// template kind, custom templates, mapping-library path form, custom files,
// PIMPL, user script) in the project file, takes command-line options on its
// first run, and runs an export through its builder, which it keeps.

#include "core/plugin/export_interface.h"

#include <QPointer>
#include <QString>

#include <memory>

namespace view {
class cpp_export_preview;
} // namespace view

namespace plugin {

class cpp_builder;
class host;

namespace cpp_template {
enum enum_template : qint32 { no_inheritance = 0, jz_persistable = 1, kz_persistable = 2,
                     jz_persistable_and_q_object = 3, custom = 4 };
}

class cpp_export : public export_interface
{
    Q_OBJECT
    Q_INTERFACES(plugin::export_interface)

public:
    cpp_export();
    ~cpp_export() override;

    // The export path as stored, or resolved against the project file.
    QString getCppExportPath(bool resolve) const;
    void setCppExportPath(const QString &path) { m_sCppExportPath = path; }
    cpp_template::enum_template getCppTemplate() const { return m_eCppTemplate; }
    void setCppTemplate(cpp_template::enum_template kind) { m_eCppTemplate = kind; }
    QString getCustomCppTemplate_HPP() const { return m_sCustomCppTemplate_HPP; }
    void setCustomCppTemplate_HPP(const QString &text) { m_sCustomCppTemplate_HPP = text; }
    QString getCustomCppTemplate_CPP() const { return m_sCustomCppTemplate_CPP; }
    void setCustomCppTemplate_CPP(const QString &text) { m_sCustomCppTemplate_CPP = text; }
    bool getRelativePathKzeron() const { return m_bRelativePathKzeron; }
    void setRelativePathKzeron(bool relative) { m_bRelativePathKzeron = relative; }
    bool getGenerateCustomFiles() const { return m_bGenerateCustomFiles; }
    void setGenerateCustomFiles(bool generate) { m_bGenerateCustomFiles = generate; }
    bool getPImpl() const { return m_bPImpl; }
    void setPImpl(bool pimpl) { m_bPImpl = pimpl; }
    QString getCustomScriptFile() const { return m_sCustomScriptFile; }
    void setCustomScriptFile(const QString &file) { m_sCustomScriptFile = file; }

    // Assigns the file's text (carriage returns kept) unless the file cannot
    // be read or is empty.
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
    // Disconnects, detaches and deletes (later) the preview page, with no
    // plug-in left in it.
    void resetPreviewWidget();
    // The first run of the process that finds the main window takes the
    // command-line options; they are not saved. Gives what applying them said.
    [[nodiscard]] kz_bool readCommandLineOptions();

    QString m_sCppExportPath;
    cpp_template::enum_template m_eCppTemplate = cpp_template::no_inheritance;
    QString m_sCustomCppTemplate_HPP;
    QString m_sCustomCppTemplate_CPP;
    std::unique_ptr<cpp_builder> m_pBuilder;
    // Guarded: the window that shows the page owns it and may delete it.
    QPointer<view::cpp_export_preview> m_pPreviewWidget;
    bool m_bTerminated = false;
    bool m_bRelativePathKzeron = false;
    bool m_bGenerateCustomFiles = true;
    bool m_bPImpl = false;
    QString m_sCustomScriptFile;
};

} // namespace plugin
