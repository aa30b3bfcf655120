#include "engine/net/BundleDownload.h"

#include "engine/assets/Bitmap.h"
#include "engine/assets/ZipArchive.h"
#include "engine/core/Application.h"
#include "engine/core/Background.h"
#include "engine/core/Error.h"
#include "engine/core/LogStream.h"
#include "engine/core/Strings.h"
#include "engine/net/HttpRequest.h"
#include "engine/storage/Files.h"

#include <fmt/format.h>
#include <xxhash.h>

#include <filesystem>

namespace Engine {

namespace {

constexpr size_t kHashDigits = 32;
constexpr std::string_view kCacheFolder = "BundleCache";

/// Encoding and the suffix make a single, harmless folder name of any name, ".." included.
std::string FolderOf(const std::string& name)
{
    return Files::DataPath(fmt::format("{}/{}.cache", kCacheFolder, PercentEncode(name)));
}

/// A bundle's place in the cache, usable on any thread: a folder for its name, holding a file named by its hash. The
/// zero hash, an unknown version, finds whichever version is held, and keeps what arrives as the unknown one.
class CacheEntry {
public:
    CacheEntry(const std::string& name, const BundleHash& hash) : m_folder(FolderOf(name)), m_hash(hash)
    {
        m_heldFile = hash.IsZero() ? HeldFile() : hash.Text();
    }

    std::string Path() const { return m_folder + "/" + m_heldFile; }
    bool Exists() const { return !m_heldFile.empty() && Files::Exists(Path()); }
    const BundleHash& Hash() const { return m_hash; }

    /// Keeps the version that was stored last beside it, and drops any other.
    void Store(const std::string& bytes) const
    {
        // A download that was given up may still be storing the bundle that its successor has fetched again.
        static std::mutex oneAtATime;
        const std::scoped_lock lock(oneAtATime);
        const std::string previous = HeldFile();
        Files::Write(m_folder + "/" + m_hash.Text(), bytes);
        for (const std::string& file : Files::List(m_folder))
            if (file != m_hash.Text() && file != previous) Files::Remove(m_folder + "/" + file);
    }

private:
    /// The version stored last, by the time that it was written.
    std::string HeldFile() const
    {
        std::string newest;
        std::filesystem::file_time_type newestTime;
        try {
            for (const std::string& file : Files::List(m_folder)) {
                std::error_code failure;
                const auto time = std::filesystem::last_write_time(m_folder + "/" + file, failure);
                if (BundleHash::Parse(file).Text() != file || failure) continue;
                if (newest.empty() || time > newestTime) std::tie(newest, newestTime) = std::tie(file, time);
            }
        } catch (const Error& failure) {
            LogStream::S().Write(LogKind::Warning, fmt::format("Cannot look in {}: {}", m_folder, failure.what()));
        }
        return newest;
    }

    std::string m_folder;
    BundleHash m_hash;
    std::string m_heldFile;
};

/// What a helper thread made of a bundle's bytes.
struct Opened {
    std::shared_ptr<ZipArchive> archive;
    /// Why there is no archive.
    std::string problem;
    /// Why a good one could not be cached.
    std::string unkept;
};

/// Without the kind that `what()` begins with.
std::string ReasonOf(const Error& failure)
{
    return std::string(failure.what()).substr(failure.Kind().size() + 2);
}

/// Reads every entry, for the sake of its checksum, and measures every image, so that none is decoded that its kind
/// could not need, nor one that could never be shown.
void CheckContents(const ZipArchive& archive, const BundleLimits& limits)
{
    for (size_t index = 0; index < archive.Entries().size(); ++index) {
        const std::string bytes = archive.Read(index);
        const std::string& name = archive.Entries()[index].name;
        if (!name.ends_with(".png") && !name.ends_with(".jpg")) continue;
        std::string error;
        const std::optional<PixelSize> size = Bitmap::Measure(bytes, &error);
        if (!size) throw Error("BundleError", fmt::format("{}: {}", name, error));
        if (int64_t{size->width} * size->height > limits.largestImage)
            throw Error("BundleError",
                fmt::format("{} is {} x {} pixels, more than the {} pixels that its kind may hold", name, size->width,
                    size->height, limits.largestImage));
    }
}

Opened OpenCached(const CacheEntry& entry, const BundleLimits& limits)
{
    try {
        const auto archive = ZipArchive::FromFile(entry.Path(), limits.largestContents);
        CheckContents(*archive, limits);
        return {archive};
    } catch (const Error& failure) {
        std::error_code ignored;
        std::filesystem::remove(entry.Path(), ignored);
        return {nullptr, ReasonOf(failure)};
    }
}

/// A bundle that cannot be cached is still good to use.
Opened OpenAndCache(std::string bytes, const CacheEntry& entry, const BundleLimits& limits)
{
    Opened opened;
    // A well-formed bundle of other contents under the version's name would otherwise be kept, and never fetched again.
    if (const BundleHash arrived = BundleHash::Of(bytes); !entry.Hash().IsZero() && arrived != entry.Hash()) {
        opened.problem =
            fmt::format("its bytes are version {}, not the listed {}", arrived.Text(), entry.Hash().Text());
        return opened;
    }
    try {
        const auto archive = std::make_shared<ZipArchive>(std::move(bytes), limits.largestContents);
        CheckContents(*archive, limits);
        opened.archive = archive;
    } catch (const Error& failure) {
        opened.problem = ReasonOf(failure);
        return opened;
    }
    try {
        entry.Store(opened.archive->Bytes());
    } catch (const Error& failure) {
        opened.unkept = failure.what();
    }
    return opened;
}

} // namespace

BundleHash BundleHash::Parse(std::string_view text)
{
    const std::string digits = ToLower(Trim(text));
    const bool isHexadecimal = digits.find_first_not_of("0123456789abcdef") == digits.npos;
    BundleHash hash;
    if (digits.size() == kHashDigits && isHexadecimal) hash.m_digits = digits;
    return hash;
}

BundleHash BundleHash::Of(std::string_view bytes)
{
    const XXH128_hash_t hash = XXH3_128bits(bytes.data(), bytes.size());
    return Parse(fmt::format("{:016x}{:016x}", hash.high64, hash.low64));
}

bool BundleHash::IsZero() const
{
    return m_digits.find_first_not_of('0') == m_digits.npos;
}

std::string BundleHash::Text() const
{
    return IsZero() ? std::string(kHashDigits, '0') : m_digits;
}

bool BundleCache::Contains(const std::string& name, const BundleHash& hash)
{
    return CacheEntry(name, hash).Exists();
}

void BundleCache::Remove(const std::string& name)
{
    std::error_code failure;
    std::filesystem::remove_all(FolderOf(name), failure);
    if (failure)
        LogStream::S().Write(LogKind::Warning, fmt::format("Cannot forget bundle {}: {}", name, failure.message()));
}

void BundleCache::Remove(const std::string& name, const BundleHash& hash)
{
    std::error_code failure;
    std::filesystem::remove(FolderOf(name) + "/" + hash.Text(), failure);
    if (failure)
        LogStream::S().Write(LogKind::Warning,
            fmt::format("Cannot forget version {} of bundle {}: {}", hash.Text(), name, failure.message()));
}

void BundleCache::Clear()
{
    std::error_code failure;
    std::filesystem::remove_all(Files::DataPath(kCacheFolder), failure);
    if (failure) LogStream::S().Write(LogKind::Warning, "Cannot clear the bundle cache: " + failure.message());
}

/// The part of a download that lasts only until it is done.
struct BundleDownload::Work {
    void Fetch() { request = std::make_unique<HttpRequest>(options); }

