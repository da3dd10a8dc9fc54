#pragma once

// What the persistable list and the persistable collection share: every
// operation of the collection interface that runs on the whole container,
// over their container type C. Each database operation hands the container
// (or the table of its class) to one data-access operation, chosen by the
// relation list alone (empty: the plain form; any entry: the form with
// relations), and returns that operation's error unchanged.

#include "core/mapping/archives/kz_convert_json_text.h"
#include "core/mapping/data_access/kz_dao.h"
#include "core/mapping/members/kz_convert_related_json.h"
#include "core/mapping/registration/kz_class.h"
#include "core/mapping/support/kz_singleton.h"
#include "core/mapping/support/kz_validation.h"
#include "kzeron/persistable/jz_persistable.h"
#include "kzeron/persistable/jz_persistable_collection.h"

#include <memory>
#include <type_traits>

namespace kz {

template <class Derived, class C>
class KzPersistable_Container : public JzPersistableCollection
{
public:
    using type_data = typename dao::detail::KzDao_Container<C>::type_data;

    static_assert(std::is_base_of_v<JzPersistable, type_data>,
                  "the elements of a persistable collection are persistable");

    long kzCount(const KzSqlQuery &query, QSqlDatabase *database,
                 const QList<QString> &relation) override
    {
        long counter = 0;
        (void)kzCount(counter, query, database, relation); // 0 after a failure
        return counter;
    }

    [[nodiscard]] QSqlError kzCount(long &count, const KzSqlQuery &query, QSqlDatabase *database,
                      const QList<QString> &relation) override
    {
        if (relation.isEmpty())
            return dao::count<type_data>(count, query, database);
        return dao::count_with_relation<type_data>(count, relation, query, database);
    }

    // Every element again from the row of its own id.
    [[nodiscard]] QSqlError kzFetchById(const QVariant &, const QList<QString> &columns,
                          const QList<QString> &relation, QSqlDatabase *database) override
    {
        if (relation.isEmpty())
            return dao::fetch_by_id(elements(), database, columns);
        return dao::fetch_by_id_with_relation(relation, elements(), database);
    }

    [[nodiscard]] QSqlError kzFetchAll(JzPersistableCollection *, const QList<QString> &columns,
                         const QList<QString> &relation, QSqlDatabase *database) override
    {
        return fetchByQuery(KzSqlQuery(), columns, relation, database);
    }

    [[nodiscard]] QSqlError kzFetchByQuery(const KzSqlQuery &query, JzPersistableCollection *,
                             const QList<QString> &columns, const QList<QString> &relation,
                             QSqlDatabase *database) override
    {
        return fetchByQuery(query, columns, relation, database);
    }

    // With relations the batch flag is not used: each element runs on its own.
    [[nodiscard]] QSqlError kzInsert(const QList<QString> &relation, QSqlDatabase *database,
                       bool useExecBatch) override
    {
        if (relation.isEmpty())
            return dao::insert(elements(), database, useExecBatch);
        return dao::insert_with_relation(relation, elements(), database);
    }

    // With relations every member of each element is written, each element
    // on its own: the column list and the batch flag are not used.
    [[nodiscard]] QSqlError kzUpdate(const KzSqlQuery &query, const QList<QString> &columns,
                       const QList<QString> &relation, QSqlDatabase *database,
                       bool useExecBatch) override
    {
        if (relation.isEmpty())
            return dao::update_by_query(query, elements(), database, columns, useExecBatch);
        return dao::update_by_query_with_relation(relation, query, elements(), database);
    }

    // A save mode other than none saves recursively through every relation,
    // whatever the relation list holds.
    [[nodiscard]] QSqlError kzSave(const QList<QString> &relation, QSqlDatabase *database,
                     dao::save_mode::e_save_mode saveMode) override
    {
        if (saveMode != dao::save_mode::e_save_none)
            return dao::save_with_relation_recursive(elements(), saveMode, database);
        if (relation.isEmpty())
            return dao::save(elements(), database);
        return dao::save_with_relation(relation, elements(), database);
    }

    [[nodiscard]] QSqlError kzDeleteById(const QVariant &, QSqlDatabase *database, bool useExecBatch) override
    {
        return dao::delete_by_id(elements(), database, useExecBatch);
    }

    [[nodiscard]] QSqlError kzDeleteAll(QSqlDatabase *database) override
    {
        return dao::delete_all<type_data>(database);
    }

