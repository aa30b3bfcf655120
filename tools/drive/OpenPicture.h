#pragma once

#include <string>

namespace Palwick {
class PictureArea;
}

namespace Drive {

class Driver;

/// Selects a picture as its cell would, and runs until it can be coloured or, if it is finished, its details are up.
void OpenPicture(Driver& driver, const std::string& uniqueName);

/// The colouring screen's picture, whose `NumberScreenPosition` tells where to tap. It fails when there is none.
Palwick::PictureArea& ThePictureArea();

} // namespace Drive
