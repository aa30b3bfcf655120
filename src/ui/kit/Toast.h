#pragma once

#include "engine/ui/Widget.h"
#include "framework/Prelude.h"

namespace Palwick {

/// The look of a toast, for one that comes and goes in its own way.
View ToastPill(const View& words);

/// A few words on a dark pill that fade in, stay a moment and go.
class Toast : public Widget {
public:
    /// A second one takes the place of the first, and gets its own full time.
    void Show(std::string text);
    void Hide();

private:
    View Layout() override;
    void OnDisable() override;
    Routine HideLater();

    Ref<Group> m_group;
    Ref<Text> m_label;
};

} // namespace Palwick
