/*
 * Shares text, links and pictures through the launcher, copies files to the album and grants
 * permissions. Share pauses the game and leaves the launcher an outcome that resumes it and sends
 * the result. The outcome may run inside the launcher's call or later from its Poll, so this
 * object has to be alive until then.
 */
#include "desktop/services/Sharing.h"

#include "desktop/views/Toast.h"
#include "engine/core/LogStream.h"
#include "engine/core/Strings.h"
#include "engine/storage/Files.h"
#include "engine/text/Localization.h"

namespace Desktop {

using namespace Classes;

Sharing::Sharing(MethodTable& methods, Replies& replies, Launcher& launcher, Album album)
    : m_replies(replies), m_launcher(launcher), m_album(album)
{
    methods.Add(kShare, "shareViaOS",
        [this](const Arguments& arguments) { Share(arguments.Text(0), arguments.Text(1), arguments.Text(2)); });
    methods.Add(kShare, "shareViaAlbum",
        [this](const Arguments& arguments) { SaveToAlbum(arguments.Text(0), Album::Kind::Picture); });
    methods.Add(kShare, "shareVideoViaAlbum",
        [this](const Arguments& arguments) { SaveToAlbum(arguments.Text(0), Album::Kind::Video); });

    methods.AddFact(kPermissions, "hasPermission", true);
    methods.Add(kPermissions, "requestPermissions", [this](const Arguments& arguments) { Grant(arguments.Text(0)); });
    methods.Add(kPermissions, "goSettings", [this] { m_replies.PauseAndResume(); });
}

void Sharing::Share(const std::string& text, const std::string& url, const std::string& imagePath)
{
    // Resume is queued first, so the game is out of this pause when the result arrives.
    const Launcher::Outcome finish = [this](bool hasWorked) {
        m_replies.Resume();
        m_replies.Send("onVeskShareResult", hasWorked ? "true" : "false");
    };
    // Has to come before the launch: a launch that fails at once runs the outcome inside the call,
    // and its Resume would then be queued ahead of the Pause.
    m_replies.Pause();
    // Trim removes the line break that is left over when the text or the url is empty.
    if (imagePath.empty())
        m_launcher.OpenLink("mailto:?body=" + PercentEncode(Trim(text + "\n" + url)), finish);
    else
        m_launcher.OpenFile(imagePath, finish);
}

void Sharing::SaveToAlbum(const std::string& path, Album::Kind kind) const
{
    try {
        m_album.Add(path, kind);
    } catch (const StorageError& error) {
        // The game gets no result from the album, so the player hears of it from us.
        LogStream::S().Write(LogKind::Warning, error.what());
        Toast::Show(Term("DesktopAlbumFailed"));
    }
}

void Sharing::Grant(const std::string& permissions)
{
    // Every permission asked for gets the status 0: "A,B" gives {"A":0,"B":0}.
    Json statuses = Json::MakeObject();
    for (const std::string& permission : SplitNonEmpty(permissions, ','))
        statuses.Set(permission, 0);
    m_replies.PauseAndResume();
    m_replies.Send("onRequestPermissionsResult", statuses.Text());
}

} // namespace Desktop
