/*
 * Gathers helpers that keep no state of their own: what varies comes from the calendar, the random
 * source passed in, the device, the preferences and the scene. Some build on others, as
 * `GetCanvasScaleY` does on `GetCanvasSize`.
 */
#include "framework/util/Utils.h"

#include "engine/core/Device.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"
#include "platform/bridge/NimJni.h"

#include <numeric>

namespace Zeltor::Utils {

double ConvertToUnixTimestamp(const DateTime& local)
{
    // Rounds down before 1970 too: -0.5 gives -1.
    return std::floor(Calendar::ToUnix(local));
}

DateTime ConvertFromLocalTimestamp(double seconds)
{
    // The local offset is already in the seconds, so reading them as UTC keeps it from being added
    // twice.
    return Calendar::ToUtc(seconds);
}

bool IsPastDays(double seconds)
{
    const Date stamp = ConvertFromLocalTimestamp(seconds).date;
    const Date today = Calendar::Today();
    return stamp.year < today.year || stamp.month < today.month || stamp.day < today.day;
}

int DayDiff(const DateTime& from, const DateTime& to)
{
    constexpr int kSecondsPerDay = 24 * 60 * 60;
    // 47 hours give 1, and -47 hours give -1.
    return static_cast<int>((to - from) / kSecondsPerDay);
}

int RandomWeightIndex(const std::vector<int>& weights, Random& source)
{
    // Weights 2, 0, 3 give a draw from 1 to 5: 1 and 2 pick index 0, the rest index 2. Summing
    // from 0.0 keeps large weights from overflowing an int.
    const int draw = source.Range(0, TruncateToInt(std::accumulate(weights.begin(), weights.end(), 0.0))) + 1;
    int64_t total = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        total += std::max(weights[i], 0);
        if (total >= draw) return static_cast<int>(i);
    }
    return 0;
}

std::vector<int> GetRandom(
    int min, bool includesMin, int max, bool includesMax, int count, Random& source, bool allowsRepeats)
{
    // Both ends are brought to the half-open form that `Range` takes: 1 to 5 with neither included
    // becomes 2 up to, but not including, 5.
    if (!includesMin) ++min;
    if (includesMax) ++max;
    // Without this the loop below would never end, as it draws again after each repeat. The
    // subtraction is 64-bit so that a wide range cannot overflow.
    if (!allowsRepeats && int64_t{max} - min < count) return {};

    std::vector<int> drawn;
    while (std::ssize(drawn) < count) {
        const int value = source.Range(min, max);
        if (allowsRepeats || ArrayIndexOf(drawn, value) < 0) drawn.push_back(value);
    }
    return drawn;
}

int ArrayIndexOf(std::span<const int> array, int value)
{
    const auto found = std::ranges::find(array, value);
    return found == array.end() ? -1 : static_cast<int>(found - array.begin());
}

int ConvertVersionStringToNumber(std::string_view version)
{
    const std::vector<std::string> parts = Split(version, '.');
    if (parts.size() != 3) return 0;
    double number = 0;
    for (const std::string& part : parts) {
        const std::optional<int> value = ParseInt(part);
        if (!value) return 0;
        // "1.2.3" goes 1, 102, 10203. Versions compare in order only while the later parts stay
        // below 100.
        number = number * 100 + *value;
    }
    return TruncateToInt(number);
}

bool IsLowMemoryDevice(int gigabytes)
{
    if (NimJni::IsTestOn("test") && Preferences::GetInt("TestLowDevices") == 1) return true;
    // Divided as a double, so that 2049 MB counts as more than 2 GB.
    return Device::S().memoryMegabytes / 1024.0 <= gigabytes || sizeof(void*) == 4;
}

bool IsVideoRecordingSupported()
{
    return !IsLowMemoryDevice();
}

Vec2 GetCanvasSize()
{
    const Node* canvas = Scene::S().FindNode("Canvas");
    if (!canvas) canvas = Scene::S().FindNode("LoadingTransition");
    return canvas ? canvas->Size() : Vec2();
}

float GetCanvasScaleY()
{
    const float canvasHeight = GetCanvasSize().y;
    return canvasHeight > 0 ? Device::S().ScreenSize().AsVec2().y / canvasHeight : 1;
}

} // namespace Zeltor::Utils
