#pragma once

#include "engine/core/Event.h"
#include "engine/core/Geometry.h"
#include "engine/core/Service.h"
#include "platform/bridge/NativeClass.h"

class KelVeskShare_Android {
    static constexpr NativeClass kNative = NativeClasses::kShare;

public:
    static void ShareViaAlbum(std::string_view imageFilePath) { kNative.Call("shareViaAlbum", imageFilePath); }
    static void ShareVideoViaAlbum(std::string_view videoFilePath, std::string_view title)
    {
        kNative.Call("shareVideoViaAlbum", videoFilePath, title);
    }

protected:
    static void ShareViaOS(std::string_view text, std::string_view url, std::string_view imageFilePath)
    {
        kNative.Call("shareViaOS", text, url, imageFilePath);
    }
};

/// The system's share sheet, which reports back, and the photo album, which does not.
class KelVeskShare : public KelVeskShare_Android, public Engine::Service<KelVeskShare> {
public:
    /// `sourceRect` is where the share button is; this platform's sheet does not point at it.
    static void ShareViaOS(
        std::string_view text, std::string_view url, std::string_view imageFilePath, Engine::Rect sourceRect = {});

    /// The receiver's part.
    static void OnVeskShareResult(const std::string& message);

    /// Whether the share was completed.
    Engine::Event<bool> eventShareResult;
};
