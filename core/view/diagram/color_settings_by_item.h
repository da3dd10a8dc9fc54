#pragma once

#include "ui_wnd_color_settings_by_item.h"

#include "core/model/support/model_fwd.h"
#include "core/view/diagram/color_override.h"

#include <QDialog>

namespace view {

// Gives one entity, enumeration or comment colours of its own. Every change
// is saved at once; the caller reads hasChanged() after the dialog closes.
class color_settings_by_item : public QDialog
{
    Q_OBJECT

public:
    explicit color_settings_by_item(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~color_settings_by_item() override;

    void setEntity(const model::entity_ptr &entity);
    void setEnumeration(const model::enumeration_ptr &enumeration);
    void setComment(const model::comment_ptr &comment);
    bool hasChanged() const { return m_bHasChanged; }

    QString getColorLevel() const;
    QString getColorDefault() const;
    QString getColorMouseHover() const;
    long getColorId() const;
    // True when the record is the element's own override.
    bool checkColorLevel(const color_settings::color_settings_ptr &record) const;
    // The record in force for the element; an empty key is the default key.
    color_settings::color_settings_ptr getColorSettings(const QString &key) const;

    void initColors();
    void updateColorsPreview();

protected:
    void init();
    void changeColor(QWidget *button, const QString &key, const QString &hoverKey, int field);
    void clickOnGroupColor(QGroupBox *group, bool checked, const QString &key, const QString &hoverKey);

protected slots:
    void doClickBtnColorContour();
    void doClickBtnColorGradientLeft();
    void doClickBtnColorGradientRight();
    void doClickBtnColorText();
    void doGrpColorItemClicked(bool bChecked);
    void doClickBtnHelpManual();

private:
    struct item_color_keys
    {
        QString level;
        QString normal;
        QString hover;
    };
    // Level, normal key and mouse-hover key of the element (empty without).
    item_color_keys itemColorKeys() const;
    color_override_scope overrideScope() const;
    void warnSaveFailed(const QSqlError &error);

    Ui_wnd_color_settings_by_item m_ui;
    bool m_bInEvent = false;
    bool m_bHasChanged = false;
    model::entity_ptr m_pEntity;
    model::enumeration_ptr m_pEnumeration;
    model::comment_ptr m_pComment;
};

} // namespace view
