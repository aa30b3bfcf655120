#pragma once

#include <string>

namespace Drive {

class Driver;

/// The library is up, and neither the loading overlay nor an input block is over it. A pop-up may be.
bool IsAtHome();
void WaitForHome(Driver& driver);
/// The names of the open pop-ups that take the touches of the library's middle, from the front; "" for none.
std::string PopupsOverHome();

/// With sample inputs, and until it has appeared.
void OpenPopup(Driver& driver, int number);

} // namespace Drive
