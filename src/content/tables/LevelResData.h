#pragma once

#include "content/tables/CategoryType.h"
#include "framework/Prelude.h"

namespace Palwick {

/// One entry of the picture list or of the daily-challenge list.
class LevelResData {
public:
    /// Fills everything but the challenge flag. What is missing or of the wrong type takes its default.
    void SetConfigData(const Json& element);

    int ConfigID() const { return m_configId; }
    /// Spelled as the lists spell it.
    bool IsVaild() const { return m_isValid; }
    const std::string& UniqueName() const { return m_uniqueName; }

    /// The style: 1 line art, 2 photo, 3 mandala, 4 mosaic.
    int T1() const { return m_t1; }
    int T2() const { return m_t2; }
    int T3() const { return m_t3; }
    /// The theme.
    int T4() const { return m_t4; }
    const std::vector<int>& MainTag() const { return m_mainTags; }
    const std::vector<int>& SecondTag() const { return m_secondTags; }
    int Weight() const { return m_weight; }

    /// A bit for each `CategoryType`.
    int LevelShowCategory() const { return m_showCategory; }
    bool HasCategory(CategoryType type) const { return CategoryTypeMethod::ValueHasType(m_showCategory, type); }

    bool IsProgramColor() const { return m_isProgramColor; }
    bool IsGrayColor() const { return m_isGrayColor; }
    bool IsTest() const { return m_isTest; }
    /// The picture has changed so much that saved progress no longer fits it.
    bool IsReset() const { return m_isReset; }

    int AllRegionCount() const { return m_allRegionCount; }
    /// From 1 to 4.
    int Difficulty() const;

    /// The outline's edge thresholds, and what is added to the zoom limit.
    float LineMin() const { return m_lineMin; }
    float LineMax() const { return m_lineMax; }
    float MaxScale() const { return m_maxScale; }

    bool IsChallengeLevel() const { return m_isChallengeLevel; }
    void SetIsChallengeLevel(bool isChallengeLevel) { m_isChallengeLevel = isChallengeLevel; }

    /// What the names of all its bundles and assets start with.
    const std::string& AssetUniqueName() const { return m_uniqueName; }
    /// The bundle that holds the next three.
    std::string AssetGameBundleName() const { return AssetUniqueName() + "-game"; }
    std::string AssetBytesName() const { return AssetUniqueName() + "_bytes"; }
    std::string AssetLineName() const { return AssetUniqueName() + "-line"; }
    std::string AssetOrgName() const { return AssetUniqueName() + "-org"; }
    std::string AssetColouringArtName() const { return AssetUniqueName() + "-colouring"; }
    /// Each thumbnail is alone in a bundle of its own name.
    std::string AssetIconName() const { return AssetUniqueName() + kIconSuffix; }
    std::string AssetFinishIconName() const { return AssetUniqueName() + kFinishIconSuffix; }

    static constexpr const char* kIconSuffix = "-icon";
    static constexpr const char* kFinishIconSuffix = "-icon-finish";

private:
    static constexpr float kDefaultLineMin = 4.5f;
    static constexpr float kDefaultLineMax = 5;
    static constexpr float kSmallestMaxScale = 10;

    int m_configId = 0;
    bool m_isValid = false;
    std::string m_uniqueName;
    int m_t1 = 0;
    int m_t2 = 0;
    int m_t3 = 0;
    int m_t4 = 0;
    std::vector<int> m_mainTags;
    std::vector<int> m_secondTags;
    int m_weight = 0;
    bool m_isProgramColor = false;
    bool m_isGrayColor = false;
    int m_allRegionCount = 0;
    int m_showCategory = static_cast<int>(CategoryType::All);
    bool m_isTest = false;
    bool m_isReset = false;
    float m_lineMin = kDefaultLineMin;
    float m_lineMax = kDefaultLineMax;
    float m_maxScale = kSmallestMaxScale;
    bool m_isChallengeLevel = false;
};

} // namespace Palwick
