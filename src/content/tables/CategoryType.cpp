/*
 * Answers questions about category bit masks and about the order and names of the categories. The
 * mask functions work on the enum's bits, while GetTypeOrder and Name both search one table, so
 * order and name cannot drift apart.
 */
#include "content/tables/CategoryType.h"

#include <array>
#include <bit>

namespace Palwick::CategoryTypeMethod {

namespace {

using enum CategoryType;

struct Category {
    CategoryType type;
    std::string_view name;
};

// The position is the order that GetTypeOrder returns: None is 0, Places 1, All 20. Moving a row
// moves its category, and a new enum member needs a row here to have an order or a name.
constexpr auto kShowOrderTypes =
    std::to_array<Category>({{None, "None"}, {Places, "Places"}, {Nature, "Nature"}, {Flower, "Flower"}, {Food, "Food"},
        {Mosaic, "Mosaic"}, {Fantasy, "Fantasy"}, {Mandala, "Mandala"}, {Animal, "Animal"}, {Character, "Character"},
        {Art, "Art"}, {Jigsaw, "Jigsaw"}, {Heart, "Heart"}, {Oilpainting, "Oilpainting"}, {Messages, "Messages"},
        {Type5, "Type5"}, {Type6, "Type6"}, {Type7, "Type7"}, {Type8, "Type8"}, {Type9, "Type9"}, {All, "All"}});

constexpr int kAllBits = static_cast<int>(All);

} // namespace

bool ValueHasType(int value, CategoryType type)
{
    // Value 6 has Animal, since 6 & 2 is not zero. `All` tests only Type9, its highest bit.
    return (static_cast<unsigned>(value) & std::bit_floor(static_cast<unsigned>(type))) != 0;
}

bool IsType(int value)
{
    // The mask rejects a lone bit outside the enum, such as 1 << 19; the single-bit test rejects
    // combinations such as 3, and `All`.
    return (value & kAllBits) != 0 && std::has_single_bit(static_cast<unsigned>(value));
}

std::vector<CategoryType> AllTypes()
{
    return GetValueTypes(kAllBits);
}

std::vector<CategoryType> GetValueTypes(int value)
{
    std::vector<CategoryType> types;
    // The last flag is 1 << 18; the next doubling exceeds kAllBits and ends the loop. Value 6
    // gives Animal, then Mandala, and higher bits are ignored.
    for (int flag = 1; flag < kAllBits; flag *= 2)
        if (value & flag) types.push_back(static_cast<CategoryType>(flag));
    return types;
}

int GetTypeOrder(CategoryType type)
{
    for (int order = 0; order < std::ssize(kShowOrderTypes); ++order)
        if (kShowOrderTypes[order].type == type) return order;
    return -1;
}

std::string_view Name(CategoryType type)
{
    const int order = GetTypeOrder(type);
    return order < 0 ? "" : kShowOrderTypes[order].name;
}

} // namespace Palwick::CategoryTypeMethod
