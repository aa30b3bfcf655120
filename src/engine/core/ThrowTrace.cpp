#include "engine/core/ThrowTrace.h"

#include <cxxabi.h>
#include <dlfcn.h>

#include <cstdlib>

namespace Engine {

namespace {

thread_local const void* t_lastThrown = nullptr;
thread_local StackTrace t_lastTrace;

} // namespace

StackTrace TraceOf(const std::exception& exception)
{
    if (const auto* error = dynamic_cast<const Error*>(&exception)) return error->Trace();
    return dynamic_cast<const void*>(&exception) == t_lastThrown ? t_lastTrace : StackTrace::Capture(1);
}

} // namespace Engine

namespace __cxxabiv1 {

/// Every `throw` calls this function of the runtime. Standing in front of it is the only way to see the stack before
/// it is unwound.
extern "C" void __cxa_throw(void* thrown, std::type_info* type, void (*destroy)(void*))
{
    static const auto kRuntimeThrow = reinterpret_cast<decltype(&__cxa_throw)>(dlsym(RTLD_NEXT, "__cxa_throw"));

    // Taking a trace needs memory.
    const bool canTrace = *type != typeid(std::bad_alloc);
    if (canTrace) Engine::t_lastTrace = Engine::StackTrace::Capture(1);
    Engine::t_lastThrown = canTrace ? thrown : nullptr;
    kRuntimeThrow(thrown, type, destroy);
    std::abort();
}

} // namespace __cxxabiv1
