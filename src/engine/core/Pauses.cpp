/*
 * Pauses the application at the first reason and resumes it at zero.
 */
#include "engine/core/Pauses.h"

#include "engine/core/Application.h"

namespace Engine {

void Pauses::Enter()
{
    if (++m_reasons == 1) App().SetPaused(true);
}

void Pauses::Leave()
{
    if (--m_reasons == 0) App().SetPaused(false);
}

} // namespace Engine
