/*
 * Attaches and dismisses dialogs, and counts the started ones.
 */
#include "platform/ads/dialogs/UIDialog.h"

#include "engine/scene/Scene.h"

void UIDialog::Show(Engine::Node* canvas)
{
    if (!canvas) canvas = Engine::Scene::S().FindNode("Canvas");
    if (canvas) GetNode().SetParent(canvas);
}

void UIDialog::Dismiss(const std::string& button)
{
    // The opener hears first, while the dialog and its node are still there to be used.
    delegateDismiss(*this, button);
    GetNode().Destroy();
}

void UIDialog::OnStart()
{
    m_hasStarted = true;
    ++Census::S().pops;
}

void UIDialog::OnDestroy()
{
    if (m_hasStarted) --Census::S().pops;
}
