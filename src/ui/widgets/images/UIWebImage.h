#pragma once

#include "framework/Prelude.h"

namespace Palwick {

/// Shows a picture from the web, by way of the `WebCache`, and owns its texture.
class UIWebImage : public Component {
public:
    explicit UIWebImage(std::string url = {}) : m_url(std::move(url)) {}

    const std::string& URL() const { return m_url; }
    /// A new address starts a load.
    void SetURL(std::string url);
    void LoadImage();

    /// Its own node's, unless this is set.
    Ref<Graphic> image;
    Ref<Texture> placeHolder;
    Ref<Texture> errorTex;

    /// With the address and, if it failed, why; also for an address that it has since left.
    Event<UIWebImage&, const std::string&, const std::optional<std::string>&> eventLoad;

private:
    void OnCreate() override;
    void OnStart() override;
    Routine Load(std::string url);

    std::string m_url;
    std::shared_ptr<Texture> m_texture;
};

} // namespace Palwick
