/*
 * Shows the token, and on closing reports the dismissal through the receiver, if there is one,
 * before it destroys the window's node.
 */
#include "platform/messages/TestInterstitial.h"

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "platform/bridge/Platform.h"
#include "platform/messages/MipVeskMessenger.h"

void TestInterstitial::OnStart()
{
    m_tokenText->SetText("Token: " + token);
}

void TestInterstitial::OnClose()
{
    if (MipVeskMessenger* receiver = Platform::VeskMessenger()) receiver->Receive("onInterstitialDismissed", token);
    GetNode().Destroy();
}
