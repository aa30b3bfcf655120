#pragma once

#include "framework/Prelude.h"
#include "framework/util/PQueue.h"

namespace Palwick {

/// What the library sets going without showing it: the ads, the refresh of the catalogue, the caches, and the pop-ups
/// that greet a player who comes home. It sits on the library's node.
class LibraryChores : public Component {
public:
    /// Once, when the library has been built.
    void StartServices();
    void OnLibraryAppeared();
    void OnLibraryHiding();

private:
    Routine RefreshCatalogue();
    void OnCatalogueRefreshed(bool hasArrived);
    void PreloadPromotions();

    void RequestNextPopups();
    Routine DequeueAtEndOfFrame();
    void OnHomeMessage(Kel::PQueue& queue, Kel::PQMessage& message);

    Kel::PQueue m_homeQueue;
    RoutineHandle m_corTaskQueue;
    bool m_bStartCacheMoreGame = false;
};

} // namespace Palwick
