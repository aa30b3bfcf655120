#pragma once

#include "content/level/LevelInfoPtr.h"
#include "drive/Driver.h"
#include "engine/assets/Bundle.h"
#include "engine/core/Application.h"
#include "support/Folders.h"

#include <chrono>

namespace Palwick {
class GameScreen;
}

namespace Bench {

inline constexpr Engine::PixelSize kScreenSize{720, 1280};

/// A run with an empty scene, the whole library, and a data folder that ends with it.
class EmptySession {
public:
    EmptySession();

private:
    Testing::TemporaryFolder m_folder;
    Engine::Application m_application;
};

/// The real game, with a new player at the library.
class GameSession : EmptySession {
public:
    GameSession();

    Drive::Driver driver;
};

/// Straight from the content folder.
std::unique_ptr<Engine::Bundle> OpenBundleOf(const Palwick::LevelInfo& picture);
/// The library's picture with the most triangles.
Palwick::LevelInfoPtr HeaviestPicture();
/// The same among the pictures whose filled regions show their art.
Palwick::LevelInfoPtr HeaviestSeeThroughPicture();
Palwick::GameScreen& TheGameScreen();
/// Returns when the colour's regions are marked.
void SelectColor(Drive::Driver& driver, int colorIndex);

/// One tick of the game and all of its drawing.
void RunFrame();

template <class Work>
double SecondsFor(Work work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace Bench