    std::string name;
    HttpRequest::Options options;
    CacheEntry cache;
    BundleLimits limits;
    std::unique_ptr<HttpRequest> request;
    std::future<Opened> opening;
};

BundleDownload::BundleDownload(std::string url, std::string name, BundleHash hash, float timeout, BundleLimits limits)
{
    const CacheEntry cache(name, hash);
    m_work = std::make_unique<Work>(Work{std::move(name),
        {.url = std::move(url), .timeout = timeout, .largestBody = limits.largestFile}, cache, limits});
    if (cache.Exists())
        m_work->opening = RunInBackground([cache, limits] { return OpenCached(cache, limits); });
    else
        m_work->Fetch();
    App().polling.Add(this, &BundleDownload::Poll);
}

BundleDownload::~BundleDownload() = default;

bool BundleDownload::IsDone() const
{
    return !m_work;
}

bool BundleDownload::HasFailed() const
{
    return !m_errorText.empty();
}

bool BundleDownload::IsUnusable() const
{
    return m_isUnusable;
}

bool BundleDownload::IsStalled() const
{
    return m_isStalled;
}

bool BundleDownload::IsUnreachable() const
{
    return m_isUnreachable;
}

int BundleDownload::Status() const
{
    return m_status;
}

const std::string& BundleDownload::ErrorText() const
{
    return m_errorText;
}

float BundleDownload::Progress() const
{
    if (IsDone()) return HasFailed() ? 0 : 1;
    return m_work->request ? m_work->request->Progress() : 0;
}

void BundleDownload::Abort()
{
    if (!IsDone()) End(0, "Request aborted");
}

std::unique_ptr<Bundle> BundleDownload::TakeBundle()
{
    return std::move(m_bundle);
}

void BundleDownload::Poll()
{
    const HttpRequest* request = m_work->request.get();
    if (m_work->opening.valid()) {
        if (IsReady(m_work->opening)) TakeOpened();
    } else if (request->HasFailed()) {
        m_isUnusable = request->IsTooLarge();
        m_isStalled = request->IsStalled();
        m_isUnreachable = request->IsUnreachable();
        if (m_isUnusable) Warn(request->ErrorText());
        End(request->Status(), request->ErrorText());
    } else if (request->IsDone()) {
        m_work->opening =
            RunInBackground([bytes = request->Body(), cache = m_work->cache, limits = m_work->limits]() mutable {
                return OpenAndCache(std::move(bytes), cache, limits);
            });
    }
}

void BundleDownload::TakeOpened()
{
    const Opened opened = m_work->opening.get();
    if (!opened.problem.empty()) Warn(opened.problem);
    if (!opened.unkept.empty())
        LogStream::S().Write(LogKind::Warning, fmt::format("Bundle {} is not kept: {}", m_work->name, opened.unkept));
    if (opened.archive) m_bundle = std::make_unique<Bundle>(m_work->name, opened.archive);

    if (m_work->request) {
        m_isUnusable = !m_bundle;
        End(m_work->request->Status(), opened.problem);
    } else if (m_bundle)
        End(200, "");
    else
        m_work->Fetch();
}

void BundleDownload::Warn(const std::string& problem) const
{
    LogStream::S().Write(LogKind::Warning, fmt::format("Bundle {} is refused: {}", m_work->name, problem));
}

void BundleDownload::End(int status, std::string errorText)
{
    App().polling.Remove({this, &BundleDownload::Poll});
    m_status = status;
    m_errorText = std::move(errorText);
    m_work.reset();
}

} // namespace Engine
