/*
 * Switches one music source on or off from a stored preference, which is read at the start and
 * written back, so that the key exists even after a first run.
 */
#include "framework/audio/BGMCtrl.h"

#include "engine/audio/AudioSource.h"
#include "engine/storage/Preferences.h"

namespace Zeltor {

BGMCtrl::BGMCtrl(AudioSource& music) : m_audioBg(music) {}

void BGMCtrl::SetGBM(int enable)
{
    // Nothing is stored here.
    m_audioBg->SetEnabled(enable == 1);
}

void BGMCtrl::Pause()
{
    m_audioBg->Pause();
}

void BGMCtrl::Play()
{
    m_audioBg->Play();
}

void BGMCtrl::OnStart()
{
    const int enable = Preferences::GetInt(kEnableKey, 1);
    SetGBM(enable);
    Preferences::SetInt(kEnableKey, enable);
}

} // namespace Zeltor
