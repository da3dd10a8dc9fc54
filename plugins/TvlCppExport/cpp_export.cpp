/*
 * Holds the export's settings in memory and hands them to the code that uses them: the settings
 * dialog, the preview page and the builder. An export goes through runExport, which is given one
 * callback that applies the command-line options and another that builds the project. The builder
 * is made on the first build and kept for later ones. The preview page is made on request and may
 * be deleted by its window, so it is held by a guarded pointer and detached before the plug-in
 * goes away.
 */
#include "cpp_export.h"

#include "cpp_builder.h"
#include "cpp_export_preview.h"
#include "cpp_export_settings.h"

#include "engine_export_start.h"
#include "engine_files.h"
#include "engine_options.h"

#include "core/context/ctx_project.h"
#include "core/plugin/accepted_guids.h"
#include "core/tools/prompter.h"
#include "core/tools/wait_cursor.h"
#include "core/plugin/host.h"

namespace plugin {

cpp_export::cpp_export() = default;

// Defined here, where cpp_builder is a complete type, because the unique_ptr to it can't be
// destroyed with the header's forward declaration. The page holds a plain pointer to this object,
// so it has to be released first.
cpp_export::~cpp_export()
{
    resetPreviewWidget();
}

QString cpp_export::getGuid() const
{
    return QString::fromLatin1(guid::cpp_export);
}

QString cpp_export::getName() const
{
    return QStringLiteral("TvlCppExport");
}

QString cpp_export::getShortDesc() const
{
    return QStringLiteral("Export to C++ project");
}

QString cpp_export::getDescription() const
{
    return QStringLiteral("This plugin exports current opened project to a C++ project.");
}

QString cpp_export::getVersion() const
{
    return QStringLiteral("1.2.3");
}

QString cpp_export::getCommandLineInfos() const
{
    // The option names after the prefix repeat those in applyCommandLineOptions, and the template
    // numbers repeat enum_template. A change to either has to be made here too.
    return QStringLiteral(
               "\n  !!! Note : this plugin loads automatically previous parameters values before starting the "
               "export process, but you can use following parameters to override them !!!")
           + QStringLiteral("\n  --TvlCppExport_path=\"<Export Path>\" : [Optional] C++ export path parameter")
           + QStringLiteral("\n  --TvlCppExport_template_type=<numeric value> : [Optional] C++ template type "
                            "selected to build C++ files (0=no_inheritance, 1=jz_persistable, 2=kz_persistable, "
                            "3=jz_persistable_and_q_object, 4=custom)")
           + QStringLiteral("\n  --TvlCppExport_template_header=\"<Template Header>\" : [Optional] Custom C++ "
                            "template header file path (TvlCppExport_template_type parameter must be equal to 4, "
                            "which means custom)")
           + QStringLiteral("\n  --TvlCppExport_template_source=\"<Template Source>\" : [Optional] Custom C++ "
                            "template source file path (TvlCppExport_template_type parameter must be equal to 4, "
                            "which means custom)")
           + QStringLiteral("\n  --TvlCppExport_kzeron_relative_path=0/1 : [Optional] Relative path to Kzeron "
                            "library")
           + QStringLiteral("\n  --TvlCppExport_generate_custom_files=0/1 : [Optional] Generate a custom directory "
                            "with custom files for each entity")
           + QStringLiteral("\n  --TvlCppExport_generate_pimpl=0/1 : [Optional] Generate all persistent classes "
                            "using the PIMPL (Private Implementation) idiom")
           + QStringLiteral("\n  --TvlCppExport_custom_javacript=\"<Custom JS>\" : [Optional] Custom script "
                            "(javascript file) to change the default behaviour of the export process");
}

QIcon cpp_export::getIcon() const
{
    return QIcon(QStringLiteral(":/cpp_export/images/cpp_export.png"));
}

QIcon cpp_export::getIconSettings() const
{
    return getIcon();
}

bool cpp_export::hasSettings() const
{
    return true;
}

bool cpp_export::showSettings()
{
    view::cpp_export_settings dialog(plugin::host::window());
    dialog.setPlugin(this);
    return tools::prompter::current().execDialog(&dialog) == QDialog::Accepted;
}

// Repeats the initial values of the members in the header, including custom files being on by
// default; the two sets have to stay equal.
void cpp_export::clearSettings()
{
    m_sCppExportPath.clear();
    m_eCppTemplate = cpp_template::no_inheritance;
    m_sCustomCppTemplate_HPP.clear();
    m_sCustomCppTemplate_CPP.clear();
    m_bRelativePathKzeron = false;
    m_bGenerateCustomFiles = true;
    m_bPImpl = false;
    m_sCustomScriptFile.clear();
}

QWidget *cpp_export::getPreviewWidget()
{
    if (m_bTerminated)
        return nullptr;
    // The guarded pointer turns null when the window deletes the page, so the next request makes a
    // new one.
    if (!m_pPreviewWidget) {
        m_pPreviewWidget = new view::cpp_export_preview();
        m_pPreviewWidget->setWindowTitle(tr("C++ preview"));
        m_pPreviewWidget->setWindowIcon(getIcon());
    }
    // Done on each request, also for an existing page: setPlugin reloads the settings and brings
    // the option row up to date.
    m_pPreviewWidget->setPlugin(this);
    return m_pPreviewWidget;
}

// Does nothing without a page, so terminate and the destructor can both call it.
void cpp_export::resetPreviewWidget()
{
    if (!m_pPreviewWidget)
        return;
    m_pPreviewWidget->disconnect();
    // The disconnect above covers signals sent by the page. The window's selection signals go the
    // other way and have to be cut separately, or they could still reach the page before its
    // deferred deletion.
    if (const QWidget *window = plugin::host::window())
        QObject::disconnect(window, nullptr, m_pPreviewWidget, nullptr);
    m_pPreviewWidget->setParent(nullptr);
    m_pPreviewWidget->setPlugin(nullptr);
    m_pPreviewWidget->close();
    m_pPreviewWidget->deleteLater();
    // deleteLater leaves the object alive until the event loop runs, so the pointer is cleared by
    // hand to keep the dying page from being returned again.
    m_pPreviewWidget.clear();
}

void cpp_export::terminate()
{
    export_interface::terminate();
    resetPreviewWidget();
    // From here on getPreviewWidget returns null, which keeps a late request from making a page
    // for a plug-in that has ended.
    m_bTerminated = true;
}

QString cpp_export::getCppExportPath(bool resolve) const
{
    return resolve ? context::ctx_project::getPathFromProjectFile(m_sCppExportPath) : m_sCppExportPath;
}

void cpp_export::readFile(const QString &path, QString &text) const
{
    tools::cpp_engine::readFile(path, text);
}

kz_bool cpp_export::readCommandLineOptions()
{
    // Static, so the flag is shared by all instances in the process. Without a main window it
    // stays true, and a later export tries again.
    static bool bCanGetAppArg = true;
    const plugin::host *window = plugin::host::instance();
    if (!bCanGetAppArg || !window)
        return kz_bool(true);
    // Cleared before the options are applied: if they fail, that export gets the error, and the
    // next one goes on without reading them again.
    bCanGetAppArg = false;
    return applyCommandLineOptions(*window);
}

// There is no early return, so after a bad value the remaining options are still applied, and the
// outcome is collected in result().
kz_bool cpp_export::applyCommandLineOptions(const plugin::host &window)
{
    const tools::cpp_engine::command_line_options options(window, QStringLiteral("TvlCppExport"));
    options.applyText("path", m_sCppExportPath);
    options.applyKind("template_type", m_eCppTemplate);
    options.applyFileText("template_header", m_sCustomCppTemplate_HPP);
    options.applyFileText("template_source", m_sCustomCppTemplate_CPP);
    options.applyFlag("kzeron_relative_path", m_bRelativePathKzeron);
    options.applyFlag("generate_custom_files", m_bGenerateCustomFiles);
    options.applyFlag("generate_pimpl", m_bPImpl);
    options.applyScript("custom_javacript", m_sCustomScriptFile);
    return options.result();
}

kz_bool cpp_export::exportProject(model::project &project)
{
    const tools::cpp_engine::export_start_texts texts{
        tr("Error loading plugin settings : "),
        tr("Cannot export project to C++ files : project name is empty"),
        tr("Export path to create C++ files doesn't exist : '")};
    return tools::cpp_engine::runExport(
        *this, project, [this] { return readCommandLineOptions(); }, m_sCppExportPath, m_sCustomScriptFile, texts,
        [this, &project] {
            // The signal is connected together with the creation, hence once; connecting on each
            // run would repeat every message.
            if (!m_pBuilder) {
                m_pBuilder = std::make_unique<cpp_builder>(this);
                connect(m_pBuilder.get(), SIGNAL(onMessage(const QString &, int, int)), this,
                        SIGNAL(onMessage(const QString &, int, int)));
            }
            // Lives until build has returned, so the cursor covers the build and not the steps
            // that runExport takes before it.
            const tools::wait_cursor waiting;
            return m_pBuilder->build(project);
        });
}

} // namespace plugin
