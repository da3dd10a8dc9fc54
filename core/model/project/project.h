#pragma once

// The root of the model: one object per open project, row 1 of "t_project",
// holding the project's identity, its parameters and the lists of its
// entities, enumerations, comments, namespaces and groups.

#include "core/mapping/persistable/kz_persistable_macros.h"
#include "core/model/support/model_fwd.h"
#include "core/model/support/persistable.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>

#include <memory>

namespace model {

class project : public persistable, public std::enable_shared_from_this<project>
{
    Q_OBJECT
    KZ_PERSISTABLE_HPP(project)

    friend void kz::register_class<kz::KzClass<model::project>>(
        kz::KzClass<model::project> &descriptor);

public:
    project();
    explicit project(long id);
    ~project() override;

    QString getName() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    QString getDescription() const { return m_description; }
    void setDescription(const QString &description) { m_description = description; }
    // The directory that holds the project file.
    QString getLocation() const { return m_location; }
    void setLocation(const QString &location) { m_location = location; }
    QString getGuid() const { return m_guid; }
    void setGuid(const QString &guid) { m_guid = guid; }
    long getVersion() const { return m_version; }
    void setVersion(long version) { m_version = version; }
    project_params_ptr getParams() const { return m_params; }
    void setParams(project_params_ptr params) { m_params = std::move(params); }

    // Null until a fetch or a setter fills them.
    list_of_entity_ptr getListOfAllEntities() const { return m_listOfAllEntities; }
    void setListOfAllEntities(list_of_entity_ptr list) { m_listOfAllEntities = std::move(list); }
    list_of_group_ptr getListOfNamespaces() const { return m_listOfNamespaces; }
    void setListOfNamespaces(list_of_group_ptr list) { m_listOfNamespaces = std::move(list); }
    list_of_group_ptr getListOfGroups() const { return m_listOfGroups; }
    void setListOfGroups(list_of_group_ptr list) { m_listOfGroups = std::move(list); }
    list_of_enumeration_ptr getListOfAllEnums() const { return m_listOfEnumerations; }
    void setListOfAllEnums(list_of_enumeration_ptr list) { m_listOfEnumerations = std::move(list); }
    list_of_comment_ptr getListOfAllComments() const { return m_listOfComments; }
    void setListOfAllComments(list_of_comment_ptr list) { m_listOfComments = std::move(list); }
    // The properties stored without an entity of the project, as the load
    // found them: each named by its name and row id. No class holds them.
    QStringList getUnattachedProperties() const { return m_unattachedProperties; }
    void setUnattachedProperties(const QStringList &names) { m_unattachedProperties = names; }
    // The links between stored rows that name a row missing from the file (a
    // property's relationship, a relationship's inverse property), as the
    // load found them: each told as a sentence naming the element.
    QStringList getDanglingLinks() const { return m_danglingLinks; }
    void setDanglingLinks(const QStringList &links) { m_danglingLinks = links; }

    // The absolute path of the project file: location/name.tvl.
    QString getKey() const;

    // Equal stamps, name, description, location, GUID and version; lists and
    // parameters take no part.
    bool operator==(const project &other) const;

    // The live objects of the project; null for id 0, an unfetched list or an
    // id the list does not hold.
    entity_ptr getEntityById(long id) const;
    enumeration_ptr getEnumerationById(long id) const;
    comment_ptr getCommentById(long id) const;

    // Breaks the shared-pointer cycles of the whole model: parameters,
    // entities, enumerations and comments are terminated and every list is
    // released. Name, location, GUID and version stay.
    void terminate() override;
    // Parameters, location and name.
    void kzIsValid(kz::KzInvalidValueX &invalid) override;

    // One-to-many relationships whose foreign key names no property of the
    // target entity.
    [[nodiscard]] kz::KzInvalidValueX checkSchema() const;

    // Reads the whole project (entities with their properties and
    // relationships, enumerations, comments, parameters) into this object.
    [[nodiscard]] virtual QSqlError kzFetchById(QSqlDatabase *database);

private:
    QString m_name;
    QString m_description;
    QString m_location;
    QString m_guid;
    long m_version = 0;
    project_params_ptr m_params;
    list_of_entity_ptr m_listOfAllEntities;
    list_of_group_ptr m_listOfNamespaces;
    list_of_group_ptr m_listOfGroups;
    list_of_enumeration_ptr m_listOfEnumerations;
    list_of_comment_ptr m_listOfComments;
    QStringList m_unattachedProperties;
    QStringList m_danglingLinks;
};

QDataStream &operator<<(QDataStream &stream, const project &object);
QDataStream &operator>>(QDataStream &stream, project &object);

} // namespace model

KZ_DECLARE_MAPPED_CLASS(model::project, model::persistable, 0)
KZ_DECLARE_MAPPED_ARCHIVE(model::project)
