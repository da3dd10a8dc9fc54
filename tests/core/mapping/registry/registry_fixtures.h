#pragma once

#include "support/debug_capture.h"

// Small mapped classes whose registrations declare members through their
// registries, and a capture of the debug output.

#include "core/mapping/registration/kz_class.h"

#include <boost/serialization/nvp.hpp>

#include <QColor>
#include <QObject>
#include <QStringList>

#include <memory>

namespace registry_test {

using DebugCapture = tvltest::DebugCapture;

template <class T>
kz::KzDataMemberX<T> *registryOf()
{
    return kz::KzSingleton<kz::KzClass<T>>::getSingleton()->dataMemberX();
}

// Sets the strategies of a class and of its base while it lives.
class StrategyScope
{
public:
    StrategyScope(kz::JzClass *descriptor, int strategy, kz::JzClass *baseDescriptor,
                  int baseStrategy);
    ~StrategyScope();

    StrategyScope(const StrategyScope &) = delete;
    StrategyScope &operator=(const StrategyScope &) = delete;

private:
    kz::JzClass *m_descriptor;
    kz::JzClass *m_baseDescriptor;
    kz::dao::strategy::inheritance m_saved;
    kz::dao::strategy::inheritance m_baseSaved;
};

enum class shade { light, dark };

// A long identifier and one data member; the base of `employee`.
// Related objects archive their fields, as the relation accessors need.
class person : public QObject
{
    Q_OBJECT
public:
    long m_id = 0;
    QString m_name;

    template <class Archive>
    void serialize(Archive &ar, const unsigned int)
    {
        ar &boost::serialization::make_nvp("id", m_id);
        ar &boost::serialization::make_nvp("name", m_name);
    }
};

// Three data members, no identifier of its own.
class employee : public person
{
    Q_OBJECT
public:
    double m_salary = 0.0;
    bool m_hired = false;
    QString m_title;
};

// A text identifier; no QObject.
class tag
{
public:
    QString m_code;
    QString m_label;

    template <class Archive>
    void serialize(Archive &ar, const unsigned int)
    {
        ar &boost::serialization::make_nvp("code", m_code);
        ar &boost::serialization::make_nvp("label", m_label);
    }
};

// No identifier anywhere in its chain.
class note : public QObject
{
    Q_OBJECT
public:
    QString m_text;
    long m_number = 0;
};

// One relation of each kind, one of them to its own class.
class folder
{
public:
    using type_folders = std::shared_ptr<kz::KzCollection<long, std::shared_ptr<folder>>>;
    using type_tags = std::shared_ptr<kz::KzCollection<long, std::shared_ptr<tag>>>;

    long m_id = 0;
    std::shared_ptr<folder> m_parent;
    std::shared_ptr<person> m_owner;
    type_folders m_children;
    type_folders m_shortcuts;
    type_tags m_tags;

    template <class Archive>
    void serialize(Archive &ar, const unsigned int)
    {
        ar &boost::serialization::make_nvp("id", m_id);
    }
};

// Members declared by Qt property, the identifier included.
class gadget : public QObject
{
    Q_OBJECT
    Q_PROPERTY(long uid READ uid WRITE setUid)
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
    Q_PROPERTY(int width READ width WRITE setWidth)
public:
    long uid() const { return m_uid; }
    void setUid(long uid) { m_uid = uid; }
    QString caption() const { return m_caption; }
    void setCaption(const QString &caption) { m_caption = caption; }
    int width() const { return m_width; }
    void setWidth(int width) { m_width = width; }

private:
    long m_uid = 0;
    QString m_caption;
    int m_width = 0;
};

// Declares nothing on registration: the declaration tests fill it. It
// holds one field of each value type that has its own column type.
class workbench : public QObject
{
    Q_OBJECT
public:
    QString m_text;
    QVariant m_variant;
    QByteArray m_bytes;
    bool m_flag = false;
    int m_int = 0;
    long m_long = 0;
    double m_double = 0.0;
    kz::KzDateTimeNeutral m_stamp;
    shade m_shade = shade::light;
    QList<QString> m_texts;
    kz::KzCollection<QString, QString> m_pairs;
    QColor m_colour;
};

// Declares nothing; its identifier is declared by the tests, under a
// strategy set before.
class blank_a : public QObject
{
    Q_OBJECT
public:
    long m_id = 0;
};

class blank_b : public blank_a
{
    Q_OBJECT
public:
    QString m_key;
};

// A chain whose registrations record their order and what the leaf sees of
// its base at that moment.
QStringList &chainLog();

class chain_root : public QObject
{
    Q_OBJECT
public:
    long m_id = 0;
    QString m_code;
};

class chain_leaf : public chain_root
{
    Q_OBJECT
public:
    QString m_extra;
};

} // namespace registry_test

KZ_DECLARE_MAPPED_CLASS(registry_test::person, QObject, 0)
KZ_DECLARE_MAPPED_CLASS(registry_test::employee, registry_test::person, 0)
KZ_DECLARE_MAPPED_CLASS(registry_test::tag, kz::trait::no_base_class_defined, 0)
KZ_REGISTER_PRIMARY_KEY(registry_test::tag, QString)
KZ_DECLARE_MAPPED_CLASS(registry_test::note, QObject, 0)
KZ_DECLARE_MAPPED_CLASS(registry_test::folder, kz::trait::no_base_class_defined, 0)
KZ_DECLARE_MAPPED_CLASS(registry_test::gadget, QObject, 0)
KZ_DECLARE_MAPPED_CLASS(registry_test::workbench, QObject, 0)
KZ_DECLARE_MAPPED_CLASS(registry_test::blank_a, QObject, 0)
KZ_DECLARE_MAPPED_CLASS(registry_test::blank_b, registry_test::blank_a, 0)
KZ_DECLARE_MAPPED_CLASS(registry_test::chain_root, QObject, 0)
KZ_DECLARE_MAPPED_CLASS(registry_test::chain_leaf, registry_test::chain_root, 0)
