#include "core/view/diagram/color_settings_by_item.h"

#include "core/model/project/comment.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/tools/help_manual.h"
#include "core/tools/prompter.h"
#include "core/tools/scoped_in_event.h"
#include "core/tools/wait_cursor.h"
#include "core/view/diagram/color_settings_preview.h"

#include <QShortcut>

namespace view {

color_settings_by_item::color_settings_by_item(QWidget *parent, Qt::WindowFlags flags) : QDialog(parent, flags)
{
    m_ui.setupUi(this);
    init();
}

color_settings_by_item::~color_settings_by_item() = default;

void color_settings_by_item::init()
{
    connect(m_ui.m_btnItemColorContour, SIGNAL(clicked()), this, SLOT(doClickBtnColorContour()));
    connect(m_ui.m_btnItemColorGradientLeft, SIGNAL(clicked()), this, SLOT(doClickBtnColorGradientLeft()));
    connect(m_ui.m_btnItemColorGradientRight, SIGNAL(clicked()), this, SLOT(doClickBtnColorGradientRight()));
    connect(m_ui.m_btnItemColorText, SIGNAL(clicked()), this, SLOT(doClickBtnColorText()));
    connect(m_ui.m_grpColorItem, SIGNAL(clicked(bool)), this, SLOT(doGrpColorItemClicked(bool)));
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), SIGNAL(activated()), this,
            SLOT(doClickBtnHelpManual()));
    connect(m_ui.m_btnHelpManual, SIGNAL(clicked()), this, SLOT(doClickBtnHelpManual()));
    for (QPushButton *button : {m_ui.m_btnItemColorContour, m_ui.m_btnItemColorGradientLeft,
                                m_ui.m_btnItemColorGradientRight, m_ui.m_btnItemColorText})
        button->setAutoFillBackground(true);
    initColors();
}

void color_settings_by_item::setEntity(const model::entity_ptr &entity)
{
    m_pEntity = entity;
    m_pEnumeration.reset();
    m_pComment.reset();
    m_bHasChanged = false;
    initColors();
}

void color_settings_by_item::setEnumeration(const model::enumeration_ptr &enumeration)
{
    m_pEntity.reset();
    m_pEnumeration = enumeration;
    m_pComment.reset();
    m_bHasChanged = false;
    initColors();
}

void color_settings_by_item::setComment(const model::comment_ptr &comment)
{
    m_pEntity.reset();
    m_pEnumeration.reset();
    m_pComment = comment;
    m_bHasChanged = false;
    initColors();
}

color_settings_by_item::item_color_keys color_settings_by_item::itemColorKeys() const
{
    if (m_pEntity && m_pEntity->isAbstract())
        return {QStringLiteral("ENTITY"), QStringLiteral("ENTITY_ABSTRACT"), QStringLiteral("ENTITY_ABSTRACT_MOUSE_HOVER")};
    if (m_pEntity && m_pEntity->isReadOnly())
        return {QStringLiteral("ENTITY"), QStringLiteral("ENTITY_READ_ONLY"),
                QStringLiteral("ENTITY_READ_ONLY_MOUSE_HOVER")};
    if (m_pEntity)
        return {QStringLiteral("ENTITY"), QStringLiteral("ENTITY_DEFAULT"), QStringLiteral("ENTITY_MOUSE_HOVER")};
    if (m_pEnumeration)
        return {QStringLiteral("ENUM"), QStringLiteral("ENUM_DEFAULT"), QStringLiteral("ENUM_MOUSE_HOVER")};
    if (m_pComment)
        return {QStringLiteral("COMMENT"), QStringLiteral("COMMENT_DEFAULT"), QStringLiteral("COMMENT_MOUSE_HOVER")};
    return {};
}

QString color_settings_by_item::getColorLevel() const
{
    return itemColorKeys().level;
}

QString color_settings_by_item::getColorDefault() const
{
    return itemColorKeys().normal;
}

QString color_settings_by_item::getColorMouseHover() const
{
    return itemColorKeys().hover;
}

long color_settings_by_item::getColorId() const
{
    if (m_pEntity)
        return m_pEntity->getId();
    if (m_pEnumeration)
        return m_pEnumeration->getId();
    if (m_pComment)
        return m_pComment->getId();
    return 0;
}

