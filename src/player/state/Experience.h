#pragma once

#include "player/state/ExperienceTable.h"

namespace Palwick {

/// The player's experience and the level that it has reached.
class Experience {
public:
    int ExpNew() const { return m_nExpNew; }
    /// From 1 to `kMaxLevel`; -1 until start-up has worked it out.
    int Level() const { return m_nLevel; }

    /// True when the level rose. What was added, which is nothing at the highest level, is the pending award's.
    bool AddExpNew(int amount);

    /// The experience at which a level starts; 0 when the table lacks it.
    int GetLevelExpNew(int level) const;
    /// The same for the level after it, or for the highest itself; -1 when the table lacks it.
    int GetNextLevelNeedExpNew(int level) const;
    int GetNextLevelNeedExpNew() const { return GetNextLevelNeedExpNew(m_nLevel); }
    int GetLevelOfExpNew(int exp) const { return m_table.LevelOf(exp); }
    /// By the table of earlier versions.
    int GetLevelOfExp(int exp) const { return m_legacyTable.LevelOf(exp); }

protected:
    void ReadExperienceTables();
    void LoadExperience();
    void WorkOutLevel();

private:
    void ConvertOldExpToNewExp();
    bool CanLevelUp() const;

    ExperienceTable m_table;
    ExperienceTable m_legacyTable;
    int m_nExp = -1;
    int m_nExpNew = -1;
    int m_nLevel = -1;
};

} // namespace Palwick
