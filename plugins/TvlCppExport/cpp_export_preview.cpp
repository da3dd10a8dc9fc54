/*
 * Keeps the current project and at most one current element, an entity or an enumeration, as the
 * main window's signals report them. Both selection slots record the element, choose the page to
 * show and then have showGenerated fill the two editors through a builder made on demand. A change
 * in the option row is put into the plug-in, saved, and followed by a new run of the entity slot.
 * While the page is hidden, selections are recorded but no text is generated; showing it catches
 * up.
 */
#include "cpp_export_preview.h"

#include "cpp_builder.h"
#include "cpp_export.h"

#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/plugin/plugin_meta_types.h"
#include "core/tools/prompter.h"
#include "core/tools/syntax_highlighter.h"
#include "core/tools/wait_cursor.h"
#include "core/plugin/host.h"

#include <QGraphicsDropShadowEffect>

namespace view {

namespace {

// A settings read or write that failed is shown; the preview goes on with
// the values in memory.
void previewSettingsFailure(QWidget *parent, const plugin::cpp_export &plugin, const QString &lead,
                            const QSqlError &error)
{
    // A QSqlError is valid when it describes an error, so callers can pass the result of a load or
    // save straight in, and success shows nothing.
    if (error.isValid())
        tools::prompter::current().warning(parent, plugin.getName(), lead + error.text());
}

} // namespace

cpp_export_preview::cpp_export_preview(QWidget *parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    setupUi(this);
    init();
}

cpp_export_preview::~cpp_export_preview() = default;

void cpp_export_preview::init()
{
    auto *shadow = new QGraphicsDropShadowEffect(m_lblNoEntity);
    shadow->setColor(QColor(63, 63, 63, 100));
    shadow->setBlurRadius(10);
    shadow->setOffset(5, 5);
    m_lblNoEntity->setGraphicsEffect(shadow);

    // Hidden but still part of the option lists, because a button's position there is its template
    // number; removing it would shift the two after it.
    m_optKzPersistable->hide();
    m_txtCppTemplateHeader->setReadOnly(true);
    m_txtCppTemplateSource->setReadOnly(true);
    new tools::syntax_highlighter(m_txtCppTemplateHeader->document());
    new tools::syntax_highlighter(m_txtCppTemplateSource->document());
    for (QRadioButton *option : {m_optNoInheritance, m_optJzPersistable, m_optJzPersistableAndQObject,
                                 m_optKzPersistable, m_optCustomCppTemplate})
        connect(option, SIGNAL(toggled(bool)), this, SLOT(doOptCppTemplateChanged(bool)));
    connect(m_chkPImpl, SIGNAL(stateChanged(int)), this, SLOT(doChkPImplChanged(int)));

    plugin::registerMetaTypes();
    if (QWidget *window = plugin::host::window()) {
        // The signals are looked up by name at run time, since the window is known here as a plain
        // QWidget. A wrong signature compiles and just fails to connect. Update signals share the
        // selection slots, so an edited element is generated afresh.
        connect(window, SIGNAL(onLoadProject(model::project_ptr)), this, SLOT(doLoadProject(model::project_ptr)));
        connect(window, SIGNAL(onSelectEntity(model::entity_ptr)), this, SLOT(doSelectEntity(model::entity_ptr)));
        connect(window, SIGNAL(onUpdateEntity(model::entity_ptr)), this, SLOT(doSelectEntity(model::entity_ptr)));
        connect(window, SIGNAL(onSelectEnumeration(model::enumeration_ptr)), this,
                SLOT(doSelectEnumeration(model::enumeration_ptr)));
        connect(window, SIGNAL(onUpdateEnumeration(model::enumeration_ptr)), this,
                SLOT(doSelectEnumeration(model::enumeration_ptr)));
    }
    doSelectEntity(m_pEntity);
    doSelectEnumeration(m_pEnumeration);
}

void cpp_export_preview::setPlugin(plugin::cpp_export *plugin)
{
    const tools::wait_cursor waiting;
    // A builder reads the settings of the plug-in it was made with.
    if (plugin != m_pPlugin)
        m_pBuilder.reset();
    m_pPlugin = plugin;
    if (m_pPlugin)
        previewSettingsFailure(this, *m_pPlugin, tr("Error loading plugin settings : "), m_pPlugin->loadSettings());
    const int kind = m_pPlugin ? int(m_pPlugin->getCppTemplate()) : 0;
    // In the order of enum_template: 3, for instance, checks m_optJzPersistableAndQObject. A
    // number outside the list leaves the buttons as they are.
    const QList<QRadioButton *> options{m_optNoInheritance, m_optJzPersistable, m_optKzPersistable,
                                        m_optJzPersistableAndQObject, m_optCustomCppTemplate};
    if (kind >= 0 && kind < options.size())
        options.at(kind)->setChecked(true);
    // The plug-in already holds the value being set, so the slots that these changes trigger find
    // no difference and save nothing.
    m_chkPImpl->setChecked(m_pPlugin && m_pPlugin->getPImpl());
    // Called directly because setChecked sends no signal when the button is already checked, and
    // the preview still has to follow the reloaded settings.
    doOptCppTemplateChanged(true);
}

void cpp_export_preview::doOptCppTemplateChanged(bool checked)
{
    // Moving from one button to another sends toggled for both; the one switched off is ignored.
    if (!checked)
        return;
    const QList<const QRadioButton *> options{m_optNoInheritance, m_optJzPersistable, m_optKzPersistable,
                                              m_optJzPersistableAndQObject, m_optCustomCppTemplate};
    int kind = 0;
    for (int each = 0; each < options.size(); ++each) {
        if (options.at(each)->isChecked()) {
            kind = each;
            break;
        }
    }
    // Saves a real change by the user, not one that setPlugin made. If saving fails, the preview
    // still uses the new kind.
    if (m_pPlugin && kind != int(m_pPlugin->getCppTemplate())) {
        m_pPlugin->setCppTemplate(static_cast<plugin::cpp_template::enum_template>(kind));
        previewSettingsFailure(this, *m_pPlugin, tr("Error saving plugin settings : "), m_pPlugin->saveSettings());
    }
    // Refreshes a current entity. With an enumeration current the entity is null, and the call
    // leaves that enumeration in place.
    doSelectEntity(m_pEntity);
}

void cpp_export_preview::doChkPImplChanged(int)
{
    if (!m_pPlugin || m_chkPImpl->isChecked() == m_pPlugin->getPImpl())
        return;
    m_pPlugin->setPImpl(m_chkPImpl->isChecked());
    previewSettingsFailure(this, *m_pPlugin, tr("Error saving plugin settings : "), m_pPlugin->saveSettings());
    doSelectEntity(m_pEntity);
}

void cpp_export_preview::doLoadProject(model::project_ptr project)
{
    // Set before setPlugin, whose refresh reads it. The old selection is dropped because it
    // belongs to the previous project, and the settings are reloaded because they are stored per
    // project.
    m_pProject = project;
    m_pEntity.reset();
    m_pEnumeration.reset();
    setPlugin(m_pPlugin);
}

template <class T>
void cpp_export_preview::showGenerated(T &element)
{
    if (!m_bVisible || !m_pProject || !m_pPlugin)
        return;
    // setPlugin drops the builder when the plug-in changes, so one found here was made for the
    // current plug-in.
    if (!m_pBuilder)
        m_pBuilder = std::make_unique<plugin::cpp_builder>(m_pPlugin);
    m_txtCppTemplateHeader->setPlainText(m_pBuilder->buildHeader(*m_pProject, element));
    m_txtCppTemplateSource->setPlainText(m_pBuilder->buildSource(*m_pProject, element));
}

void cpp_export_preview::doSelectEntity(model::entity_ptr entity)
{
    const plugin::host *window = plugin::host::instance();
    // While a plug-in runs, the call is ignored altogether, and the previous entity stays current.
    if (window && window->isExecutingPlugin())
        return;
    const tools::wait_cursor waiting;
    m_pEntity = entity;
    // A null entity leaves the enumeration alone, which the refresh calls rely on. An entity with
    // id 0 clears both, so the empty page appears.
    if (m_pEntity) {
        m_pEnumeration.reset();
        if (m_pEntity->getId() == 0)
            m_pEntity.reset();
    }
    updateShowHidePreview();
    if (m_pEntity)
        showGenerated(*m_pEntity);
}

void cpp_export_preview::doSelectEnumeration(model::enumeration_ptr enumeration)
{
    const tools::wait_cursor waiting;
    m_pEnumeration = enumeration;
    // Mirrors doSelectEntity: an enumeration replaces the entity, null changes nothing else, and
    // id 0 leaves no current element.
    if (m_pEnumeration) {
        m_pEntity.reset();
        if (m_pEnumeration->getId() == 0)
            m_pEnumeration.reset();
    }
    updateShowHidePreview();
    if (m_pEnumeration)
        showGenerated(*m_pEnumeration);
}

void cpp_export_preview::updateShowHidePreview()
{
    const bool current = (m_pEntity || m_pEnumeration) && m_pPlugin;
    m_stackedWidget->setCurrentWidget(current ? m_widgetEntity : m_widgetNoEntity);
    m_widgetOptCppTemplate->setVisible(!m_pEnumeration);
    updateGeometry();
}

void cpp_export_preview::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Set before the two calls, as showGenerated returns at once while it is false. At most one of
    // them has an element to generate.
    m_bVisible = true;
    doSelectEntity(m_pEntity);
    doSelectEnumeration(m_pEnumeration);
}

void cpp_export_preview::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_bVisible = false;
}

} // namespace view
