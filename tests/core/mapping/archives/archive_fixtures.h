#pragma once

// Small mapped classes for the archive, byte-array and JSON forms: a base
// class on QObject, an owner derived from it (class version 2, one member of
// each version) holding children that point back to it, and a class with one
// member of every plain value kind.

#include "core/mapping/registration/kz_class.h"
#include "core/mapping/support/kz_collection.h"
#include "core/mapping/support/kz_date_time_neutral.h"
#include "core/mapping/archives/kz_serialize_mapped.h"

#include <QByteArray>
#include <QColor>
#include <QDataStream>
#include <QFont>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace archive_test {

class Child;
using ChildList = kz::KzCollection<long, std::shared_ptr<Child>>;

class Base : public QObject
{
public:
    long id = 0;
    kz::KzDateTimeNeutral stamp;
};

class Owner : public Base
{
public:
    QString name;
    QStringList notes;                                  // from version 1
    kz::KzCollection<QString, QVariant> meta;
    std::shared_ptr<ChildList> children;
    QString extra = QStringLiteral("unset");            // from version 2
};

class Child
{
public:
    long id = 0;
    QString label;
    std::shared_ptr<Owner> owner;
};

// One member of every plain value kind.
class Sample
{
public:
    long id = 0;
    int small = 0;
    bool flag = false;
    double real = 0.0;
    QString text;
    QByteArray bytes;
    QVariant variant;
    QColor colour;
    QFont font;
    kz::KzDateTimeNeutral stamp;
    QStringList strings;
    kz::KzCollection<QString, QString> textMap;
    QHash<QString, bool> flags;
};

// An owner named `name` with children of the given ids, each pointing back.
std::shared_ptr<Owner> ownerWithChildren(long id, const QString &name, const QList<long> &childIds);

// A sample whose members all hold values other than the defaults.
Sample filledSample();

// Three children (ids 1 and 3 with labels, a null pointer between them).
QList<std::shared_ptr<Child>> childList();

// Whether every archived member holds equal values in both objects.
bool sameSample(const Sample &first, const Sample &second);

QDataStream &operator<<(QDataStream &stream, const Owner &owner);
QDataStream &operator>>(QDataStream &stream, Owner &owner);
QDataStream &operator<<(QDataStream &stream, const Child &child);
QDataStream &operator>>(QDataStream &stream, Child &child);
QDataStream &operator<<(QDataStream &stream, const Sample &sample);
QDataStream &operator>>(QDataStream &stream, Sample &sample);

} // namespace archive_test

KZ_DECLARE_MAPPED_CLASS(archive_test::Base, QObject, 0)
KZ_DECLARE_MAPPED_CLASS(archive_test::Owner, archive_test::Base, 2)
KZ_DECLARE_MAPPED_CLASS(archive_test::Child, kz::trait::no_base_class_defined, 0)
KZ_DECLARE_MAPPED_CLASS(archive_test::Sample, kz::trait::no_base_class_defined, 0)
KZ_DECLARE_MAPPED_ARCHIVE(archive_test::Base)
KZ_DECLARE_MAPPED_ARCHIVE(archive_test::Owner)
KZ_DECLARE_MAPPED_ARCHIVE(archive_test::Child)
KZ_DECLARE_MAPPED_ARCHIVE(archive_test::Sample)
