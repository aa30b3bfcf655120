/*
 * Turns the entries of a ZIP archive into assets in two halves. `DecodedEntry` does the slow half,
 * reading and decoding, and touches no bundle, so it can run on a worker; `Adopt` then makes the
 * asset and stores it in its slot. `LoadAny` runs both halves at once, with images only measured,
 * while `LoadAsync` sends the first to the background and leaves the second to `State::Poll`. Both
 * routes may race for one slot, and whichever reaches `Adopt` first fills it for good.
 */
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

/// An entry with the slow part of its loading done, which is the part that any thread can do. An image that is
/// `deferred` is only measured, and decoded when it is first drawn.
struct DecodedEntry {
    DecodedEntry(const std::shared_ptr<const ZipArchive>& archive, size_t index, bool isDeferred = false)
    {
        const ZipArchive::Entry& entry = archive->Entries()[index];
        isSound = entry.name.ends_with(".wav");
        // A sound of exactly 1048576 bytes is still held in memory; one byte more and it is
        // streamed. The opener holds the archive itself, so each call can make a reader of its
        // own.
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
        // Text and small sounds leave here with their bytes, for `TakeAsset` to turn into an
        // asset.
        if (!entry.name.ends_with(".png") && !entry.name.ends_with(".jpg")) return;
        if (!isDeferred) {
            // The temporary that takes over the bytes lasts through the call, so the file's
            // contents are freed as soon as the pixels exist.
            bitmap = Bitmap::Decode(std::exchange(bytes, {}), &error);
            return;
        }
        imageSize = Bitmap::Measure(std::exchange(bytes, {}), &error);
        source = archive;
        sourceIndex = index;
    }

    /// Null when there is an error. `what` names it in a warning.
    std::unique_ptr<Asset> TakeAsset(std::string what)
    {
        if (!error.empty()) return nullptr;
        if (bitmap) return std::make_unique<Texture>(std::move(*bitmap));
        if (imageSize) return std::make_unique<Texture>(*imageSize, DeferredDecoding(std::move(what)));
        // What is neither an image nor a sound becomes text, whatever its extension.
        if (!isSound) return std::make_unique<TextAsset>(std::move(bytes));
        if (!clip) clip = AudioClip::FromWav(std::move(bytes));
        if (!clip) error = "it is not a WAV file";
        return std::move(clip);
    }

    /// An image whose header was whole may still be damaged further on: it is then drawn clear.
    std::function<Bitmap()> DeferredDecoding(std::string what) const
    {
        // Captures copies and not `this`, because the entry is gone once `Adopt` returns, while
        // the pixels may be asked for much later.
        return [archive = source, index = sourceIndex, what = std::move(what)] {
            std::string failure;
            try {
                if (std::optional<Bitmap> decoded = Bitmap::Decode(archive->Read(index), &failure))
                    return std::move(*decoded);
            } catch (const Error& readFailure) {
                failure = readFailure.what();
            }
            LogStream::S().Write(LogKind::Warning, fmt::format("Cannot load {}: {}", what, failure));
            return Bitmap();
        };
    }

    std::string bytes;
    std::optional<Bitmap> bitmap;
    std::optional<PixelSize> imageSize;
    std::shared_ptr<const ZipArchive> source;
    size_t sourceIndex = 0;
    std::unique_ptr<AudioClip> clip;
    bool isSound = false;
    // Empty as long as nothing has failed; `TakeAsset` may still fill it.
    std::string error;
};

struct AssetRequest::State : Object {
    void Poll()
    {
        // Waits only while there is a bundle to fill. With nothing being decoded, as for an
        // unknown name or an asset already loaded, it finishes at the first poll.
        if (bundle && decoding.valid() && !IsReady(decoding)) return;
        App().polling.Remove({this, &State::Poll});
        isDone = true;
        auto finished = std::move(decoding);
        if (!bundle) return;
        if (finished.valid()) bundle->Adopt(name, finished.get());
        // Asks the slot rather than the entry just decoded, since a `LoadAny` may have filled it
        // meanwhile.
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
    // A request that `LoadAsync` did not make counts as done, with an empty result, so a loop
    // waiting for it ends.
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
        // `ui/button.png` gets the slot `ui/button`; a folder's own entry, which ends in a slash,
        // gets none. Of two entries that differ only in extension, the first in the archive keeps
        // the name.
        if (!entry.ends_with('/')) m_slots.try_emplace(entry.substr(0, entry.rfind('.')), Slot{index});
    }
}

std::unique_ptr<Bundle> Bundle::Open(const std::string& path, std::string* error)
{
    // Without a slash `rfind` gives `npos`, and adding 1 wraps it to 0, so the whole path becomes
    // the name.
    return TryOpen(path.substr(path.rfind('/') + 1), error, [&] { return ZipArchive::FromFile(path); });
}

std::unique_ptr<Bundle> Bundle::FromBytes(std::string name, std::string bytes, std::string* error)
{
    return TryOpen(std::move(name), error, [&] { return std::make_shared<ZipArchive>(std::move(bytes)); });
}

std::unique_ptr<Bundle> Bundle::OpenShipped(const std::string& name, std::string* error)
{
    // The slashes put round the name let one search find `..` at its start, middle or end: `../x`
    // becomes `/../x/`. Thrown inside the callable, the refusal reaches the caller as null and a
    // reason.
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
    // Goes by names alone, so an asset that turns out to be damaged still counts.
    return m_slots.contains(assetName);
}

Ref<Asset> Bundle::LoadAny(std::string_view assetName)
{
    const auto found = m_slots.find(assetName);
    if (found == m_slots.end()) return nullptr;
    const Slot& slot = found->second;
    // Asked for now, it is wanted now, but an image only once it is drawn.
    if (!slot.isDecoded) Adopt(found->first, DecodedEntry(m_archive, slot.entry, true));
    // `Adopt` filled this same slot, so a null here means that the asset failed, now or earlier.
    return slot.asset.get();
}

AssetRequest Bundle::LoadAsync(std::string_view assetName)
{
    AssetRequest request;
    request.m_state = std::make_shared<AssetRequest::State>();
    AssetRequest::State& state = *request.m_state;
    state.bundle = this;
    state.name = assetName;
    // The worker shares the archive and never touches the bundle, which may be destroyed while it
    // runs.
    if (const auto found = m_slots.find(assetName); found != m_slots.end() && !found->second.isDecoded)
        state.decoding = RunInBackground(
            [archive = m_archive, entry = found->second.entry] { return DecodedEntry(archive, entry); });
    App().polling.Add(&state, &AssetRequest::State::Poll);
    return request;
}

void Bundle::Adopt(const std::string& assetName, DecodedEntry decoded)
{
    Slot& slot = m_slots.at(assetName);
    // Marked before the outcome is known, so a damaged asset is logged once and not tried again. A
    // second arrival is dropped, because replacing the asset would empty the `Ref`s already handed
    // out.
    if (std::exchange(slot.isDecoded, true)) return;
    const std::string what = fmt::format("{} from the bundle {}", assetName, m_name);
    // Comes before `error` is read below, as making the asset may be the step that fails.
    slot.asset = decoded.TakeAsset(what);
    if (slot.asset)
        slot.asset->SetName(assetName);
    else
        LogStream::S().Write(LogKind::Warning, fmt::format("Cannot load {}: {}", what, decoded.error));
}

} // namespace Engine
