/*
 * Opens the system's share sheet and turns the messenger's text answer into a bool event; any text
 * other than exactly "true" counts as not completed.
 */
#include "platform/services/KelVeskShare.h"

#include "platform/messages/MipVeskMessenger.h"

void KelVeskShare::ShareViaOS(
    std::string_view text, std::string_view url, std::string_view imageFilePath, Engine::Rect /*sourceRect*/)
{
    MipVeskMessenger::Events().eventVeskShareResult.AddOnce(&OnVeskShareResult);
    KelVeskShare_Android::ShareViaOS(text, url, imageFilePath);
}

void KelVeskShare::OnVeskShareResult(const std::string& message)
{
    S().eventShareResult(message == "true");
}
