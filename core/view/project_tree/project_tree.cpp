// The explorer's registration as a stored record, its construction and
// wiring, and its combo of recent projects.
#include "core/plugin/host.h"
#include "core/view/project_tree/project_tree.h"

#include "core/mapping/registration/kz_register.h"
#include "core/model/project/project.h"
#include "core/tools/scoped_in_event.h"
#include "core/view/view_record_stream.h"

// Describes how the explorer's own state is stored, reaching its private members through the
// friend declaration in the class. The member id starts at 1 and serves as the key, which keeps
// the state in a single row. The strings name the stored columns, so renaming one breaks the match
// with existing project files.
template <>
void kz::register_class(kz::KzClass<view::project_tree> &descriptor)
{
    using view::project_tree;
    descriptor.setName(QStringLiteral("t_view_project_tree"));
    kz::KzDataMemberX<project_tree> *members = descriptor.dataMemberX();
    members->id(&project_tree::id, QStringLiteral("id"));
    members->add(&project_tree::pos_scroll_x, QStringLiteral("pos_scroll_x"));
    members->add(&project_tree::pos_scroll_y, QStringLiteral("pos_scroll_y"));
    // Node key -> expanded, stored as its archive text.
    if (kz::JzDataMember *state =
            members->add(&project_tree::lst_expanded_state, QStringLiteral("lst_expanded_state")))
        state->setSqlType(QStringLiteral("TEXT"));
}

KZ_REGISTER_MAPPED_CLASS_WITH_ARCHIVE(view, project_tree)

