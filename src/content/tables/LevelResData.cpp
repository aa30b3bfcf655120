/*
 * Turns one JSON entry of a picture list into typed fields, through small readers that replace
 * unusable values instead of failing. SetConfigData can run again on the same object, since it
 * assigns each field that it covers.
 */
#include "content/tables/LevelResData.h"

#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "framework/util/JsonHelper.h"

#include <charconv>

namespace Palwick {

namespace {

// As many digits as the 32-bit result holds, so that the conversion cannot overflow.
constexpr size_t kMostCategoryDigits = 32;

// Only 1 is true; 2 or -1 reads as false.
bool ReadFlag(const Json& element, std::string_view key)
{
    return JsonHelper::GetInt(element, key) == 1;
}

// Zero and negative numbers take the fallback too, not just missing ones.
float ReadPositive(const Json& element, std::string_view key, float fallback)
{
    const float value = JsonHelper::GetFloat(element, key);
    return value > 0 ? value : fallback;
}

std::vector<int> ReadTags(const Json& element, std::string_view key)
{
    std::vector<int> tags;
    // Pieces that are no number, or not above zero, are dropped: "3,x,0,7" gives 3 and 7.
    for (const std::string& piece : Split(JsonHelper::GetString(element, key), ','))
        if (const int tag = ParseInt(piece).value_or(0); tag > 0) tags.push_back(tag);
    return tags;
}

/// Binary digits, as a text or as a number that merely looks like them. Anything else is no category at all.
int ReadCategoryBits(const Json& element, std::string_view key)
{
    std::string digits = JsonHelper::GetString(element, key);
    // The number 110 becomes the text "110" and is then read in base 2 as 6, which is Animal and
    // Mandala. A 102 or a minus sign fails the digit check below and gives 0.
    if (digits.empty()) digits = std::to_string(JsonHelper::GetInt(element, key));
    if (digits.size() > kMostCategoryDigits || digits.find_first_not_of("01") != std::string::npos) return 0;

    uint32_t bits = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), bits, 2);
    return static_cast<int>(bits);
}

} // namespace

void LevelResData::SetConfigData(const Json& element)
{
    m_configId = JsonHelper::GetInt(element, "ID");
    // The key has to match the spelling in the lists, or no picture would read as valid.
    m_isValid = ReadFlag(element, "vaild");
    m_uniqueName = JsonHelper::GetString(element, "pictureUniqueName");
    m_t1 = JsonHelper::GetInt(element, "t1");
    m_t2 = JsonHelper::GetInt(element, "t2");
    m_t3 = JsonHelper::GetInt(element, "t3");
    m_t4 = JsonHelper::GetInt(element, "t4");
    m_mainTags = ReadTags(element, "mainTag");
    m_secondTags = ReadTags(element, "secondTag");
    m_weight = JsonHelper::GetInt(element, "weight");
    m_isProgramColor = ReadFlag(element, "programColor");
    m_isGrayColor = ReadFlag(element, "grayColor");
    m_allRegionCount = JsonHelper::GetInt(element, "allRegionCount");
    m_showCategory = ReadCategoryBits(element, "showCategory");
    m_isTest = ReadFlag(element, "isTest");
    m_isReset = ReadFlag(element, "reset");
    m_lineMin = ReadPositive(element, "lineMin", kDefaultLineMin);
    m_lineMax = ReadPositive(element, "lineMax", kDefaultLineMax);
    // A lower limit rather than a fallback: 6 becomes 10, while 12 stays 12.
    m_maxScale = std::max(JsonHelper::GetFloat(element, "maxScale"), kSmallestMaxScale);
}

int LevelResData::Difficulty() const
{
    // Each bound belongs to the harder level: 149 gives 1, 150 gives 2, 400 gives 3 and 600 gives
    // 4.
    if (m_allRegionCount < 150) return 1;
    if (m_allRegionCount < 400) return 2;
    return m_allRegionCount < 600 ? 3 : 4;
}

} // namespace Palwick
