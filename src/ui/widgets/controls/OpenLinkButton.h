#pragma once

#include "framework/Prelude.h"

namespace Palwick {

/// Makes the button on its node open a fixed link.
class OpenLinkButton : public Component {
public:
    explicit OpenLinkButton(std::string url = {}) : m_url(std::move(url)) {}

private:
    void OnStart() override;

    std::string m_url;
};

} // namespace Palwick
