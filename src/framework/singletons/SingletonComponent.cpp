/*
 * Holds what scene singletons need without knowing their class: initialisation that runs once, and
 * the reports of a missing or second instance.
 */
#include "framework/singletons/SingletonComponent.h"

#include "engine/core/Error.h"
#include "engine/core/TypeName.h"
#include "framework/diagnostics/Log.h"

namespace Zeltor {

void SceneSingleton::Initialize()
{
    // The flag is set before the hook runs, so a nested call does nothing, nor does the one from
    // `SetInstance` when `Find` came first.
    if (!std::exchange(m_isInitialized, true)) OnInitialize();
}

void SceneSingleton::WarnOfAbsence(const std::type_info& type)
{
    Log::w("[SingletonComponent] Returning null instance for component of type {}.", FullTypeName(type));
}

void SceneSingleton::WarnOfDuplicate(const std::type_info& type)
{
    Log::w("[SingletonComponent] m_Instance already set for type {}", FullTypeName(type));
}

void SceneSingleton::ThrowAbsent(const std::type_info& type)
{
    throw Error("InvalidOperation", "the scene has no " + TypeName(type));
}

} // namespace Zeltor
