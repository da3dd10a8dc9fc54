#pragma once

#include "core/mapping/persistable/kz_persistable_macros.h"
#include "core/model/support/model_fwd.h"
#include "core/model/support/persistable.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace model {

// One tagged state of the whole project, one row of "t_project_historic": the
// compressed project file, the project's archive text and JSON (compressed),
// the tag and comment the user gave and the program version that wrote it.
// The record may also hold the live project whose archive text it took.
class project_historic : public persistable,
                         public std::enable_shared_from_this<project_historic>
{
    Q_OBJECT
    KZ_PERSISTABLE_HPP(project_historic)

    friend void kz::register_class<kz::KzClass<model::project_historic>>(
        kz::KzClass<model::project_historic> &descriptor);

public:
    project_historic();
    explicit project_historic(long id);

    QByteArray getProjectFile() const { return m_projectFile; }
    void setProjectFile(const QByteArray &projectFile) { m_projectFile = projectFile; }
    QString getSerialized() const { return m_serializedProject; }
    void setSerialized(const QString &serialized) { m_serializedProject = serialized; }
    QString getComment() const { return m_comment; }
    void setComment(const QString &comment) { m_comment = comment; }
    QString getTag() const { return m_tag; }
    void setTag(const QString &tag) { m_tag = tag; }
    QByteArray getSerializedXml() const { return m_serializedXml; }
    void setSerializedXml(const QByteArray &xml) { m_serializedXml = xml; }
    QByteArray getSerializedJson() const { return m_serializedJson; }
    void setSerializedJson(const QByteArray &json) { m_serializedJson = json; }
    long getTvlVersion() const { return m_tvlVersion; }
    void setTvlVersion(long version) { m_tvlVersion = version; }
    QString getTvlVersionAsString() const { return m_tvlVersionStr; }
    void setTvlVersionAsString(const QString &version) { m_tvlVersionStr = version; }

    // Holds the project and takes its id and archive text at once; nothing
    // happens when it is the project already held (also when both are null).
    void setProject(project_ptr project);
    // The held project, rebuilt from the stored archive text the first time;
    // null without an id, without text or when the text cannot be read.
    project_ptr getProject();

    // Lets go of the held project; texts, bytes and id stay.
    void terminate() override;

    // Equal stamps, id reference, texts, bytes and versions; the held projects
    // take no part.
    bool operator==(const project_historic &other) const;

private:
    long m_idRef = 0;
    QString m_serializedProject;
    QByteArray m_projectFile;
    QString m_comment;
    QString m_tag;
    QByteArray m_serializedXml;
    QByteArray m_serializedJson;
    long m_tvlVersion = 0;
    QString m_tvlVersionStr;
    project_ptr m_project;
};

QDataStream &operator<<(QDataStream &stream, const project_historic &object);
QDataStream &operator>>(QDataStream &stream, project_historic &object);

} // namespace model

KZ_DECLARE_MAPPED_CLASS(model::project_historic, model::persistable, 1)
KZ_DECLARE_MAPPED_ARCHIVE(model::project_historic)
