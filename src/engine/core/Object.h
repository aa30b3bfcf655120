#pragma once

#include <memory>

namespace Engine {

/// Tells whether an object still exists. It may be kept for longer than the object.
class Lifetime {
public:
    Lifetime() = default;

    bool IsAlive() const { return m_alive && *m_alive; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Object;
    std::shared_ptr<bool> m_alive;
};

/// Anything that can be pointed at by a `Ref` or can own a callback, a routine or a tween: all of those end with it.
class Object {
public:
    Object() { m_life.m_alive = std::make_shared<bool>(true); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { EndLife(); }

    const Lifetime& Life() const { return m_life; }

protected:
    /// Empties every reference to this object ahead of its destructor.
    void EndLife() { *m_life.m_alive = false; }

private:
    Lifetime m_life;
};

} // namespace Engine
