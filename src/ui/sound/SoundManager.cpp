/*
 * Looks a sound up by id, plays it on a new child node and keeps track of that node until the
 * sound ends. One-shot sounds and loops are kept in separate lists: `OnUpdate` clears finished
 * one-shots away, while loops last until a `Stop`. The switches are read from storage in
 * `OnCreate`, before `OnStart` plays anything, and `Play` checks them on every call.
 */
#include "ui/sound/SoundManager.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "framework/diagnostics/Log.h"
#include "framework/storage/PlayerPrefsMgr.h"

namespace Palwick {

namespace {

constexpr std::string_view kSoundEffectsKey = "QV_SOUNDOPEN";
constexpr std::string_view kMusicKey = "QV_MUSICOPEN";

std::string NameOf(eAudioClipName id)
{
    // In the order of `eAudioClipName`. `BuiltIn` also loads clips by these names, so each must
    // match its resource. An id beyond the list yields its number as text.
    constexpr std::array kNames{"None", "BGM", "AddCoin", "ReduceCoin", "ButtonClick"};
    const auto index = static_cast<size_t>(id);
    return index < kNames.size() ? kNames[index] : std::to_string(static_cast<int>(id));
}

SoundManager::SoundInfo BuiltIn(eAudioClipName id, SoundManager::SoundType type, float volume)
{
    return {.id = id, .audioClip = Resources::Load<AudioClip>(NameOf(id)), .type = type, .clipVolume = volume};
}

} // namespace

SoundManager::SoundManager()
    : SoundManager({
          BuiltIn(eAudioClipName::BGM, SoundType::Music, 0.6f),
          BuiltIn(eAudioClipName::AddCoin, SoundType::SoundEffect, 0.8f),
          BuiltIn(eAudioClipName::ReduceCoin, SoundType::SoundEffect, 0.8f),
          BuiltIn(eAudioClipName::ButtonClick, SoundType::SoundEffect, 0.7f),
      })
{}

// Destroys the node of each matching sound and drops its entry in the same pass, so that no entry
// is left pointing at a destroyed source.
template <class Predicate>
void SoundManager::EndWhere(std::vector<PlayingSound>& sounds, Predicate matches)
{
    std::erase_if(sounds, [&](const PlayingSound& sound) {
        if (!matches(sound)) return false;
        sound.audioSource->Stop();
        sound.audioSource->GetNode().Destroy();
        return true;
    });
}

void SoundManager::Play(eAudioClipName id, bool loop, float playDelay)
{
    const auto info = std::ranges::find(m_soundInfos, id, &SoundInfo::id);
    if (info == m_soundInfos.end()) {
        Log::e("[SoundManager] There is no Sound Info with the given id: {}", NameOf(id));
        return;
    }
    // A sound started while its type is off is dropped, not held back for later.
    if (!(info->type == SoundType::Music ? m_isMusicOn : m_isSoundEffectsOn)) return;

    // Each call adds a source of its own, so the same sound can overlap itself. The list entry
    // points into `m_soundInfos`, which is const, so the pointer stays valid.
    AudioSource& source = GetNode().AddChild("sound_" + NameOf(id)).Add<AudioSource>();
    source.SetClip(info->audioClip);
    source.SetLooping(loop);
    source.SetVolume(info->clipVolume);
    source.Play(std::max(playDelay, 0.0f));
    (loop ? m_loopingAudioSources : m_playingAudioSources).push_back({&*info, source});
}

void SoundManager::Stop(eAudioClipName id)
{
    for (auto* sounds : {&m_playingAudioSources, &m_loopingAudioSources})
        EndWhere(*sounds, [id](const PlayingSound& sound) { return sound.soundInfo->id == id; });
}

void SoundManager::Stop(SoundType type)
{
    for (auto* sounds : {&m_playingAudioSources, &m_loopingAudioSources})
        EndWhere(*sounds, [type](const PlayingSound& sound) { return sound.soundInfo->type == type; });
}

void SoundManager::PlayAtStart(SoundType type)
{
    for (const SoundInfo& info : m_soundInfos)
        if (info.type == type && info.playAndLoopOnStart) Play(info.id, true);
}

void SoundManager::SetSoundTypeOnOff(SoundType type, bool isOn)
{
    const bool isMusic = type == SoundType::Music;
    // `std::exchange` sets the switch and returns its old value. Setting it to what it already was
    // neither writes to storage nor restarts loops. The switch must be set before `PlayAtStart`,
    // because `Play` checks it.
    if (std::exchange(isMusic ? m_isMusicOn : m_isSoundEffectsOn, isOn) == isOn) return;
    PlayerPrefsMgr::SetInt(isMusic ? kMusicKey : kSoundEffectsKey, isOn ? 1 : 0, true);
    isOn ? PlayAtStart(type) : Stop(type);
}

void SoundManager::OnCreate()
{
    SingletonComponent::OnCreate();
    m_isSoundEffectsOn = PlayerPrefsMgr::GetInt(kSoundEffectsKey, 1) == 1;
    m_isMusicOn = PlayerPrefsMgr::GetInt(kMusicKey, 1) == 1;
}

void SoundManager::OnStart()
{
    // The built-in sounds leave `playAndLoopOnStart` false, so this only starts sounds from a list
    // passed to the other constructor.
    for (const SoundInfo& info : m_soundInfos)
        if (info.playAndLoopOnStart) Play(info.id, true);
}

void SoundManager::OnUpdate()
{
    EndWhere(m_playingAudioSources, [](const PlayingSound& sound) { return !sound.audioSource->IsPlaying(); });
}

} // namespace Palwick
