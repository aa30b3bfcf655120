#pragma once

#include "framework/Prelude.h"

namespace Palwick {

/// Opens the download pop-up while a picture is fetched, and closes it once that picture has arrived. It sits on the
/// colouring screen.
class DownloadCover : public Component {
public:
    void OnHiding() { StopRoutines(); }

private:
    void OnCreate() override;
    void OnLevelDownloading(const Args& message);
    Routine CloseSoon();
};

} // namespace Palwick
