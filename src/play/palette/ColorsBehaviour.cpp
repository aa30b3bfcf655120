/*
 * Redraws a texture on each update from pixels kept by OnCreate. Starting from that untouched copy
 * keeps earlier waves from piling up. Without a texture on the image, m_showTexture stays empty
 * and updates do nothing.
 */
#include "play/palette/ColorsBehaviour.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace Palwick {

void ColorsBehaviour::OnCreate()
{
    auto& image = GetNode().Get<Image>();
    if (!image.GetTexture()) return;
    m_basePixels = image.GetTexture()->Pixels();
    image.SetTexture(m_showTexture.emplace(m_basePixels));
}

void ColorsBehaviour::OnUpdate()
{
    if (!m_showTexture || aniSpeed == 0) return;
    Bitmap pixels = m_basePixels;
    const Vec2 size = pixels.size.AsVec2();
    const float phase = static_cast<float>(Time::Game()) * aniSpeed;
    for (int x = 0; x < pixels.size.width; ++x) {
        const float wave = waveHeight * std::sin(waveWidth * static_cast<float>(x) / size.x + phase);
        // For a height of 100, a level of 0.5 and a wave of 0.1 paint rows 60 to 99. The clamp
        // keeps the first row from going negative.
        for (int y = static_cast<int>(Clamp01(finishProgress + wave) * size.y); y < pixels.size.height; ++y)
            pixels.At(x, y) = defaultColor;
    }
    m_showTexture->SetPixels(std::move(pixels));
    GetNode().RequestDraw();
}

} // namespace Palwick
