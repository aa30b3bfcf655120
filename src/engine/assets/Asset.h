#pragma once

#include "engine/core/Object.h"

#include <string>

namespace Engine {

/// Something that a bundle holds: a `TextAsset`, a `Texture` or an `AudioClip`.
class Asset : public Object {
public:
    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

private:
    std::string m_name;
};

/// A table or a level file, as its bytes.
class TextAsset : public Asset {
public:
    explicit TextAsset(std::string bytes) : m_bytes(std::move(bytes)) {}

    const std::string& Bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

} // namespace Engine
