#pragma once

#include "compose/Tags.h"

#include <string_view>

namespace ContentTool::Compose {

class Scene;
struct Colour;

/// A kind of picture: a generated backdrop, and the places that it has for a recipe's motifs.
struct Composition {
    int number;
    std::string_view name;
    PictureStyle style;
    unsigned categories;
    void (*draw)(Scene&);
};

/// Throws `std::runtime_error` for an unknown name.
const Composition& CompositionNamed(std::string_view name);

// Landscapes.cpp
void Meadow(Scene& scene);
void Forest(Scene& scene);
void Peaks(Scene& scene);
void Snow(Scene& scene);
void Savanna(Scene& scene);
void Jungle(Scene& scene);

// Waters.cpp
void Reef(Scene& scene);
void Ocean(Scene& scene);
void Beach(Scene& scene);
void Pond(Scene& scene);

// Heavens.cpp
void Night(Scene& scene);
void Space(Scene& scene);
void Balloons(Scene& scene);

// Dwellings.cpp
void Town(Scene& scene);
void Table(Scene& scene);
void Window(Scene& scene);
/// A papered wall and a laid table, for other compositions to furnish.
void Room(Scene& scene, double tableTop);

// Florals.cpp
void Wreath(Scene& scene);
void Vase(Scene& scene);
void Garden(Scene& scene);

// Mandalas.cpp
void Mandala(Scene& scene);
void Portrait(Scene& scene);
void Platter(Scene& scene);

// Mosaics.cpp
void Glass(Scene& scene);
void Mosaic(Scene& scene);
void Facets(Scene& scene);
/// Irregular tiles of about the given size, shading from one colour in the middle to another at the corners.
void CrazyPaving(Scene& scene, double size, Colour inner, Colour outer);

// Patterns.cpp
void Quilt(Scene& scene);
void Circles(Scene& scene);
void Hearts(Scene& scene);

} // namespace ContentTool::Compose
