/*
 * Builds the level-up dialog and fills it from the player's level. OnShowing reads the level from
 * DataManager, so the level must have been raised before the popup is shown, while the reward's
 * kind comes in as an argument and only picks the visible row. Both buttons run onClickDone, which
 * just closes the popup.
 */
#include "rewards/popups/LevelUpPopup.h"

#include "player/DataManager.h"
#include "player/state/LevelUpGift.h"
#include "rewards/trophies/TrophyLevelItem.h"
#include "ui/kit/Kit.h"

namespace Palwick {

int LevelUpPopup::RewardKind(int level)
{
    // The result is also an index into m_goRewards, so it must match the order in which Layout
    // adds the rows: RewardHint is 0 and RewardBrush is 1.
    return LevelUpGift(level) == ConstData::eCurrencyId::Brush ? 1 : 0;
}

View LevelUpPopup::Layout()
{
    // clang-format off
    return Dialog(Term("LevelUp"), CloseButton().Named("ButtonClose").OnClick(this, &LevelUpPopup::onClickDone),
        Column(Space::Large,
            Row(Space::Large,
                Column(Space::Small,
                    Make<TrophyLevelItem>().Bind(m_lastTrophyItem).Size(IconSize::Emblem),
                    Caption("").As("TextLastLevel", m_textLastLevel)),
                Icon("arrow_forward", IconSize::Medium, Colors::Faint),
                Column(Space::Small,
                    Prize(Make<TrophyLevelItem>().Bind(m_currentTrophyItem).Size(IconSize::Hero)),
                    Display("").Tint(Colors::Accent).As("TextCurLevels", m_textCurLevels)))
                .Justified(Align::Center),
            Well(Row(0,
                RewardRow("bulb", Title(Gain(1))).As("RewardHint", m_goRewards),
                RewardRow("brush", Title(Gain(1))).As("RewardBrush", m_goRewards)))
                .Padding({0, Space::Medium}).Justified(Align::Center),
            PrimaryButton(Term("Done")).Named("ButtonDone").OnClick(this, &LevelUpPopup::onClickDone)))
        .Holding(Confetti());
    // clang-format on
}

void LevelUpPopup::OnShowing(const Args& inData)
{
    const int level = DataManager::S().Level();
    m_textLastLevel->SetText(fmt::format("{} {}", Term("Level"), level - 1));
    m_textCurLevels->SetNumber(level);
    m_lastTrophyItem->RefreshTrophy(level - 1);
    m_currentTrophyItem->RefreshTrophy(level);
    PopIn(m_currentTrophyItem, 0.5f, 0.1f);
    // A kind of 1 hides RewardHint and shows RewardBrush; a kind outside the list leaves both rows
    // hidden.
    for (int kind = 0; kind < std::ssize(m_goRewards); ++kind)
        m_goRewards[kind]->SetActive(kind == inData.GetOr<int>(0));
}

} // namespace Palwick
