/*
 * Turns player actions such as taps, drags, pinches and waits into pointer input and simulated
 * frames of the running application. A script goes line by line through Run to RunCommand, which
 * gets the driver to act on. Game time passes here through Tick, apart from one long frame in
 * Background. Errors that the game logs arrive through a log listener, which stores the first in
 * m_exception; CheckLog later throws it, so a failure surfaces after the frame or command that
 * caused it.
 */
#include "drive/Driver.h"

#include "drive/Commands.h"
#include "drive/FailingCalls.h"
#include "drive/Sight.h"
#include "engine/core/Application.h"
#include "engine/core/Error.h"
#include "engine/core/LogStream.h"
#include "engine/core/Pauses.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/storage/Files.h"

#include <fmt/format.h>

#include <iostream>
#include <thread>

using namespace Engine;

namespace Drive {

namespace {

constexpr int kFinger = 0;
constexpr int kThumb = 1;
constexpr int kPinchFrames = 20;
/// From the middle of a pinch to each finger, when they are closest.
constexpr float kPinchReach = 40;

// Rounds to the nearest frame, so less than half a frame gives 0; callers that need a frame clamp
// the result.
int FramesIn(float seconds)
{
    return TruncateToInt(std::round(seconds / Time::kFrame));
}

// Reaches exactly 1 when `frame` equals `frames`, which must not be 0.
float Progress(int frame, int frames)
{
    return static_cast<float>(frame) / static_cast<float>(frames);
}

} // namespace

void Fail(const std::string& reason)
{
    throw Error("Failed", reason);
}

bool IsStorageError(std::string_view message)
{
    // The kind has to open the message; one that is mentioned further on does not count.
    constexpr std::array kKinds = {StorageError::kInputOutput, StorageError::kDirectoryNotFound,
        StorageError::kFileNotFound, StorageError::kAccessDenied};
    return std::ranges::any_of(kKinds, [&](const char* kind) { return message.starts_with(kind); });
}

Driver::Driver() : Driver(std::cout) {}

// The stream is kept by reference and has to outlive the driver.
Driver::Driver(std::ostream& output) : m_output(output)
{
    LogStream::S().written.Add(this, [this](const LogEntry& entry) {
        if (m_allowsStorageErrors && IsStorageError(entry.message)) return;
        // The script asked for it, to see what the game makes of it.
        if (entry.message.starts_with(kPlantedFailure)) return;
        // The first exception stays until CheckLog takes it, since later ones are often its
        // consequences.
        if (entry.kind == LogKind::Exception && m_exception.empty()) m_exception = entry.message;
    });
}

void Driver::Run(std::string_view line)
{
    line = Trim(line);
    if (line.empty() || line.starts_with('#')) return;
    RunCommand(*this, line);
    // Catches what the command made the game log outside a Tick.
    CheckLog();
}

void Driver::RunScript(std::istream& script)
{
    int number = 0;
    for (std::string line; !App().IsQuitRequested() && std::getline(script, line);) {
        // Blank lines and remarks count too, so the number matches the script as an editor shows
        // it.
        ++number;
        try {
            Run(line);
        } catch (const std::exception& exception) {
            throw std::runtime_error(fmt::format("line {}: {}: {}", number, Trim(line), exception.what()));
        }
    }
}

void Driver::CheckLog()
{
    // The exchange empties the field before Fail throws, so the same exception is not reported
    // twice.
    if (!m_exception.empty()) Fail("the game threw " + std::exchange(m_exception, {}));
}

void Driver::Tick(int frames)
{
    for (int frame = 0; frame < frames && !App().IsQuitRequested(); ++frame) {
        // Simulated frames otherwise follow each other without a pause; a busy application gets
        // real time as well.
        if (App().IsBusy()) std::this_thread::sleep_for(std::chrono::duration<float>(Time::kFrame));
        App().Tick(Time::kFrame);
        CheckLog();
    }
}

void Driver::Wait(float seconds)
{
    Tick(FramesIn(seconds));
}

void Driver::WaitUntil(const std::function<bool()>& condition, std::string_view what, float seconds)
{
    // The condition is tested before the first frame and again after the last: with time for 2
    // frames, that is 3 tests and 2 ticks.
    for (int framesLeft = FramesIn(seconds); !condition(); --framesLeft) {
        // After a quit Tick runs no frames, so waiting on could not help.
        if (App().IsQuitRequested()) Fail(fmt::format("the game quit while waiting for {}", what));
        if (framesLeft <= 0) Fail(fmt::format("gave up waiting for {} after {} s", what, seconds));
        Tick();
    }
}

bool Driver::TryWaitUntil(const std::function<bool()>& condition, float seconds)
{
    for (int framesLeft = FramesIn(seconds); !condition(); --framesLeft) {
        if (App().IsQuitRequested()) Fail("the game quit while waiting");
        if (framesLeft <= 0) return false;
        Tick();
    }
    return true;
}

void Driver::Tap(Vec2 position)
{
    // Comes to three frames: one after the press, one held, one after the release.
    Drag(position, position, 0);
}

void Driver::Tap(std::string_view path)
{
    const std::optional<VisibleNode> target = FindVisible(path);
    if (!target) Fail(fmt::format("{} is not visible", path));
    Tap(target->shown.Center());
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds)
{
    Input::S().PressPointer(kFinger, from);
    Tick();
    // At least one step keeps the divisor in Progress from being 0 and brings the pointer to `to`
    // before the release.
    const int frames = std::max(FramesIn(seconds), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        if (from != to) Input::S().MovePointer(kFinger, Lerp(from, to, Progress(frame, frames)));
        Tick();
    }
    Input::S().ReleasePointer(kFinger, to);
    Tick();
}

void Driver::Pinch(Vec2 middle, float factor)
{
    // The closest reach is 40 either way: factor 2 goes from 40 to 80, factor 0.5 from 80 to 40.
    // The factor must be above 0.
    const Vec2 first(kPinchReach / std::min(factor, 1.0f), 0);
    // Both fingers act before the tick, so the game sees them in the same frame, on opposite sides
    // of the middle.
    const auto place = [&](void (Input::*action)(int, Vec2), float progress) {
        const Vec2 reach = Lerp(first, first * factor, progress);
        (Input::S().*action)(kFinger, middle - reach);
        (Input::S().*action)(kThumb, middle + reach);
        Tick();
    };
    place(&Input::PressPointer, 0);
    Tick();
    for (int frame = 1; frame <= kPinchFrames; ++frame)
        place(&Input::MovePointer, Progress(frame, kPinchFrames));
    place(&Input::ReleasePointer, 1);
}

void Driver::Back()
{
    Input::S().PressBack();
    Tick();
}

void Driver::Background(float seconds)
{
    Pauses::S().Enter();
    // Nothing moves meanwhile, so a long absence passes in a few long frames.
    const int frames = std::clamp(FramesIn(seconds), 1, FramesIn(10));
    // The first frame takes what the regular ones leave: of 120 s, about 110 s pass in it and the
    // rest in normal frames. It bypasses Tick, so an exception logged in it surfaces at the next
    // CheckLog.
    App().Tick(std::max(seconds - static_cast<float>(frames - 1) * Time::kFrame, 0.0f));
    Tick(frames - 1);
    Pauses::S().Leave();
    Tick();
}

} // namespace Drive
