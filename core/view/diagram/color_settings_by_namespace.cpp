#include "core/view/diagram/color_settings_by_namespace.h"

#include "core/context/ctx_project.h"
#include "core/context/ctx_scoped.h"
#include "core/tools/help_manual.h"
#include "core/tools/prompter.h"
#include "core/tools/scoped_in_event.h"
#include "core/tools/wait_cursor.h"
#include "core/view/diagram/color_override.h"
#include "core/view/diagram/color_settings_preview.h"
#include "kzeron/dao/kz_dao_call_query.h"
#include "kzeron/database/kz_sql_query.h"

#include <QShortcut>

namespace view {

namespace {

const QString namespaceLevel = QStringLiteral("NAMESPACE");
const int namespaceRole = Qt::UserRole + 1;

// Appends the distinct namespaces the statement returns; false (with a
// warning) when it fails.
bool readNamespaces(QWidget *parent, const QString &sql, const QString &lead, QStringList &names)
{
    kz::KzSqlQuery query(sql);
    const QSqlError error = kz::dao::call_query(query);
    if (error.isValid()) {
        tools::prompter::current().warning(parent, QStringLiteral("Tavrelo"), lead + error.text());
        return false;
    }
    for (long row = 0; row < query.getSqlResultRowCount(); ++row) {
        const QString name = query.getSqlResultAt(row, QStringLiteral("namespace")).toString();
        if (!names.contains(name))
            names.append(name);
    }
    return true;
}

} // namespace

color_settings_by_namespace::color_settings_by_namespace(QWidget *parent, Qt::WindowFlags flags)
    : box_colors_dialog(parent, flags)
{
    m_ui.setupUi(this);
    init();
}

color_settings_by_namespace::~color_settings_by_namespace() = default;

QList<color_button_group> color_settings_by_namespace::colorGroups() const
{
    return boxColorButtonGroups(m_ui);
}

void color_settings_by_namespace::init()
{
    const tools::scoped_in_event filling(m_bInEvent, true, -1);
    connect(m_ui.m_lstNamespace, SIGNAL(currentItemChanged(QListWidgetItem *, QListWidgetItem *)), this,
            SLOT(doCurrentItemChanged(QListWidgetItem *, QListWidgetItem *)));
    static const char *const groupSlots[4] = {
        SLOT(doGrpColorEntityClicked(bool)), SLOT(doGrpColorEntityAbstractClicked(bool)),
        SLOT(doGrpColorEntityReadOnlyClicked(bool)), SLOT(doGrpColorEnumClicked(bool))};
    const QList<color_button_group> groups = colorGroups();
    connectBoxColorButtons(groups);
    for (int g = 0; g < groups.size(); ++g)
        connect(groups.at(g).box, SIGNAL(clicked(bool)), this, groupSlots[g]);
    connect(m_ui.m_btnNamespaceBackgroundColor, SIGNAL(clicked()), this, SLOT(doClickBtnNamespaceBackgroundColor()));
    m_ui.m_btnNamespaceBackgroundColor->setAutoFillBackground(true);
    connect(m_ui.m_chkNamespaceBackgroundColor, SIGNAL(stateChanged(int)), this,
            SLOT(doChkNamespaceBackgroundChanged(int)));
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), SIGNAL(activated()), this,
            SLOT(doClickBtnHelpManual()));
    connect(m_ui.m_btnHelpManual, SIGNAL(clicked()), this, SLOT(doClickBtnHelpManual()));
    initListOfNamespace();
    initColors();
}

void color_settings_by_namespace::initListOfNamespace()
{
    m_ui.m_lstNamespace->clear();
    m_sNamespace.clear();
    if (!context::ctx_project::getProject())
        return;
    QStringList names;
    {
        const context::ctx_scoped onProject(context::ctx_project::getSingleton());
        if (!readNamespaces(this, QStringLiteral("SELECT DISTINCT namespace FROM t_entity ORDER BY namespace ASC"),
                            tr("Error fetching list of entity namespace :\n"), names)
            || !readNamespaces(this,
                               QStringLiteral("SELECT DISTINCT namespace FROM t_enumeration ORDER BY namespace ASC"),
                               tr("Error fetching list of enumeration namespace :\n"), names))
            return;
    }
    std::sort(names.begin(), names.end());
    for (const QString &name : std::as_const(names)) {
        auto *item = new QListWidgetItem(QStringLiteral("{ } ") + name, m_ui.m_lstNamespace);
        item->setData(namespaceRole, name);
        item->setToolTip(item->text());
    }
    if (m_ui.m_lstNamespace->count() > 0)
        m_ui.m_lstNamespace->setCurrentRow(0);
}

void color_settings_by_namespace::selectNamespace(const QString &ns)
{
    for (int row = 0; row < m_ui.m_lstNamespace->count(); ++row)
        if (m_ui.m_lstNamespace->item(row)->data(namespaceRole).toString() == ns) {
            m_ui.m_lstNamespace->setCurrentRow(row);
            return;
        }
}

