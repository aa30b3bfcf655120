/*
 * Keeps the values of a shader's parameters in one map per type, looked up by name. The setters
 * compare with what was held before and ask the application for a frame only when that differs,
 * while the getters give a default without inserting the name.
 */
#include "engine/render/Material.h"

#include "engine/core/Application.h"
#include "engine/render/Texture.h"

namespace Engine {

float Material::GetFloat(std::string_view name) const
{
    const auto entry = m_floats.find(name);
    return entry == m_floats.end() ? 0 : entry->second;
}

Color Material::GetColor(std::string_view name) const
{
    const auto entry = m_colors.find(name);
    return entry == m_colors.end() ? kWhite : entry->second;
}

void Material::SetFloat(std::string_view name, float value)
{
    // An entry made here starts at 0, which is also what `GetFloat` gives for an unset name, so
    // setting 0 first requests no frame.
    if (std::exchange(m_floats[std::string(name)], value) != value) App().RequestDraw();
}

void Material::SetColor(std::string_view name, Color value)
{
    if (std::exchange(m_colors[std::string(name)], value) != value) App().RequestDraw();
}

Ref<Texture> Material::GetTexture(std::string_view name) const
{
    const auto entry = m_textures.find(name);
    return entry == m_textures.end() ? Ref<Texture>() : entry->second;
}

void Material::SetTexture(std::string_view name, Ref<Texture> texture)
{
    Ref<Texture>& held = m_textures[std::string(name)];
    if (held.Get() == texture.Get()) return;
    held = std::move(texture);
    App().RequestDraw();
}

} // namespace Engine
