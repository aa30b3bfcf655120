#pragma once

namespace Drive {

class Driver;

/// The library is up, and neither the loading overlay nor an input block is over it. A pop-up may be.
bool IsAtHome();
void WaitForHome(Driver& driver);

/// With sample inputs, and until it has appeared.
void OpenPopup(Driver& driver, int number);

} // namespace Drive
