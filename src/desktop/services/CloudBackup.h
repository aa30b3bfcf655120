#pragma once

#include "desktop/plugin/MethodTable.h"
#include "desktop/plugin/Replies.h"

namespace Desktop {

/// The cloud is `backup.json` in the data folder, which holds the last upload.
void AnswerCloudBackup(MethodTable& methods, Replies& replies);

} // namespace Desktop
