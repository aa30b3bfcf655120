/*
 * Turns a recipe and a palette into colours, scattered points and placed motifs on top of the
 * basic drawing. One set of dice, seeded with the recipe's name, serves every random choice, so
 * the same calls repeat the same picture, while an added or moved throw changes whatever is thrown
 * after it. An empty subject or list of motifs simply draws nothing.
 */
#include "compose/scenery/Scene.h"

#include <algorithm>
#include <span>

namespace ContentTool::Compose {
namespace {

struct Slot {
    Point centre;
    double size;
};

void FillSlots(Scene& scene, const std::vector<std::string>& motifs, std::span<const Slot> slots)
{
    // Motifs beyond the number of slots are left out, and slots without a motif stay empty.
    for (size_t i = 0; i < std::min(motifs.size(), slots.size()); ++i) {
        // Motifs look to the left, so those on the left are turned to face the subject.
        scene.Motif(motifs[i], slots[i].centre, slots[i].size, 0, slots[i].centre.x < kCentre.x);
    }
}

} // namespace

// Members are initialised in the order of their declaration, so `dice` has to be declared before
// the two that throw it.
Scene::Scene(const Motifs& motifs, const Recipe& from, const Palette& colours)
    : Drawing(motifs), recipe(from), palette(colours), detail(from.detail), dice(from.name),
      sunSide(dice.Heads() ? 1 : -1), m_firstAccent(dice.Below(5))
{}

Colour Scene::Accent(int index) const
{
    return palette.accents[static_cast<size_t>(m_firstAccent + index) % palette.accents.size()];
}

Colour Scene::AnyAccent()
{
    // A step of 1 to 4 means that, with five accents, two calls in a row never give the same one.
    m_lastAccent += 1 + dice.Below(4);
    return Accent(m_lastAccent);
}

Colour Scene::Foliage()
{
    const Colour greens[] = {palette.nearLand.Mixed(palette.dark, 0.45), palette.nearLand.Mixed(palette.water, 0.3),
        Land(0.45).Mixed(palette.sun, 0.15), palette.nearLand.Mixed(palette.dark, 0.2), Land(0.1).Darker(0.1)};
    return greens[dice.Below(std::size(greens))];
}

Wave Scene::Rolling(double y, double height, double length)
{
    // The braces fix the order of the two throws: length first, then phase.
    return {y, height, length * dice.Between(0.85, 1.2), dice.Within(kPi)};
}

std::vector<Point> Scene::Scatter(int count, double top, double bottom, double gap, double clearing)
{
    constexpr double kMargin = 30;
    std::vector<Point> points;
    // Gives up after 40 tries per wanted point, so a tight area yields fewer points than asked
    // for.
    for (int tries = 0; tries < count * 40 && std::ssize(points) < count; ++tries) {
        const Point point{dice.Between(kMargin, kSide - kMargin), dice.Between(top, bottom)};
        const bool crowded = std::ranges::any_of(points, [&](Point other) { return (other - point).Length() < gap; });
        if (!crowded && (point - kCentre).Length() >= clearing) points.push_back(point);
    }
    // Puts points higher in the picture first, so that callers paint from back to front. A stable
    // sort leaves ties in the order thrown.
    std::ranges::stable_sort(points, {}, &Point::y);
    return points;
}

void Scene::Subject(Point centre, double size)
{
    if (!recipe.subject.empty()) Motif(recipe.subject, centre, size);
}

void Scene::Medallion(double radius)
{
    if (!recipe.bust) return Subject(kCentre, radius * 1.56);
    // A bust is larger and set lower, so its square ends at 1.08 times the radius below the
    // centre, and the disc cuts off its lower edge.
    const auto clipped = Clipped(PathOf(Scalloped(kCentre, radius, 0, 12)));
    Subject(kCentre + Point{0, radius * 0.16}, radius * 1.84);
}

void Scene::StandSubject(Point feet, double size, Colour ground)
{
    if (recipe.subject.empty()) return;
    Oval(feet - Point{0, size * 0.05}, size * 0.44, size * 0.07, ground.Darker(0.2));
    // The motif is placed by its centre, so half its size is taken off to rest its lower edge on
    // the feet, over the shadow painted just before.
    Motif(recipe.subject, feet - Point{0, size / 2}, size, 0, dice.Heads());
}

void Scene::Props()
{
    constexpr Slot kSlots[] = {{{120, 865}, 205}, {{880, 870}, 195}, {{325, 922}, 130}, {{680, 922}, 130}};
    FillSlots(*this, recipe.props, kSlots);
}

void Scene::Flyers()
{
    // The first and larger flyer goes to the side away from `sunSide`: with 1 the two stand at x
    // 150 and 865.
    const Slot slots[] = {{{kCentre.x - sunSide * 350, 150}, 185}, {{kCentre.x + sunSide * 365, 135}, 165}};
    FillSlots(*this, recipe.flyers, slots);
}

void Scene::Scenery(double horizon)
{
    const Slot slots[] = {{{125, horizon - 110}, 230}, {{878, horizon - 100}, 220}};
    FillSlots(*this, recipe.scenery, slots);
}

const std::string& Scene::Prop(int index) const
{
    // The index wraps, so 3 with two props gives the second. There must be at least one prop, as
    // the remainder by zero is undefined.
    return recipe.props[static_cast<size_t>(index) % recipe.props.size()];
}

} // namespace ContentTool::Compose