void color_settings_by_namespace::doCurrentItemChanged(QListWidgetItem *current, QListWidgetItem *)
{
    const tools::wait_cursor waiting;
    const tools::scoped_in_event filling(m_bInEvent, true, -1);
    m_sNamespace.clear();
    if (!current)
        return;
    m_sNamespace = current->data(namespaceRole).toString();
    initColors();
}

void color_settings_by_namespace::initColors()
{
    const tools::wait_cursor waiting;
    const tools::scoped_in_event filling(m_bInEvent, true, -1);
    for (const color_button_group &group : colorGroups()) {
        const color_settings::color_settings_ptr record =
            color_settings::getColorByNamespace(group.normalKey, m_sNamespace);
        group.box->setChecked(record && record->getColorLevel() == namespaceLevel);
        if (record)
            showColorsOnButtons(group, *record);
    }
    const color_settings::color_settings_ptr background =
        color_settings::getColorByNamespace(QStringLiteral("NAMESPACE_BACKGROUND"), m_sNamespace);
    const bool ownBackground = background && background->getColorLevel() == namespaceLevel;
    m_ui.m_btnNamespaceBackgroundColor->setEnabled(ownBackground);
    m_ui.m_chkNamespaceBackgroundColor->setChecked(ownBackground);
    if (ownBackground) {
        setColorOfButton(m_ui.m_btnNamespaceBackgroundColor, background->getColor1());
    } else {
        m_ui.m_btnNamespaceBackgroundColor->setStyleSheet(QString());
        m_ui.m_btnNamespaceBackgroundColor->setProperty("tvl_background_color", QColor());
    }
    updateColorsPreview();
}

void color_settings_by_namespace::updateColorsPreview()
{
    for (const color_button_group &group : colorGroups())
        rebuildColorPreview(group.preview, color_settings::getColorByNamespace(group.normalKey, m_sNamespace));
}

color_override_scope color_settings_by_namespace::overrideScope() const
{
    const QString ns = m_sNamespace;
    return {namespaceLevel, ns, [ns](const QString &key) { return color_settings::getColorByNamespace(key, ns); }};
}

// Shows a refused save; true when the save succeeded.
bool color_settings_by_namespace::savedOrWarned(const QSqlError &error)
{
    if (!error.isValid())
        return true;
    tools::prompter::current().warning(this, QStringLiteral("Tavrelo"),
                                       tr("Error saving namespace colors :\n") + error.text());
    return false;
}

void color_settings_by_namespace::changeColor(QWidget *button, const QString &key, const QString &hoverKey,
                                              int field)
{
    auto *colorButton = qobject_cast<QPushButton *>(button);
    if (m_bInEvent || !colorButton)
        return;
    const QColor picked = askNewButtonColor(this, colorButton);
    if (!picked.isValid())
        return;
    const tools::wait_cursor waiting;
    if (!savedOrWarned(storeOwnColor(overrideScope(), key, hoverKey, static_cast<color_field>(field), picked)))
        return;
    setColorOfButton(colorButton, picked);
    m_bNeedToReloadProject = true;
    updateColorsPreview();
}

void color_settings_by_namespace::clickOnGroupColor(QGroupBox *, bool checked, const QString &key,
                                                    const QString &hoverKey)
{
    if (m_bInEvent)
        return;
    const tools::wait_cursor waiting;
    if (checked || !savedOrWarned(removeOwnColors(overrideScope(), key, hoverKey)))
        return;
    m_bNeedToReloadProject = true;
    initColors();
}

void color_settings_by_namespace::changeGroupColor(int group, int button)
{
    const color_button_group chosen = colorGroups().at(group);
    changeColor(chosen.buttons[button], chosen.normalKey, chosen.hoverKey, int(colorButtonFields[button]));
}

void color_settings_by_namespace::clickGroup(int group, bool checked)
{
    const color_button_group chosen = colorGroups().at(group);
    clickOnGroupColor(chosen.box, checked, chosen.normalKey, chosen.hoverKey);
}

void color_settings_by_namespace::doClickBtnNamespaceBackgroundColor()
{
    changeColor(m_ui.m_btnNamespaceBackgroundColor, QStringLiteral("NAMESPACE_BACKGROUND"),
                QStringLiteral("NAMESPACE_BACKGROUND_MOUSE_HOVER"), int(color_field::contour));
}

void color_settings_by_namespace::doChkNamespaceBackgroundChanged(int state)
{
    if (m_bInEvent)
        return;
    const bool checked = state == Qt::Checked;
    m_ui.m_btnNamespaceBackgroundColor->setEnabled(checked);
    if (checked) {
        doClickBtnNamespaceBackgroundColor();
        initColors();
        return;
    }
    if (!savedOrWarned(removeOwnColors(overrideScope(), QStringLiteral("NAMESPACE_BACKGROUND"),
                                       QStringLiteral("NAMESPACE_BACKGROUND_MOUSE_HOVER"))))
        return;
    m_bNeedToReloadProject = true;
    initColors();
}

void color_settings_by_namespace::doClickBtnHelpManual()
{
    tools::help_manual::open(QStringLiteral("color_settings_by_namespace"));
}

} // namespace view
