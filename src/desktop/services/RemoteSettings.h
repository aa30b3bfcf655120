#pragma once

#include "desktop/plugin/MethodTable.h"

namespace Desktop {

/// Remote values and test switches are the members "remote" and "switches" of the settings file. A value that is
/// missing, or of another kind than the game asks for, gives the game's default.
void AnswerRemoteSettings(MethodTable& methods);

} // namespace Desktop
