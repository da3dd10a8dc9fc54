/*
 * Gives each C++ type a readable text name and derives from it a tag usable in XML. A registration
 * macro specialises a trait with a function that writes the name, and the lookup template picks
 * that specialisation at compile time or falls back to the compiler's own type text. Names of
 * template instances are composed recursively, since each argument is looked up through the same
 * template. The tag is built from the cached name, so both texts of a type rest on one
 * registration, which must be visible before the type's name is first looked up.
 */
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QtDebug>
#if __has_include(<QLinkedList>)
#include <QLinkedList>
#endif

#include <initializer_list>
#include <list>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

// Declarations are enough here because registering a name uses the type merely as a template
// argument, so users of this header do not pull in the full Qt classes.
class QObject;
class QVariant;
class QColor;
class QFont;

namespace kz {
// The two-parameter registration further down specialises on this template, which therefore has to
// be declared with the same parameter list as its definition.
template <class Key, class Value>
class KzCollection;
class KzDateTimeNeutral;
namespace trait {
// Base type declared by mapped classes that have no mapped base class.
struct no_base_class_defined
{
};
} // namespace trait
} // namespace kz

namespace kz::trait {

namespace detail {

// "Outer<First, Second, ...>": the name of a template instance from the names
// of its arguments.
inline void compose_template_name(std::string &name, const char *outer,
                                  std::initializer_list<const char *> arguments)
{
    // Assignment discards whatever the text held, so the result depends on the outer name and the
    // arguments alone.
    name = outer;
    name += "<";
    // Empty for the first argument and a comma with a space afterwards: QHash with long and
    // QString gives "QHash<long, QString>". The XML tag replaces this exact separator, so the two
    // must change together.
    const char *separator = "";
    for (const char *argument : arguments) {
        name += separator;
        name += argument;
        separator = ", ";
    }
    name += ">";
}

// Specialised for every type or template whose name is registered; `build`
// writes the name into the given text.
template <typename T>
struct registered_class_name
{
    // The default for unregistered types. It has no build function, so callers must test this flag
    // at compile time before naming build.
    static constexpr bool exists = false;
};

} // namespace detail

// The name and the XML tag of every type the mapping layer handles. Each text
// is built once per type and kept for the life of the process.
template <typename T>
struct get_class_name
{
    static const char *get()
    {
        // Initialisation of a local static is thread-safe, so concurrent first calls build one
        // text. A template instance looks up its arguments during this initialisation, which is
        // fine because each argument type has its own static. The returned pointer refers to this
        // string and must not be freed.
        static const std::string result = buildName();
        return result.c_str();
    }

    static const char *get_xml_tag()
    {
        static const std::string result_xml = buildXmlTag();
        return result_xml.c_str();
    }

private:
    static std::string buildName()
    {
        std::string name;
        // The untaken branch is discarded at compile time; with an ordinary if, an unregistered
        // type would fail to compile for lack of build.
        if constexpr (detail::registered_class_name<T>::exists) {
            detail::registered_class_name<T>::build(name);
        } else {
            // Taking the type of a pointer also works when T is merely declared, where typeid of T
            // itself would need the complete class. The text is compiler-dependent and describes
            // the pointer, so it should not be relied on as a stable name. It also ends up inside
            // the name of any registered template that has T as an argument.
            name = typeid(T *).name();
            qDebug("[Kzeron] Unable to define correct class name : '%s' => use macro "
                   "'KZ_REGISTER_CLASS_NAME()' or 'KZ_REGISTER_CLASS_NAME_TEMPLATE_X()'",
                   name.c_str());
        }
        return name;
    }

    static std::string buildXmlTag()
    {
        // Starts from the cached name, so asking for the tag first also builds the name. For
        // example, "kz::KzCollection<long, QString>" becomes "kz.KzCollection-long_QString-".
        QString tag = QString::fromUtf8(get());
        tag.replace(QLatin1String("<"), QLatin1String("-"));
        tag.replace(QLatin1String(">"), QLatin1String("-"));
        // Must run before single spaces are removed, otherwise the separator would shrink to a
        // bare comma and never match.
        tag.replace(QLatin1String(", "), QLatin1String("_"));
        tag.replace(QLatin1String("::"), QLatin1String("."));
        // Handles spaces inside a type's own name: "unsigned int" becomes "unsignedint".
        tag.replace(QLatin1String(" "), QString());
        const QByteArray latin1 = tag.toLatin1();
        return std::string(latin1.constData());
    }
};

} // namespace kz::trait

