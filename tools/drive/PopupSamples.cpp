#include "drive/PopupSamples.h"

#include "engine/text/Localization.h"
#include "framework/Prelude.h"

using namespace Palwick;

namespace Drive {

Args SampleInputs(eUIPopupClassName number)
{
    using Number = eUIPopupClassName;
    switch (number) {
    case Number::Common: return {Term("InsufficientStorage"), Term("InsufficientStorageWords"), 0};
    case Number::NewUpdate: return {75, false, Action()};
    default: return {};
    }
}

} // namespace Drive
