#pragma once

#include "engine/core/Json.h"
#include "engine/core/Service.h"

namespace Engine {

/// The settings file: mirrors, remote values, test switches, keys and addresses. Every member is optional.
class Settings : public Service<Settings> {
public:
    /// Throws an `Error` that names the file and says what to do when it is not a JSON object, with its line, or when
    /// it is too large to be settings. Why the file does not read goes to the log.
    void Load(const std::string& path);
    void Replace(Json settings) { m_root = std::move(settings); }

    /// The member at a path such as "mirrors.cloud"; null when there is none.
    const Json& At(std::string_view path) const;
    std::string TextOr(std::string_view path, std::string fallback) const;

private:
    Json m_root;
};

} // namespace Engine
