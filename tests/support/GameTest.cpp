/*
 * Starts the whole game on a fixed date and plays it by script. The driver exists only from launch
 * on, so `Play` needs a launched game, while the look-ups go straight to what is visible.
 */
#include "support/GameTest.h"

#include "app/Game.h"
#include "drive/Sight.h"
#include "engine/core/Calendar.h"
#include "engine/ui/Text.h"

#include <sstream>

namespace Testing {

using namespace Engine;

void GameTest::OnLaunched()
{
    // Set before the game boots, so that nothing in its start-up reads another date.
    Calendar::S().Set(DateTime::Parse(m_start).value());
    PluginTest::OnLaunched();
    m_driver.emplace();
    Palwick::BootGame();
}

void GameTest::Play(const std::string& script)
{
    std::istringstream lines(script);
    m_driver->RunScript(lines);
}

bool GameTest::Sees(std::string_view path)
{
    return Drive::FindVisible(path).has_value();
}

std::string GameTest::TextAt(std::string_view path)
{
    const auto sight = Drive::FindVisible(path);
    if (!sight) return {};
    // Texts that are not running or use another font are passed over, so a visible node can still
    // give "".
    for (const Text* text : sight->node->FindAllInTree<Text>())
        if (text->IsRunning() && text->Style().font == Font::Interface) return text->GetText();
    return {};
}

} // namespace Testing
