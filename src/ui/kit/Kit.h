#pragma once

// All that a layout is made of. Include it from sources, never from headers.

#include "engine/text/Localization.h"
#include "engine/ui/Group.h"
#include "ui/kit/Buttons.h"
#include "ui/kit/Indicators.h"
#include "ui/kit/Labels.h"
#include "ui/kit/Rewards.h"
#include "ui/kit/Surfaces.h"
#include "ui/kit/Switch.h"
#include "ui/kit/Tabs.h"
#include "ui/kit/Theme.h"
#include "ui/kit/Toast.h"
