#pragma once

// The editor of one property, the main window's "Property" tab: name, type,
// validation rules, code-generation options and meta data. It edits a copy
// of the property read from the project file and saves it as one undoable
// step; properties that carry a relationship belong to the relationship
// editor. The panel is also the layout-state record of its meta-data group:
// one row per context key of "t_view_property_params" in the global database.

#include "core/mapping/archives/kz_serialize_mapped.h"
#include "core/mapping/registration/kz_class.h"
#include "core/mapping/support/kz_primary_key.h"
#include "core/model/support/model_fwd.h"
#include "core/view/editors/property_editor_page.h"

#include "ui_wnd_property_params.h"

#include <QSqlError>
#include <QString>
#include <QWidget>

#include <memory>

class QDataStream;

namespace view {

class meta_data_params;

class property_params : public property_editor_page
{
    Q_OBJECT

    friend void kz::register_class<kz::KzClass<view::property_params>>(
        kz::KzClass<view::property_params> &descriptor);

public:
    // A blank record: no parent, no form, empty context key, every group expanded.
    property_params();
    // The panel: builds the form on itself and initialises it.
    property_params(QWidget *parent, const QString &contextKey);
    ~property_params() override;

    QString getContextKey() const { return m_sContextKey; }
    bool getExpandMetaData() const { return m_bExpandMetaData; }
    void setExpandMetaData(bool expand) { m_bExpandMetaData = expand; }

    // Re-fits the meta-data grid.
    void resizeAllTableWidget();
    // The layout-state row of the panel's context key in the current database.
    [[nodiscard]] QSqlError restoreState();
    [[nodiscard]] QSqlError saveState();

    // What is not stored of the page (editor_changes).
    QString changesKind() const override;

public Q_SLOTS:
    void doSelectProperty(model::property_ptr p) override;
    void doGrpMetaDataClicked(bool checked);
    void doClickBtnHelpManual();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void init();
    void initShadow();
    void initValidator();
    void updateShowHideParams() override;
    void fill() override;
    void fillInformation();
    void fillType();
    void fillValidation();
    void fillAdvanced();
    void fillListMetaData();
    void file() override;
    void fileInformation();
    void fileType();
    void fileValidation();
    void fileAdvanced();
    void fileListMetaData();
    QString typedName() const override;
    const QWidget *changesForm() const override { return m_ui.m_widgetProperty; }

    Ui_wnd_property_params m_ui;
    QString m_sContextKey;
    std::shared_ptr<meta_data_params> m_pMetaDataParams;
    bool m_bExpandMetaData = true;
};

QDataStream &operator<<(QDataStream &stream, const property_params &object);
QDataStream &operator>>(QDataStream &stream, property_params &object);

} // namespace view

KZ_DECLARE_MAPPED_CLASS(view::property_params, kz::trait::no_base_class_defined, 0)
KZ_REGISTER_PRIMARY_KEY(view::property_params, QString)
KZ_DECLARE_MAPPED_ARCHIVE(view::property_params)