    [[nodiscard]] QSqlError kzDeleteByQuery(const KzSqlQuery &query, QSqlDatabase *database) override
    {
        return dao::delete_by_query<type_data>(query, database);
    }

    [[nodiscard]] QSqlError kzDestroyById(const QVariant &, QSqlDatabase *database, bool useExecBatch) override
    {
        return dao::destroy_by_id(elements(), database, useExecBatch);
    }

    [[nodiscard]] QSqlError kzDestroyAll(QSqlDatabase *database) override
    {
        return dao::destroy_all<type_data>(database);
    }

    [[nodiscard]] QSqlError kzDestroyByQuery(const KzSqlQuery &query, QSqlDatabase *database) override
    {
        return dao::destroy_by_query<type_data>(query, database);
    }

    [[nodiscard]] QSqlError kzExecuteQuery(KzSqlQuery &query, QSqlDatabase *database) override
    {
        return dao::execute_query(query, elements(), database);
    }

    [[nodiscard]] QSqlError kzExecuteQuery(KzSqlQuery &query, JzPersistableCollection *,
                             QSqlDatabase *database) override
    {
        return kzExecuteQuery(query, database);
    }

    // One statement prepared for all elements and run once per element until
    // the first element without a row. Every failure, a null element
    // included, answers false; the errors stay with the helper.
    KzBool kzExist(const QVariant &, QSqlDatabase *database) override
    {
        C &container = elements();
        if (dao::detail::KzDao_Container<C>::count(container) < 1)
            return KzBool(false, 0, QString());
        dao::detail::KzDao_Helper_Container<C> helper(new KzSqlQueryBuilder_Exist<type_data>(),
                                                      nullptr);
        bool exists = dao::detail::prepareExist(helper, database);
        if (exists)
            dao::detail::KzDao_Container<C>::walk(
                container, [&helper, &exists](const std::shared_ptr<type_data> &element) {
                    exists = element && dao::detail::existOnPrepared(helper, *element);
                    return exists;
                });
        return KzBool(exists, 0, QString());
    }

    // Without groups, the failures of the default group; with groups, one
    // list per group in the order given, each under the element paths.
    [[nodiscard]] KzInvalidValueX kzValidate(const QList<QString> &groups) override
    {
        using Validator = validator::detail::KzValidator_Helper_Container<C>;
        if (groups.isEmpty())
            return Validator::validate(elements(), QString());
        KzInvalidValueX failures;
        for (const QString &group : groups)
            failures.insert(Validator::validate(elements(), group));
        return failures;
    }

    // The flag is not read: a new, empty container of the same kind.
    std::shared_ptr<JzPersistableCollection> kzNewPersistableCollection(bool) const override
    {
        return std::make_shared<Derived>();
    }

    JzClass *kzClass() const override { return KzSingleton<KzClass<type_data>>::getSingleton(); }

    QString toJson(const QString &format) const override
    {
        return cvt::toJsonText(elements(), format);
    }

    QJsonValue toJson_(const QString &format) const override
    {
        return cvt::detail::KzConvert_ToJson<C>::toJson(elements(), format);
    }

    // A text that does not parse, a value that is not an array or an item
    // that fails to read gives false with a message, and the container keeps
    // what it held.
    KzBool fromJson(const QString &json, const QString &format) override
    {
        return cvt::fromJsonText(elements(), json, format);
    }

    KzBool fromJson_(const QJsonValue &json, const QString &format) override
    {
        return cvt::detail::KzConvert_FromJson<C>::fromJson(json, elements(), format);
    }

    long __count() const override
    {
        return dao::detail::KzDao_Container<C>::count(elements());
    }

    void __clear() override { dao::detail::KzDao_Container<C>::clear(elements()); }

private:
    C &elements() { return static_cast<Derived *>(this)->elements(); }
    const C &elements() const { return static_cast<const Derived *>(this)->elements(); }

    [[nodiscard]] QSqlError fetchByQuery(const KzSqlQuery &query, const QList<QString> &columns,
                           const QList<QString> &relation, QSqlDatabase *database)
    {
        if (relation.isEmpty())
            return dao::fetch_by_query(query, elements(), database, columns);
        return dao::fetch_by_query_with_relation(relation, query, elements(), database);
    }
};

} // namespace kz
