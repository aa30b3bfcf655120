#pragma once

#include "compose/Palette.h"
#include "compose/Recipe.h"
#include "compose/drawing/Dice.h"
#include "compose/drawing/Drawing.h"

#include <fmt/format.h>

namespace ContentTool::Compose {

/// The drawing of one recipe, with all that a composition needs to make it. The picture's name seeds the dice.
class Scene : public Drawing {
public:
    Scene(const Motifs& motifs, const Recipe& from, const Palette& colours);

    /// The palette's accents, round and round, starting from one that differs between pictures.
    Colour Accent(int index) const;
    /// An accent at random, never the same twice running.
    Colour AnyAccent();
    Colour Land(double nearness) const { return palette.farLand.Mixed(palette.nearLand, nearness); }
    Colour Sky(double lowness) const { return palette.skyHigh.Mixed(palette.skyLow, lowness); }
    Colour Foliage();

    /// `least` at the lowest detail, `most` at the highest.
    int Count(int least, int most) const { return least + (most - least) * (detail - 1) / 4; }
    Wave Rolling(double y, double height, double length);
    /// Up to `count` points between the two heights, `gap` apart and at least `clearing` from the centre.
    std::vector<Point> Scatter(int count, double top, double bottom, double gap, double clearing = 0);

    void Subject(Point centre, double size);
    /// The subject inside a disc of this radius about the centre.
    void Medallion(double radius);
    /// The subject on the ground, with its shadow.
    void StandSubject(Point feet, double size, Colour ground);
    /// The props in a row along the bottom, from the corners inwards.
    void Props();
    void Flyers();
    void Scenery(double horizon);
    /// One of the props, round and round; there must be some.
    const std::string& Prop(int index) const;

    const Recipe& recipe;
    const Palette& palette;
    const int detail;
    Dice dice;
    /// -1 for the left, 1 for the right. The first flyer keeps to the other side.
    const double sunSide;

private:
    const int m_firstAccent;
    int m_lastAccent = 0;
};

} // namespace ContentTool::Compose
