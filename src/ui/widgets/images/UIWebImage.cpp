/*
 * Loads a picture in a routine that polls a request, which reads the cached file if there is one
 * and the web if not. The result is decoded, cached when it is new, shown if it is still wanted,
 * and reported through `eventLoad` in either case. Several loads may overlap, so each one carries
 * its own address.
 */
#include "ui/widgets/images/UIWebImage.h"

#include "engine/core/LogStream.h"
#include "engine/core/Strings.h"
#include "engine/net/HttpRequest.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "framework/storage/WebCache.h"

namespace Palwick {

namespace {

// Goes by the four characters from the last dot: `a.JPG?x=1` is stored as JPEG, while `.jpeg`
// yields `.jpe` and so becomes PNG.
std::string EncodeLike(std::string_view url, const Bitmap& bitmap)
{
    const size_t dot = url.rfind('.');
    const bool isJpeg = dot != url.npos && ToLower(url.substr(dot, 4)) == ".jpg";
    return isJpeg ? bitmap.EncodeJpeg() : bitmap.EncodePng();
}

} // namespace

void UIWebImage::SetURL(std::string url)
{
    if (url == m_url) return;
    m_url = std::move(url);
    LoadImage();
}

void UIWebImage::LoadImage()
{
    // Before `image` is set, a new address is only stored; `OnStart` loads it later.
    if (!m_url.empty() && image) StartRoutine(Load(m_url));
}

void UIWebImage::OnCreate()
{
    if (!image) image = GetNode().Find<Graphic>();
}

void UIWebImage::OnStart()
{
    if (image && placeHolder) image->SetTexture(placeHolder);
    LoadImage();
}

Routine UIWebImage::Load(std::string url)
{
    const WebCache& cache = WebCache::S();
    const bool isCached = cache.IsCached(url);
    HttpRequest::Options options;
    options.url = isCached ? cache.GetFileURL(url) : url;
    const HttpRequest request(std::move(options));
    while (!request.IsDone())
        co_await NextFrame();

    std::string reason = request.ErrorText();
    std::optional<Bitmap> bitmap = request.HasFailed() ? std::nullopt : Bitmap::Decode(request.Body(), &reason);
    // Checked after the wait, since `m_url` or the image may have changed by then. A late result
    // must not replace the picture of a newer address.
    const bool isWanted = image && url == m_url;
    if (!bitmap) {
        // A cached file that can't be read or decoded is dropped, so that the next load goes to
        // the web and not to the same bad file.
        if (isCached) Guarded([&] { cache.RemoveCached(url); });
        if (isWanted && errorTex) image->SetTexture(errorTex);
        eventLoad(*this, url, reason);
        co_return;
    }

    if (!isCached) Guarded([&] { cache.CacheBytes(url, EncodeLike(url, *bitmap)); });
    if (isWanted) {
        m_texture = std::make_shared<Texture>(std::move(*bitmap));
        image->SetTexture(*m_texture);
    }
    eventLoad(*this, url, std::nullopt);
}

} // namespace Palwick
