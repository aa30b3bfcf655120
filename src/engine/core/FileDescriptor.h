#pragma once

#include <unistd.h>

#include <utility>

namespace Engine {

/// An open file or socket, closed when it goes out of scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int number = -1) : m_number(number) {}
    FileDescriptor(FileDescriptor&& other) noexcept : m_number(std::exchange(other.m_number, -1)) {}
    FileDescriptor& operator=(FileDescriptor other) noexcept
    {
        std::swap(m_number, other.m_number);
        return *this;
    }
    ~FileDescriptor() { Close(); }

    int Number() const { return m_number; }
    bool IsOpen() const { return m_number >= 0; }
    /// As `close`.
    int Close() { return IsOpen() ? close(std::exchange(m_number, -1)) : 0; }

private:
    int m_number;
};

} // namespace Engine