// Registers the name of a plain type as its spelling in the source.
#define KZ_REGISTER_CLASS_NAME(Type) KZ_REGISTER_CLASS_NAME_AS(Type, #Type)

// Registers the name of a plain type under the given text.
#define KZ_REGISTER_CLASS_NAME_AS(Type, Text)                                                  \
    namespace kz::trait::detail {                                                              \
    template <>                                                                                \
    struct registered_class_name<Type>                                                         \
    {                                                                                          \
        static constexpr bool exists = true;                                                   \
        static void build(std::string &name) { name = Text; }                                  \
    };                                                                                         \
    }

// Registers a one-parameter template: "Outer<Arg>".
#define KZ_REGISTER_CLASS_NAME_TEMPLATE_1(Template)                                            \
    namespace kz::trait::detail {                                                              \
    template <typename A>                                                                      \
    struct registered_class_name<Template<A>>                                                  \
    {                                                                                          \
        static constexpr bool exists = true;                                                   \
        static void build(std::string &name)                                                   \
        {                                                                                      \
            compose_template_name(name, #Template, {kz::trait::get_class_name<A>::get()});      \
        }                                                                                      \
    };                                                                                         \
    }

// Registers a two-parameter template: "Outer<First, Second>".
#define KZ_REGISTER_CLASS_NAME_TEMPLATE_2(Template)                                            \
    namespace kz::trait::detail {                                                              \
    template <typename A, typename B>                                                          \
    struct registered_class_name<Template<A, B>>                                               \
    {                                                                                          \
        static constexpr bool exists = true;                                                   \
        static void build(std::string &name)                                                   \
        {                                                                                      \
            compose_template_name(name, #Template,                                             \
                                  {kz::trait::get_class_name<A>::get(),                        \
                                   kz::trait::get_class_name<B>::get()});                      \
        }                                                                                      \
    };                                                                                         \
    }

// Each type may be registered once, as a second registration redefines the specialisation. The
// macros open a namespace themselves and so belong at global scope. long and long long are
// distinct types even where their sizes match, hence separate entries. The full specialisation for
// a list of QString takes precedence over the general QList one, giving "QStringList" instead of
// "QList<QString>".
KZ_REGISTER_CLASS_NAME(long)
KZ_REGISTER_CLASS_NAME(int)
KZ_REGISTER_CLASS_NAME(bool)
KZ_REGISTER_CLASS_NAME(double)
KZ_REGISTER_CLASS_NAME(float)
KZ_REGISTER_CLASS_NAME(char)
KZ_REGISTER_CLASS_NAME(short)
KZ_REGISTER_CLASS_NAME_AS(long long, "qlonglong")
KZ_REGISTER_CLASS_NAME_AS(unsigned long long, "quint64")
KZ_REGISTER_CLASS_NAME(unsigned short)
KZ_REGISTER_CLASS_NAME(unsigned int)
KZ_REGISTER_CLASS_NAME(unsigned long)
KZ_REGISTER_CLASS_NAME(std::string)
KZ_REGISTER_CLASS_NAME(std::wstring)
KZ_REGISTER_CLASS_NAME(QString)
KZ_REGISTER_CLASS_NAME(QVariant)
KZ_REGISTER_CLASS_NAME(QByteArray)
KZ_REGISTER_CLASS_NAME(QColor)
KZ_REGISTER_CLASS_NAME(QFont)
KZ_REGISTER_CLASS_NAME(QObject)
KZ_REGISTER_CLASS_NAME_AS(QList<QString>, "QStringList")
KZ_REGISTER_CLASS_NAME(kz::KzDateTimeNeutral)
KZ_REGISTER_CLASS_NAME(kz::trait::no_base_class_defined)
KZ_REGISTER_CLASS_NAME_TEMPLATE_1(std::shared_ptr)
KZ_REGISTER_CLASS_NAME_TEMPLATE_2(kz::KzCollection)
KZ_REGISTER_CLASS_NAME_TEMPLATE_2(QHash)
KZ_REGISTER_CLASS_NAME_TEMPLATE_1(QList)
KZ_REGISTER_CLASS_NAME_TEMPLATE_1(std::vector)
KZ_REGISTER_CLASS_NAME_TEMPLATE_1(std::list)
#if __has_include(<QLinkedList>)
KZ_REGISTER_CLASS_NAME_TEMPLATE_1(QLinkedList)
#endif
