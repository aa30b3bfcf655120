#pragma once

#include <any>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Engine {

/// Values of any type, in an order that sender and receiver agree on: `{title, text, 0}`. A value is read back as
/// exactly the type that was put in, and every kind of text as `std::string`.
class Args {
public:
    class Value {
    public:
        template <class T>
        Value(T value)
        {
            if constexpr (std::is_convertible_v<T, std::string_view> && !std::is_null_pointer_v<T>)
                m_any = std::string(std::move(value));
            else
                m_any = std::move(value);
        }

    private:
        friend class Args;
        std::any m_any;
    };

    Args() = default;
    Args(std::initializer_list<Value> values) : m_values(values) {}

    int Size() const { return static_cast<int>(m_values.size()); }
    bool IsEmpty() const { return m_values.empty(); }

    /// Null when the value is missing or of another type.
    template <class T>
    const T* Find(int index) const
    {
        return index >= 0 && index < Size() ? std::any_cast<T>(&m_values[index].m_any) : nullptr;
    }

    /// Throws when the value is missing or of another type.
    template <class T>
    const T& Get(int index) const
    {
        const T* value = Find<T>(index);
        if (!value) ThrowMismatch(index, typeid(T));
        return *value;
    }

    template <class T>
    T GetOr(int index, T fallback = T()) const
    {
        const T* value = Find<T>(index);
        return value ? *value : fallback;
    }

private:
    [[noreturn]] static void ThrowMismatch(int index, const std::type_info& wanted);

    std::vector<Value> m_values;
};

} // namespace Engine
