#pragma once

#include "engine/core/Json.h"

namespace Desktop {

/// What the plugin remembers of this copy of the game, in `installation.json` of the data folder: a random id and the
/// days on which it was opened. On a disk that takes no writes they last for the run.
class Installation {
public:
    /// The setting "country", or the locale's, in upper case; "ZZ" without either.
    static std::string Country();

    std::string Id();

    void CountToday();
    /// Both include today.
    int OpenDays();
    int OpenDaysInARow();

private:
    Engine::Json& Record();
    int Count(std::string_view key);
    void Save();

    std::optional<Engine::Json> m_record;
};

} // namespace Desktop