bool color_settings_by_item::checkColorLevel(const color_settings::color_settings_ptr &record) const
{
    const QString level = getColorLevel();
    return record && !level.isEmpty() && record->getColorLevel() == level;
}

color_settings::color_settings_ptr color_settings_by_item::getColorSettings(const QString &key) const
{
    const QString wanted = key.isEmpty() ? getColorDefault() : key;
    if (m_pEntity)
        return color_settings::getColorByEntity(wanted, getColorId());
    if (m_pEnumeration)
        return color_settings::getColorByEnum(wanted, getColorId());
    if (m_pComment)
        return color_settings::getColorByComment(wanted, getColorId());
    return color_settings::color_settings_ptr();
}

void color_settings_by_item::initColors()
{
    const tools::wait_cursor waiting;
    const tools::scoped_in_event filling(m_bInEvent, true, -1);
    if (getColorLevel().isEmpty())
        return;
    const color_settings::color_settings_ptr record = getColorSettings(QString());
    m_ui.m_grpColorItem->setChecked(checkColorLevel(record));
    if (record) {
        setColorOfButton(m_ui.m_btnItemColorContour, record->getColor1());
        setColorOfButton(m_ui.m_btnItemColorGradientLeft, record->getColor3());
        setColorOfButton(m_ui.m_btnItemColorGradientRight, record->getColor2());
        setColorOfButton(m_ui.m_btnItemColorText, record->getFontColor());
    }
    updateColorsPreview();
}

void color_settings_by_item::updateColorsPreview()
{
    rebuildColorPreview(m_ui.m_widgetColorItemPreview, getColorSettings(QString()));
}

void color_settings_by_item::warnSaveFailed(const QSqlError &error)
{
    tools::prompter::current().warning(this, QStringLiteral("Tavrelo"),
                                       tr("Error saving item colors :\n") + error.text());
}

color_override_scope color_settings_by_item::overrideScope() const
{
    return {getColorLevel(), QString::number(getColorId()),
            [this](const QString &key) { return getColorSettings(key); }};
}

void color_settings_by_item::changeColor(QWidget *button, const QString &key, const QString &hoverKey, int field)
{
    auto *colorButton = qobject_cast<QPushButton *>(button);
    if (m_bInEvent || !colorButton)
        return;
    const QColor picked = askNewButtonColor(this, colorButton);
    if (!picked.isValid())
        return;
    const tools::wait_cursor waiting;
    const QSqlError error = storeOwnColor(overrideScope(), key, hoverKey, static_cast<color_field>(field), picked);
    if (error.isValid()) {
        warnSaveFailed(error);
        return;
    }
    setColorOfButton(colorButton, picked);
    m_bHasChanged = true;
    updateColorsPreview();
}

void color_settings_by_item::clickOnGroupColor(QGroupBox *, bool checked, const QString &key,
                                               const QString &hoverKey)
{
    if (m_bInEvent)
        return;
    const tools::wait_cursor waiting;
    if (checked)
        return;
    const QSqlError error = removeOwnColors(overrideScope(), key, hoverKey);
    if (error.isValid()) {
        warnSaveFailed(error);
        return;
    }
    m_bHasChanged = true;
    initColors();
}

void color_settings_by_item::doClickBtnColorContour()
{
    changeColor(m_ui.m_btnItemColorContour, getColorDefault(), getColorMouseHover(), int(color_field::contour));
}

void color_settings_by_item::doClickBtnColorGradientLeft()
{
    changeColor(m_ui.m_btnItemColorGradientLeft, getColorDefault(), getColorMouseHover(),
                int(color_field::gradient_left));
}

void color_settings_by_item::doClickBtnColorGradientRight()
{
    changeColor(m_ui.m_btnItemColorGradientRight, getColorDefault(), getColorMouseHover(),
                int(color_field::gradient_right));
}

void color_settings_by_item::doClickBtnColorText()
{
    changeColor(m_ui.m_btnItemColorText, getColorDefault(), getColorMouseHover(), int(color_field::text));
}

void color_settings_by_item::doGrpColorItemClicked(bool bChecked)
{
    clickOnGroupColor(m_ui.m_grpColorItem, bChecked, getColorDefault(), getColorMouseHover());
}

void color_settings_by_item::doClickBtnHelpManual()
{
    tools::help_manual::open(QStringLiteral("color_settings_by_item"));
}

} // namespace view
