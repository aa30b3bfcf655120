#include "engine/net/BundleDownload.h"

#include "engine/assets/ZipArchive.h"
#include "engine/core/Application.h"
#include "engine/core/Background.h"
#include "engine/core/LogStream.h"
#include "engine/core/Strings.h"
#include "engine/net/HttpRequest.h"
#include "engine/storage/Files.h"

#include <fmt/format.h>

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

    void Store(const std::string& bytes) const
    {
        // A download that was given up may still be storing the bundle that its successor has fetched again.
        static std::mutex oneAtATime;
        const std::scoped_lock lock(oneAtATime);
        Files::Write(m_folder + "/" + m_hash.Text(), bytes);
        for (const std::string& file : Files::List(m_folder))
            if (file != m_hash.Text()) Files::Remove(m_folder + "/" + file);
    }

private:
    std::string HeldFile() const
    {
        try {
            for (const std::string& file : Files::List(m_folder))
                if (BundleHash::Parse(file).Text() == file) return file;
        } catch (const Error& failure) {
            LogStream::S().Write(LogKind::Warning, fmt::format("Cannot look in {}: {}", m_folder, failure.what()));
        }
        return "";
    }

    std::string m_folder;
    BundleHash m_hash;
    std::string m_heldFile;
};

/// What a helper thread made of a bundle's bytes.
struct Opened {
    std::shared_ptr<ZipArchive> archive;
    std::string problem;
};

Opened OpenCached(const CacheEntry& entry)
{
    try {
        const auto archive = ZipArchive::FromFile(entry.Path());
        archive->Verify();
        return {archive};
    } catch (const Error& failure) {
        std::error_code ignored;
        std::filesystem::remove(entry.Path(), ignored);
        return {nullptr, failure.what()};
    }
}

/// A bundle that cannot be cached is still good to use.
Opened OpenAndCache(std::string bytes, const CacheEntry& entry)
{
    Opened opened;
    try {
        const auto archive = std::make_shared<ZipArchive>(std::move(bytes));
        archive->Verify();
        opened.archive = archive;
        entry.Store(archive->Bytes());
    } catch (const Error& failure) {
        opened.problem = failure.what();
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
    std::unique_ptr<HttpRequest> request;
    std::future<Opened> opening;
};

BundleDownload::BundleDownload(std::string url, std::string name, BundleHash hash, float timeout)
{
    const CacheEntry cache(name, hash);
    m_work = std::make_unique<Work>(Work{std::move(name), {.url = std::move(url), .timeout = timeout}, cache});
    if (cache.Exists())
        m_work->opening = RunInBackground([cache] { return OpenCached(cache); });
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
        End(request->Status(), request->ErrorText());
    } else if (request->IsDone()) {
        m_work->opening = RunInBackground([bytes = request->Body(), cache = m_work->cache]() mutable {
            return OpenAndCache(std::move(bytes), cache);
        });
    }
}

void BundleDownload::TakeOpened()
{
    const Opened opened = m_work->opening.get();
    if (!opened.problem.empty())
        LogStream::S().Write(LogKind::Warning, fmt::format("Bundle {}: {}", m_work->name, opened.problem));
    if (opened.archive) m_bundle = std::make_unique<Bundle>(m_work->name, opened.archive);

    if (m_work->request)
        End(m_work->request->Status(), "");
    else if (m_bundle)
        End(200, "");
    else
        m_work->Fetch();
}

void BundleDownload::End(int status, std::string errorText)
{
    App().polling.Remove({this, &BundleDownload::Poll});
    m_status = status;
    m_errorText = std::move(errorText);
    m_work.reset();
}

} // namespace Engine
