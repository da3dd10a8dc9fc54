#pragma once

// Model objects point at one another through shared pointers, so a dropped
// project or entity copy would keep its whole graph alive. A graph_owner
// holds one such object and terminates its graph when the owner goes or
// takes another object, unless the object was released first.

#include <memory>
#include <utility>

namespace model {

template <class T>
class graph_owner
{
public:
    graph_owner() = default;
    explicit graph_owner(std::shared_ptr<T> object) : m_object(std::move(object)) {}
    ~graph_owner() { reset(); }

    graph_owner(const graph_owner &) = delete;
    graph_owner &operator=(const graph_owner &) = delete;
    graph_owner(graph_owner &&other) noexcept : m_object(other.release()) {}
    graph_owner &operator=(graph_owner &&other) noexcept
    {
        if (this != &other)
            reset(other.release());
        return *this;
    }

    // Terminates the graph held so far, unless it is the one taken.
    void reset(std::shared_ptr<T> object = nullptr)
    {
        if (m_object && m_object != object)
            m_object->terminate();
        m_object = std::move(object);
    }

    // Gives the object away with its graph intact; the owner is empty.
    std::shared_ptr<T> release() { return std::exchange(m_object, nullptr); }

    const std::shared_ptr<T> &shared() const { return m_object; }
    T *get() const { return m_object.get(); }
    T *operator->() const { return m_object.get(); }
    explicit operator bool() const { return static_cast<bool>(m_object); }

private:
    std::shared_ptr<T> m_object;
};

} // namespace model
