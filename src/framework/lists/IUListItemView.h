#pragma once

#include "framework/Prelude.h"

namespace Zeltor {

/// Tells a list how large its items are. A cell without one is taken at its node's size.
class IUListItemView : public Component {
public:
    /// The index that asks for the size of a cell as such.
    static constexpr int kAnyItem = -1;

    virtual Vec2 GetItemSize(int /*index*/) const { return GetNode().Size(); }
};

class UListItemView : public IUListItemView {};

} // namespace Zeltor
