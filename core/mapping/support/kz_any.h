#pragma once

#include <exception>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace kz {

// Thrown by any_cast when the requested type is not exactly the held one.
class bad_any_cast : public std::exception
{
public:
    const char *what() const noexcept override
    {
        return "kz::bad_any_cast : failed conversion using kz::any_cast";
    }
};

// A type-erased value: owns one holder that keeps a single value and names
// its exact type at run time. Factories, member accessors and keyed
// collections hand values out through it where their interfaces cannot be
// typed; readers get them back with any_cast, naming the held type exactly.
class any
{
public:
    class placeholder
    {
    public:
        virtual ~placeholder() = default;
        virtual const std::type_info &type() const = 0;
        // A separately allocated holder with a copy of the value; the caller owns it.
        virtual placeholder *clone() const = 0;
    };

    // Keeps the value by value: a pointer is held, never the object it points
    // to; a shared pointer is one share of its object.
    template <typename T>
    class holder : public placeholder
    {
    public:
        explicit holder(const T &value) : held(value) {}

        const std::type_info &type() const override { return typeid(T); }
        placeholder *clone() const override { return new holder(held); }

        T held;
    };

    any() noexcept = default;

    template <typename T,
              typename = std::enable_if_t<!std::is_same_v<std::decay_t<T>, any>>>
    any(const T &value) : m_content(new holder<std::decay_t<T>>(value))
    {
    }

    any(const any &other) : m_content(other.m_content ? other.m_content->clone() : nullptr) {}
    any(any &&other) noexcept = default;

    any &operator=(any other) noexcept
    {
        swap(other);
        return *this;
    }

    ~any() = default;

    void swap(any &other) noexcept { m_content.swap(other.m_content); }

    bool empty() const noexcept { return !m_content; }

    // The held type; an empty value has the type of void.
    const std::type_info &type() const noexcept
    {
        return m_content ? m_content->type() : typeid(void);
    }

private:
    template <typename T>
    friend T any_cast(const any &operand);

    std::unique_ptr<placeholder> m_content;
};

// Returns a copy of the held value when T is exactly its type (qualifiers of a
// pointed-to type included: a held const QString* is not a QString*).
template <typename T>
T any_cast(const any &operand)
{
    static_assert(!std::is_reference_v<T>, "kz::any_cast returns the held value by copy");
    if (operand.type() != typeid(T))
        throw bad_any_cast();
    return static_cast<const any::holder<std::remove_cv_t<T>> *>(operand.m_content.get())->held;
}

} // namespace kz
