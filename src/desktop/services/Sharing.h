#pragma once

#include "desktop/plugin/MethodTable.h"
#include "desktop/plugin/Replies.h"
#include "desktop/system/Album.h"
#include "desktop/system/Launcher.h"

namespace Desktop {

/// The album, the share sheet and the permissions for them, which a desktop never withholds. A picture is shared by
/// opening it in the player's viewer, and an invitation by starting a mail.
class Sharing {
public:
    Sharing(MethodTable& methods, Replies& replies, Launcher& launcher, Album album);

private:
    void Share(const std::string& text, const std::string& url, const std::string& imagePath);
    void SaveToAlbum(const std::string& path, Album::Kind kind) const;
    void Grant(const std::string& permissions);

    Replies& m_replies;
    Launcher& m_launcher;
    Album m_album;
};

} // namespace Desktop
