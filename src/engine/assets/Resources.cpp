/*
 * Opens one shipped bundle on construction and answers lookups from it; if it could not be opened,
 * that is logged once and assets read as missing.
 */
#include "engine/assets/Resources.h"

#include "engine/core/LogStream.h"

namespace Engine {

Resources::Resources()
{
    std::string error;
    m_bundle = Bundle::OpenShipped("resources", &error);
    if (!m_bundle) LogStream::S().Write(LogKind::Error, "The built-in resources cannot be opened: " + error);
}

bool Resources::Contains(std::string_view name)
{
    return S().m_bundle && S().m_bundle->Contains(name);
}

Ref<Asset> Resources::LoadAny(std::string_view name)
{
    return m_bundle ? m_bundle->LoadAny(name) : nullptr;
}

} // namespace Engine
