#pragma once

#include <string>
#include <string_view>

/// An event's token with the attribution service: the member of the setting "attributionTokens" that has the event's
/// name, or else the one that the game was built with.
std::string AttributionToken(std::string_view eventName);
