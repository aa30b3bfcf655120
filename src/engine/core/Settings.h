#pragma once

#include "engine/core/Json.h"
#include "engine/core/Service.h"

namespace Engine {

/// The settings file: mirrors, remote values, test switches, keys and addresses. Every member is optional.
class Settings : public Service<Settings> {
public:
    /// Throws an `Error` with the file's name, line and reason when it is not a JSON object, or when it is too large to
    /// be settings.
    void Load(const std::string& path);
    void Replace(Json settings) { m_root = std::move(settings); }

    /// The member at a path such as "mirrors.cloud"; null when there is none.
    const Json& At(std::string_view path) const;
    std::string TextOr(std::string_view path, std::string fallback) const;

private:
    Json m_root;
};

} // namespace Engine
