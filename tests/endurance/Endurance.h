#pragma once

#include "engine/core/Strings.h"

#include <cstdlib>

// These tests are short unless the environment says otherwise, as scripts/endurance.sh has it do.
namespace Testing {

inline int FromEnvironment(const char* name, int usual)
{
    const char* text = std::getenv(name);
    return text ? Engine::ParseInt(text).value() : usual;
}

inline int Rounds(int usual)
{
    return FromEnvironment("PELLAMOR_ROUNDS", usual);
}

inline uint32_t Seed()
{
    return static_cast<uint32_t>(FromEnvironment("PELLAMOR_SEED", 1));
}

} // namespace Testing
