/*
 * Builds the moving faces from keyframes: Wagging hangs a set of clips and a loop switch on a
 * given face, and SweepingBrush makes a skeleton of one bone with one clip.
 */
#include "play/tools/ToolLooks.h"

#include "engine/anim/Skeleton.h"
#include "ui/kit/Labels.h"

namespace Palwick {

namespace {

using Property = Clip::Property;

std::vector<Clip> WagClips()
{
    // Both wags share these tracks. They end at 0.9, so the loop of 2 rests for 1.1 before it
    // swings again.
    const std::vector<Clip::Track> wag{
        {"", Property::Rotation, {{0, 0}, {0.15f, 16}, {0.35f, -14}, {0.55f, 9}, {0.72f, -5}, {0.9f, 0}}},
        {"", Property::Scale, {{0, 1}, {0.25f, 1.18f}, {0.9f, 1}}}};
    // Sets both properties that the wag moves, so switching the loop off in mid-swing brings the
    // face back upright and to scale 1.
    const std::vector<Clip::Track> still{{"", Property::Rotation, {{0, 0}}}, {"", Property::Scale, {{0, 1}}}};
    return {{.name = kWagOnce, .duration = 0.9f, .tracks = wag},
        {.name = kWagLoop, .duration = 2, .loops = true, .tracks = wag},
        {.name = kWatchVideo, .duration = 1, .tracks = {{"", Property::RotationY, {{0, 0}, {1, 720}}}}},
        {.name = "Still", .duration = 0.01f, .tracks = still}};
}

} // namespace

View Wagging(const View& face)
{
    return face.With<Animator>(WagClips()).Set<Animator>([](Animator& animator) {
        animator.DefineSwitch(kIsLoop, kWagLoop, "Still");
    });
}

View SweepingBrush(float size)
{
    const std::vector<Bone> bones{{.name = "Handle", .texture = Art("brush"), .size = {size, size}}};
    const Curve strokes{{0, 0}, {0.25f, 28}, {0.6f, -22}, {0.95f, 28}, {1.3f, -22}, {1.6f, 0}};
    // The length comes from the last key, here 1.6, and the track finds its bone by the name
    // "Handle".
    const std::vector<Clip> clips{
        {.name = kBrushSweep, .duration = strokes.EndTime(), .tracks = {{"Handle", Property::Rotation, strokes}}}};
    return Box().Size(size).With<Skeleton>(bones, clips);
}

} // namespace Palwick