namespace view {

TVL_VIEW_RECORD_STREAM_OPERATORS(project_tree)

project_tree::project_tree(QWidget *parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    m_ui.setupUi(this);
    // The filter timer is the explorer's own: it filters once per pause.
    connect(&m_timerFilter, SIGNAL(timeout()), this, SLOT(doTimerFilterEntity()));
}

project_tree::~project_tree() = default;

void project_tree::init()
{
    // The model signals come from the main window, so without it nothing is connected.
    QWidget *window = plugin::host::window();
    if (!window)
        return;
    // Builds the combo from the list held so far; with no list it offers just the blank, new and
    // open entries.
    setListOfProjects(m_pListOfProjects, nullptr);
    // Registered under the exact names used in the signal signatures, so that Qt can also deliver
    // these pointers through queued connections.
    qRegisterMetaType<model::project_ptr>("model::project_ptr");
    qRegisterMetaType<model::entity_ptr>("model::entity_ptr");
    qRegisterMetaType<model::property_ptr>("model::property_ptr");
    qRegisterMetaType<model::enumeration_ptr>("model::enumeration_ptr");
    qRegisterMetaType<model::comment_ptr>("model::comment_ptr");

    connect(m_ui.m_tvProject, SIGNAL(itemSelectionChanged()), this, SLOT(doTvItemSelectionChanged()));
    connect(m_ui.m_tvProject, SIGNAL(customContextMenuRequested(const QPoint &)), this,
            SLOT(doTvShowContextMenu(const QPoint &)));
    connect(m_ui.m_cboListOfProjects, SIGNAL(currentIndexChanged(int)), this,
            SLOT(doCboListOfProjectsChange(int)));
    connect(window, SIGNAL(onLoadProject(model::project_ptr)), this,
            SLOT(doLoadProject(model::project_ptr)));
    // Makes sixteen connections, four actions for each of four kinds. "Insert" and the entity
    // entry, for instance, connect the window's onInsertEntity(model::entity_ptr) to
    // doInsertEntity(model::entity_ptr) here. The property slots with empty bodies exist in the
    // class so that these pairs resolve.
    for (const char *kind : {"Entity(model::entity_ptr)", "Property(model::property_ptr)",
                             "Enumeration(model::enumeration_ptr)", "Comment(model::comment_ptr)"})
        for (const char *action : {"Insert", "Update", "Delete", "Select"}) {
            const QByteArray signature = QByteArray(action) + kind;
            // SIGNAL() and SLOT() accept only literal text, so the code digit they would put in
            // front is added by hand. A misspelt name compiles and fails only at run time, when
            // connect() finds no such signal or slot.
            connect(window, QByteArray(QT_STRINGIFY(QSIGNAL_CODE) "on" + signature).constData(),
                    this, QByteArray(QT_STRINGIFY(QSLOT_CODE) "do" + signature).constData());
        }
    connect(m_ui.m_txtSearchEntity, SIGNAL(textChanged(const QString &)), this,
            SLOT(doFilterTextChanged(const QString &)));
    connect(m_ui.m_txtSearchProperty, SIGNAL(textChanged(const QString &)), this,
            SLOT(doFilterTextChanged(const QString &)));
    // The search buttons call the timer's slot directly, so they filter at once instead of waiting
    // for a pause in typing.
    connect(m_ui.m_btnSearchEntity, SIGNAL(clicked()), this, SLOT(doTimerFilterEntity()));
    connect(m_ui.m_btnSearchProperty, SIGNAL(clicked()), this, SLOT(doTimerFilterEntity()));
    connect(m_ui.m_btnExpandAll, SIGNAL(clicked()), this, SLOT(doExpandAll()));
    connect(m_ui.m_btnExpandEntity, SIGNAL(clicked()), this, SLOT(doExpandEntity()));
    connect(m_ui.m_btnExpandEnum, SIGNAL(clicked()), this, SLOT(doExpandEnum()));
    connect(m_ui.m_btnCollapseAll, SIGNAL(clicked()), this, SLOT(doCollapseAll()));
    connect(m_ui.m_btnCollapseEntity, SIGNAL(clicked()), this, SLOT(doCollapseEntity()));
    connect(m_ui.m_btnCollapseEnum, SIGNAL(clicked()), this, SLOT(doCollapseEnum()));
}

void project_tree::setListOfProjects(std::shared_ptr<type_list_of_projects> list,
                                     model::project_ptr current)
{
    // Clearing, filling and selecting all change the combo's current index. The flag makes
    // doCboListOfProjectsChange() ignore those changes; without it a rebuild could load a project
    // or open a dialog.
    const tools::scoped_in_event inEvent(m_bInEventCbo, true, -1);
    m_pListOfProjects = std::move(list);
    m_timerFilter.stop();
    QComboBox *combo = m_ui.m_cboListOfProjects;
    combo->clear();
    const auto add = [combo](const QIcon &icon, const QString &text, const QString &data) {
        combo->insertItem(combo->count(), icon, text, data);
    };
    // Qt makes the first item added to an empty combo current, so this blank entry is what shows
    // when no project is selected.
    add(QIcon(), QString(), QStringLiteral("TVL_NOTHING"));
    if (m_pListOfProjects && m_pListOfProjects->count() > 0) {
        for (long i = 0; i < m_pListOfProjects->count(); ++i) {
            const model::project_ptr project = m_pListOfProjects->getByPosition(i);
            if (!project)
                continue;
            const QString text = project->getName() + QStringLiteral(" - ") + project->getLocation();
            add(QIcon(QStringLiteral(":/images/project.png")), text, project->getKey());
            // The item just added is the last one, hence count() - 1.
            combo->setItemData(combo->count() - 1, text, Qt::ToolTipRole);
        }
        add(QIcon(), QStringLiteral("----------------"), QStringLiteral("TVL_NOTHING"));
    }
    add(QIcon(QStringLiteral(":/images/new.png")), tr("New project..."),
        QStringLiteral("TVL_NEW_PROJECT"));
    add(QIcon(QStringLiteral(":/images/open.png")), tr("Open project..."),
        QStringLiteral("TVL_OPEN_PROJECT"));
    if (!current)
        return;
    // With two projects the items are blank, two projects, separator, new and open, so the search
    // starts at 5 and a match lies at 2 or 1. A project missing from the list leaves the blank
    // entry current.
    for (int index = combo->count() - 1; index >= 0; --index)
        if (combo->itemData(index).toString() == current->getKey()) {
            combo->setCurrentIndex(index);
            break;
        }
}

void project_tree::doCboListOfProjectsChange(int index)
{
    if (m_bInEventCbo)
        return;
    QComboBox *combo = m_ui.m_cboListOfProjects;
    // Qt reports -1 when the combo has no current item.
    if (index < 0) {
        combo->setToolTip(QString());
        return;
    }
    combo->setToolTip(combo->itemText(index));
    const QString data = combo->itemData(index).toString();
    // Covers both the blank entry and the separator, which carry the same data.
    if (data == QLatin1String("TVL_NOTHING"))
        return;
    if (data == QLatin1String("TVL_NEW_PROJECT")) {
        emit onNewProject();
        return;
    }
    if (data == QLatin1String("TVL_OPEN_PROJECT")) {
        emit onOpenProject();
        return;
    }
    // Other data is a project key. It is looked up in the list again, and if no project has it,
    // nothing is emitted.
    for (long i = 0; m_pListOfProjects && i < m_pListOfProjects->count(); ++i) {
        const model::project_ptr project = m_pListOfProjects->getByPosition(i);
        if (project && project->getKey() == data) {
            emit onLoadProject(project);
            return;
        }
    }
}

void project_tree::clearTreeView(bool keepFilter)
{
    // The tree owns its nodes and clear() deletes them, so the plain pointers and both namespace
    // maps are dropped first; a later lookup then cannot return a deleted node.
    m_pItemProject = nullptr;
    m_pItemAllEntities = nullptr;
    m_pItemAllEnums = nullptr;
    m_pItemAllComments = nullptr;
    m_lstEntityNamespace.clear();
    m_lstEnumNamespace.clear();
    m_ui.m_tvProject->clear();
    if (keepFilter)
        return;
    m_ui.m_txtSearchProperty->setText(QString());
    m_ui.m_txtSearchEntity->setText(QString());
    // The timer is stopped last because emptying the two texts triggers doFilterTextChanged();
    // stopping it earlier could leave a filter run pending on the emptied tree.
    m_timerFilter.stop();
}

} // namespace view
