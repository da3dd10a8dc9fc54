#pragma once

#include "core/mapping/archives/kz_serialize_mapped.h"
#include "core/mapping/registration/kz_class.h"
#include "core/mapping/support/kz_collection.h"

#include <QColor>
#include <QFont>
#include <QSqlError>
#include <QString>

#include <memory>

class QDataStream;

namespace view {

// One colour record of the diagram, one row of "t_view_color_settings": the
// level it applies at ("PROJECT", "NAMESPACE", "ENTITY", "ENUM" or
// "COMMENT"), the key it is filed under, the contour colour, the gradient's
// end and start colours, a font and the text colour.
class color_settings
{
    friend void kz::register_class<kz::KzClass<view::color_settings>>(
        kz::KzClass<view::color_settings> &descriptor);

public:
    color_settings();
    // A copy has id 0, so that it is stored as a new row.
    color_settings(const color_settings &other);
    color_settings &operator=(const color_settings &other) = default;
    virtual ~color_settings();

    long getId() const { return m_id; }
    QString getColorLevel() const { return m_colorLevel; }
    void setColorLevel(const QString &level) { m_colorLevel = level; }
    QString getColorKey() const { return m_colorKey; }
    void setColorKey(const QString &key) { m_colorKey = key; }
    // Contour.
    QColor getColor1() const { return m_color1; }
    void setColor1(const QColor &color) { m_color1 = color; }
    // End of the gradient (bottom-right corner).
    QColor getColor2() const { return m_color2; }
    void setColor2(const QColor &color) { m_color2 = color; }
    // Start of the gradient (top-left corner).
    QColor getColor3() const { return m_color3; }
    void setColor3(const QColor &color) { m_color3 = color; }
    QFont getFont() const { return m_font; }
    void setFont(const QFont &font) { m_font = font; }
    QColor getFontColor() const { return m_fontColor; }
    void setFontColor(const QColor &color) { m_fontColor = color; }

    typedef std::shared_ptr<color_settings> color_settings_ptr;
    typedef kz::KzCollection<QString, color_settings_ptr> type_lst_color;

    // Files the record in the list of its level under its key, replacing
    // (and moving to the end) a record of the same key. False for a null
    // record, an empty key or a level other than "PROJECT", "NAMESPACE",
    // "ENTITY", "ENUM", "COMMENT".
    static bool insertOrUpdateColor(color_settings_ptr record);
    // Removes the record filed under the level and key of `record`.
    static bool removeColor(color_settings_ptr record);
    // Remove every record whose key names this namespace or element id.
    static bool removeAllColorByNamespace(const QString &ns);
    static bool removeAllColorByEntity(long id);
    static bool removeAllColorByEnum(long id);
    static bool removeAllColorByComment(long id);
    // Files the sixteen built-in project records when the project list is
    // empty, or always with `force` (dropping every project record first).
    static void initListOfColorByProject(bool force);
    static void resetAllColorByProject();

    // Lookups: the record held in the list itself (null when none). Each
    // level falls back to the next: element, namespace, project.
    static color_settings_ptr getColorByProject(const QString &key);
    static color_settings_ptr getColorByNamespace(const QString &key, const QString &ns);
    static color_settings_ptr getColorByEntity(const QString &key, long id);
    static color_settings_ptr getColorByEnum(const QString &key, long id);
    // Comments have no namespace: they fall back to the empty namespace.
    static color_settings_ptr getColorByComment(const QString &key, long id);

    // The colour scheme of the current project's file: `fetchAll` rebuilds
    // the five lists from "t_view_color_settings" (creating the table when
    // missing), `saveAll` rewrites the table from them in one transaction.
    // Without a project both succeed and change nothing. After a failed
    // fetch, and until one succeeds, `saveAll` writes nothing and fails: the
    // lists then hold only the built-ins, and writing them would drop every
    // stored namespace and element colour.
    [[nodiscard]] static QSqlError fetchAll();
    [[nodiscard]] static QSqlError saveAll();

    // The records of the open project, one list per level.
    static type_lst_color m_lstColorByProject;
    static type_lst_color m_lstColorByNamespace;
    static type_lst_color m_lstColorByEntity;
    static type_lst_color m_lstColorByEnum;
    static type_lst_color m_lstColorByComment;

private:
    static bool m_bLastFetchFailed;

    long m_id = 0;
    QString m_colorLevel;
    QString m_colorKey;
    QColor m_color1;
    QColor m_color2;
    QColor m_color3;
    QFont m_font;
    QColor m_fontColor = QColor(0, 0, 0);
};

QDataStream &operator<<(QDataStream &stream, const color_settings &object);
QDataStream &operator>>(QDataStream &stream, color_settings &object);

} // namespace view

KZ_DECLARE_MAPPED_CLASS(view::color_settings, kz::trait::no_base_class_defined, 0)
KZ_DECLARE_MAPPED_ARCHIVE(view::color_settings)
