/*
 * Composes fragments of generated C++ and build files as strings. The banner depends on the clock
 * and on the application's name and version; the other texts follow from their arguments and the
 * model. The trigger specialisation uses several of the other helpers: it is wrapped in the two
 * namespace texts, walks the event table in order, and asks baseEntity where an event without a
 * hook of its own should go.
 */
#include "engine_texts.h"

#include "core/context/ctx_global.h"
#include "core/model/project/entity.h"
#include "core/model/project/project.h"

#include <QDateTime>

namespace tools::cpp_engine {

// Each name becomes the end of a generated function name ("BeforeFetch" gives "onBeforeFetch"),
// and the row order is the order of those functions in the output. The array size is also declared
// in the header, so a new row changes both.
const trigger_event triggerEvents[8] = {
    {"BeforeFetch", &model::entity::isTriggerBeforeFetch},   {"AfterFetch", &model::entity::isTriggerAfterFetch},
    {"BeforeInsert", &model::entity::isTriggerBeforeInsert}, {"AfterInsert", &model::entity::isTriggerAfterInsert},
    {"BeforeUpdate", &model::entity::isTriggerBeforeUpdate}, {"AfterUpdate", &model::entity::isTriggerAfterUpdate},
    {"BeforeDelete", &model::entity::isTriggerBeforeDelete}, {"AfterDelete", &model::entity::isTriggerAfterDelete}};

QString projectMacroName(const QString &projectName)
{
    QString macro = projectName.toUpper();
    // The test is for plain ASCII, so an accented capital, although a letter, becomes '_' too.
    // Upper-casing comes first; otherwise every lower-case letter would fail the test.
    for (QChar &each : macro)
        if (!(each == QLatin1Char('_') || (each >= QLatin1Char('A') && each <= QLatin1Char('Z'))
              || (each >= QLatin1Char('0') && each <= QLatin1Char('9'))))
            each = QLatin1Char('_');
    // For example "3d-shop" is "3D_SHOP" by now and leaves as "_3D_SHOP". An empty name stays
    // empty, and the check for it keeps at(0) within range.
    if (!macro.isEmpty() && macro.at(0).isDigit())
        macro.prepend(QLatin1Char('_'));
    return macro;
}

const QString &detailNamespaceBegin()
{
    static const QString text = QStringLiteral("\nnamespace kz {\nnamespace dao {\nnamespace detail {\n");
    return text;
}

const QString &detailNamespaceEnd()
{
    static const QString text = QStringLiteral("\n} // namespace detail\n} // namespace dao\n} // namespace kz");
    return text;
}

namespace {

// The local time of the current minute as banners show it; made again only
// when the minute changes, since an export writes thousands of banners.
QString engineBannerTime()
{
    // Each thread has its own pair, so no lock is needed. No present-day minute is -1, so a
    // thread's first call fills the text.
    thread_local qint64 minute = -1;
    thread_local QString shown;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Whole minutes since the epoch: seconds 120 to 179 all give 2, and the costlier local
    // formatting waits until the number changes.
    const qint64 current = now.toSecsSinceEpoch() / 60;
    if (current != minute) {
        minute = current;
        shown = now.toLocalTime().toString(QStringLiteral("yyyy/MM/dd hh:mm"));
    }
    return shown;
}

} // namespace

QString banner(banner_kind kind)
{
    const QString created = QStringLiteral(" File created by ") + context::ctx_global::getAppName()
                            + QLatin1Char(' ') + context::ctx_global::getAppVersionStr() + QStringLiteral(" (")
                            + engineBannerTime()
                            + QStringLiteral(") : please, do NOT modify this file ! ");
    // The outer lines are 97 characters wide in both kinds: a slash with 96 stars, or 97 hashes.
    // The middle line is not padded, so its width follows the application's name and version.
    if (kind == banner_kind::source)
        return QLatin1Char('/') + QString(96, QLatin1Char('*')) + QLatin1Char('\n') + QStringLiteral("**") + created
               + QStringLiteral("**\n") + QString(96, QLatin1Char('*')) + QStringLiteral("/\n");
    const QString line = QString(97, QLatin1Char('#')) + QLatin1Char('\n');
    return line + QStringLiteral("##") + created + QStringLiteral("##\n") + line;
}

std::shared_ptr<model::entity> baseEntity(model::project &project, const model::entity &entity)
{
    const model::entity_ptr parent = entity.getParent();
    if (!parent)
        return model::entity_ptr();
    // The entity's own parent pointer serves only to get the id; the object returned is the one
    // the project finds for it.
    const model::entity_ptr live = project.getEntityById(parent->getId());
    return live && live->getId() != 0 ? live : model::entity_ptr();
}

QString registerPrimaryKeyType(const QString &entityKey, const QString &keyType)
{
    if (keyType.isEmpty() || keyType == QLatin1String("long"))
        return QString();
    // The preprocessor would take a comma inside the type, as in std::pair<int, long>, for the end
    // of a macro argument, so the macro gets a one-word alias instead. For the entity key
    // "shop::order" the alias is type_shop_order_primary_key.
    if (keyType.contains(QLatin1Char(','))) {
        const QString alias = QStringLiteral("type_") + QString(entityKey).replace(QStringLiteral("::"), QStringLiteral("_"))
                              + QStringLiteral("_primary_key");
        return QStringLiteral("typedef ") + keyType + QLatin1Char(' ') + alias + QStringLiteral(";\n")
               + QStringLiteral("KZ_REGISTER_PRIMARY_KEY(") + entityKey + QStringLiteral(", ") + alias
               + QLatin1Char(')');
    }
    return QStringLiteral("KZ_REGISTER_PRIMARY_KEY(") + entityKey + QStringLiteral(", ") + keyType + QLatin1Char(')');
}

QString triggersSpecialization(model::project &project, const model::entity &entity)
{
    if (!entity.hasTriggers())
        return QString();
    const QString key = entity.getKey();
    const model::entity_ptr base = baseEntity(project, entity);
    QString text = detailNamespaceBegin() + QStringLiteral("\ntemplate <>\nstruct KzDao_Trigger<") + key + QStringLiteral(">\n{\n");
    for (const trigger_event &event : triggerEvents) {
        const QString name = QLatin1String(event.name);
        text += QStringLiteral("\n   static inline void on") + name + QLatin1Char('(') + key
                + QStringLiteral(" * t, kz::dao::detail::JzDao_Helper * dao)  ");
        // The entity's own hook wins over the base, and the generated code does not call the
        // base's traits as well. An unset event is passed on to the base's traits with a
        // static_cast, which compiles only if the generated class derives from the base. Without a
        // base the function is still written, with an empty effect, so that the struct has all the
        // events.
        if ((entity.*event.isSet)())
            text += QStringLiteral("{ if (t) { t->on") + name + QStringLiteral("(dao); } }");
        else if (base)
            text += QStringLiteral("{ kz::dao::detail::KzDao_Trigger<") + base->getKey() + QStringLiteral(">::on")
                    + name + QStringLiteral("(static_cast<") + base->getKey() + QStringLiteral(" *>(t), dao); }");
        else
            text += QStringLiteral("{ Q_UNUSED(t); Q_UNUSED(dao); }");
    }
    return text + QStringLiteral("\n\n};\n") + detailNamespaceEnd();
}

} // namespace tools::cpp_engine
