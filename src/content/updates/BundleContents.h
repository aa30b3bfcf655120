#pragma once

#include <string>

namespace Engine {
class Bundle;
}

namespace Palwick {

/// What a downloaded bundle must hold to be of use, as its name tells: a picture's level file and both its images, or
/// the one image of a thumbnail or a background. The updater refuses a well-formed bundle of other contents as it
/// arrives, so that it is neither kept nor handed to a loader that can only fail on it.
namespace BundleContents {

/// "" when it holds what it must; otherwise what it lacks, in words for the log and the error that the player sees.
std::string WhatIsMissing(const Engine::Bundle& bundle);

} // namespace BundleContents

} // namespace Palwick
