#include "engine/assets/Bundle.h"

#include "engine/assets/ZipArchive.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Background.h"
#include "engine/core/Error.h"
#include "engine/core/LogStream.h"
#include "engine/render/Texture.h"

#include <fmt/format.h>

namespace Engine {

namespace {

/// A sound larger than this, which is music, plays as it is read rather than from memory.
constexpr uint64_t kLargestHeldSound = 1 << 20;

} // namespace

/// An entry with the slow part of its loading done, which is the part that any thread can do.
struct DecodedEntry {
    DecodedEntry(const std::shared_ptr<const ZipArchive>& archive, size_t index)
    {
        const ZipArchive::Entry& entry = archive->Entries()[index];
        isSound = entry.name.ends_with(".wav");
        if (isSound && entry.size > kLargestHeldSound) {
            clip =
                AudioClip::Streamed([archive, index] { return std::make_unique<ZipArchive::Reader>(archive, index); });
            if (!clip) error = "it is not a WAV file";
            return;
        }
        try {
            bytes = archive->Read(index);
        } catch (const Error& failure) {
            error = failure.what();
            return;
        }
        if (entry.name.ends_with(".png") || entry.name.ends_with(".jpg"))
            bitmap = Bitmap::Decode(std::exchange(bytes, {}), &error);
    }

    /// Null when there is an error.
    std::unique_ptr<Asset> TakeAsset()
    {
        if (!error.empty()) return nullptr;
        if (bitmap) return std::make_unique<Texture>(std::move(*bitmap));
        if (!isSound) return std::make_unique<TextAsset>(std::move(bytes));
        if (!clip) clip = AudioClip::FromWav(std::move(bytes));
        if (!clip) error = "it is not a WAV file";
        return std::move(clip);
    }

    std::string bytes;
    std::optional<Bitmap> bitmap;
    std::unique_ptr<AudioClip> clip;
    bool isSound = false;
    std::string error;
};

struct AssetRequest::State : Object {
    void Poll()
    {
        if (bundle && decoding.valid() && !IsReady(decoding)) return;
        App().polling.Remove({this, &State::Poll});
        isDone = true;
        auto finished = std::move(decoding);
        if (!bundle) return;
        if (finished.valid()) bundle->Adopt(name, finished.get());
        result = bundle->LoadAny(name);
    }

    Ref<Bundle> bundle;
    std::string name;
    std::future<DecodedEntry> decoding;
    Ref<Asset> result;
    bool isDone = false;
};

bool AssetRequest::IsDone() const
{
    return !m_state || m_state->isDone;
}

Ref<Asset> AssetRequest::Result() const
{
    return m_state ? m_state->result : nullptr;
}

namespace {

template <class OpenArchive>
std::unique_ptr<Bundle> TryOpen(std::string name, std::string* error, OpenArchive openArchive)
{
    try {
        return std::make_unique<Bundle>(std::move(name), openArchive());
    } catch (const Error& failure) {
        if (error) *error = failure.what();
        return nullptr;
    }
}

} // namespace

Bundle::Bundle(std::string name, std::shared_ptr<const ZipArchive> archive)
    : m_name(std::move(name)), m_archive(std::move(archive))
{
    for (size_t index = 0; index < m_archive->Entries().size(); ++index) {
        const std::string& entry = m_archive->Entries()[index].name;
        if (!entry.ends_with('/')) m_slots.try_emplace(entry.substr(0, entry.rfind('.')), Slot{index});
    }
}

std::unique_ptr<Bundle> Bundle::Open(const std::string& path, std::string* error)
{
    return TryOpen(path.substr(path.rfind('/') + 1), error, [&] { return ZipArchive::FromFile(path); });
}

std::unique_ptr<Bundle> Bundle::FromBytes(std::string name, std::string bytes, std::string* error)
{
    return TryOpen(std::move(name), error, [&] { return std::make_shared<ZipArchive>(std::move(bytes)); });
}

std::unique_ptr<Bundle> Bundle::OpenShipped(const std::string& name, std::string* error)
{
    return TryOpen(name, error, [&] {
        // Names come from downloaded lists too.
        if (("/" + name + "/").find("/../") != name.npos) throw Error("BundleError", name + " is not in the package");
        return ZipArchive::FromFile(App().Options().contentFolder + "/shipped/" + name);
    });
}

const std::string& Bundle::Name() const
{
    return m_name;
}

std::vector<std::string> Bundle::AssetNames() const
{
    std::vector<std::string> names;
    names.reserve(m_slots.size());
    for (const auto& [name, slot] : m_slots)
        names.push_back(name);
    return names;
}

bool Bundle::Contains(std::string_view assetName) const
{
    return m_slots.contains(assetName);
}

Ref<Asset> Bundle::LoadAny(std::string_view assetName)
{
    const auto found = m_slots.find(assetName);
    if (found == m_slots.end()) return nullptr;
    const Slot& slot = found->second;
    if (!slot.isDecoded) Adopt(found->first, DecodedEntry(m_archive, slot.entry));
    return slot.asset.get();
}

AssetRequest Bundle::LoadAsync(std::string_view assetName)
{
    AssetRequest request;
    request.m_state = std::make_shared<AssetRequest::State>();
    AssetRequest::State& state = *request.m_state;
    state.bundle = this;
    state.name = assetName;
    if (const auto found = m_slots.find(assetName); found != m_slots.end() && !found->second.isDecoded)
        state.decoding = RunInBackground(
            [archive = m_archive, entry = found->second.entry] { return DecodedEntry(archive, entry); });
    App().polling.Add(&state, &AssetRequest::State::Poll);
    return request;
}

void Bundle::Adopt(const std::string& assetName, DecodedEntry decoded)
{
    Slot& slot = m_slots.at(assetName);
    if (std::exchange(slot.isDecoded, true)) return;
    slot.asset = decoded.TakeAsset();
    if (slot.asset)
        slot.asset->SetName(assetName);
    else
        LogStream::S().Write(
            LogKind::Warning, fmt::format("Cannot load {} from the bundle {}: {}", assetName, m_name, decoded.error));
}

} // namespace Engine
