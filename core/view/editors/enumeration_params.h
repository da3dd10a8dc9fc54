#pragma once

// The editor of one enumeration, the main window's "Enumeration" tab: name,
// namespace, description, the Qt macro flag, its values and meta data. It
// edits a copy of a stored enumeration read from the project file, or the
// new one the main window hands over, and saves it as one undoable step.
// The panel is also the layout-state record of its values and meta-data
// groups: one row per context key of "t_view_enumeration_params" in the
// global database.

#include "core/mapping/archives/kz_serialize_mapped.h"
#include "core/mapping/registration/kz_class.h"
#include "core/mapping/support/kz_primary_key.h"
#include "core/model/support/graph_owner.h"
#include "core/model/support/model_fwd.h"
#include "core/view/editors/editor_changes.h"

#include "ui_wnd_enumeration_params.h"

#include <QSqlError>
#include <QString>
#include <QWidget>

#include <memory>

class QDataStream;

namespace view {

class meta_data_params;
class list_enum_values_params;

class enumeration_params : public QWidget, public editor_changes
{
    Q_OBJECT

    friend void kz::register_class<kz::KzClass<view::enumeration_params>>(
        kz::KzClass<view::enumeration_params> &descriptor);

public:
    // A blank record: no parent, no form, empty context key, every group expanded.
    enumeration_params();
    // The panel: builds the form on itself and initialises it.
    enumeration_params(QWidget *parent, const QString &contextKey);
    ~enumeration_params() override;

    QString getContextKey() const { return m_sContextKey; }
    bool getExpandListValues() const { return m_bExpandListValues; }
    void setExpandListValues(bool expand) { m_bExpandListValues = expand; }
    bool getExpandMetaData() const { return m_bExpandMetaData; }
    void setExpandMetaData(bool expand) { m_bExpandMetaData = expand; }

    // Re-fits the meta-data grid, then the values grid.
    void resizeAllTableWidget();

    QString changesKind() const override;
    QString changesName() const override;
    long changesElementId() const override;
    bool saveChanges() override;
    void discardChanges() override;
    // The layout-state row of the panel's context key in the current database.
    [[nodiscard]] QSqlError restoreState();
    [[nodiscard]] QSqlError saveState();

Q_SIGNALS:
    void onNewEnumeration();
    void onInsertEnumeration(model::enumeration_ptr p);
    void onUpdateEnumeration(model::enumeration_ptr p);
    void onSelectEnumeration(model::enumeration_ptr p);
    void onTerminate();

public Q_SLOTS:
    void doSelectEnumeration(model::enumeration_ptr p);
    void doNewEnumeration();
    void doSaveEnumeration();
    void doSaveAndCreateNewEnumeration();
    void doCancelEnumeration();
    void doColorEnumeration();
    void doLoadProject(model::project_ptr p);
    void doGrpListValuesClicked(bool checked);
    void doGrpMetaDataClicked(bool checked);
    void doClickBtnHelpManual();

protected:
    void resizeEvent(QResizeEvent *event) override;

protected:
    const QWidget *changesForm() const override { return m_ui.m_widgetEnumeration; }

private:
    void init();
    void initShadow();
    void initValidator();
    void updateShowHideParams();
    void fill();
    void fillListValues();
    void fillListMetaData();
    void file();
    void fileListValues();
    void fileListMetaData();
    bool isValid();
    bool doSaveEnumeration_Impl(bool create);
    // Files, validates and saves the page; true when the enumeration was saved.
    bool saveCurrentPage();

    Ui_wnd_enumeration_params m_ui;
    QString m_sContextKey;
    model::project_ptr m_pProject;
    model::graph_owner<model::enumeration> m_pEnumeration;
    std::shared_ptr<meta_data_params> m_pMetaDataParams;
    std::shared_ptr<list_enum_values_params> m_pListEnumValuesParams;
    bool m_bExpandListValues = true;
    bool m_bExpandMetaData = true;
};

QDataStream &operator<<(QDataStream &stream, const enumeration_params &object);
QDataStream &operator>>(QDataStream &stream, enumeration_params &object);

} // namespace view

KZ_DECLARE_MAPPED_CLASS(view::enumeration_params, kz::trait::no_base_class_defined, 0)
KZ_REGISTER_PRIMARY_KEY(view::enumeration_params, QString)
KZ_DECLARE_MAPPED_ARCHIVE(view::enumeration_params)
