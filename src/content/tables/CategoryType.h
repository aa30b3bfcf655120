#pragma once

#include <string_view>
#include <vector>

namespace Palwick {

/// The categories of the library. A picture's category value has a bit set for each that it belongs to.
enum class CategoryType {
    None = 0,
    Character = 1 << 0,
    Animal = 1 << 1,
    Mandala = 1 << 2,
    Flower = 1 << 3,
    Fantasy = 1 << 4,
    Food = 1 << 5,
    Places = 1 << 6,
    Nature = 1 << 7,
    Art = 1 << 8,
    Jigsaw = 1 << 9,
    Mosaic = 1 << 10,
    Heart = 1 << 11,
    Oilpainting = 1 << 12,
    Messages = 1 << 13,
    Type5 = 1 << 14,
    Type6 = 1 << 15,
    Type7 = 1 << 16,
    Type8 = 1 << 17,
    Type9 = 1 << 18,
    All = (1 << 19) - 1,
};

namespace CategoryTypeMethod {

/// Tests the type's highest bit, so it is meant for single flags; never true for `None`.
bool ValueHasType(int value, CategoryType type);
/// The value is exactly one of the single flags.
bool IsType(int value);

/// The single flags, ascending: all of them, or those set in a value.
std::vector<CategoryType> AllTypes();
std::vector<CategoryType> GetValueTypes(int value);

/// Its place in the order of the tabs; -1 when it has none.
int GetTypeOrder(CategoryType type);
/// "Animal", which is also its term; "" for a value that is no member.
std::string_view Name(CategoryType type);

} // namespace CategoryTypeMethod

} // namespace Palwick
