#pragma once

namespace Drive {

class Driver;

/// Taps, drags, pinches, waits, absences and new days, the same ones for the same seed. It never confirms a quit.
void PlayAtRandom(Driver& driver, int moves);

} // namespace Drive
