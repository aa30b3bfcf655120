#pragma once

#include "content/level/LevelInfo.h"
#include "engine/render/Texture.h"
#include "framework/events/EventSystem.h"
#include "play/controller/GameManager.h"
#include "play/picture/PictureArea.h"
#include "support/GridLevel.h"
#include "support/PluginTest.h"

namespace Testing {

/// The catalogue, the player's state and the managers of play, with a bare home screen and a "game" screen that holds
/// nothing but a picture area.
class PictureTest : public PluginTest {
protected:
    void OnLaunched() override;

    static Palwick::GameManager& Game() { return Palwick::GameManager::S(); }
    /// One of the tests' pictures.
    static Palwick::LevelInfoPtr Named(const std::string& uniqueName);
    /// The same with another level file, and blank art, so that it counts as loaded.
    Palwick::LevelInfoPtr WithFile(const std::string& uniqueName, Palwick::LevelFileData file);

    /// Starts the picture, waits for it, and shows it in `m_area`.
    Palwick::LevelInfoPtr Open(const Palwick::LevelInfoPtr& picture);
    /// In the active picture.
    std::optional<Palwick::RegionFill> Fill(int regionId);

    /// From now on, the payloads with which a message is sent.
    const std::vector<Engine::Args>& Listen(Zeltor::EventSystem::Key message);

    Engine::Ref<Palwick::PictureArea> m_area;

private:
    std::map<int, std::vector<Engine::Args>> m_heard;
    std::unique_ptr<Engine::Texture> m_blankArt;
};

} // namespace Testing
