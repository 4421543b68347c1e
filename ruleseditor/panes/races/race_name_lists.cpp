/*
 * Moves a race's city names, great leaders and leader animation file names between the race record
 * and plain strings. Reading copies the names out, and storing sets the new count before filling
 * each entry with text cut to its width. The animation functions check the era against MAX_ERAS
 * before using it as a slot, and deleting an era shifts the later slots down.
 */
#include "ruleseditor/panes/races/race_name_lists.h"

namespace
{
// Shorter text comes back whole and empty text stays empty. The width counts chars, so a multibyte
// character can be split at the limit.
std::string Cut(const std::string& strLine, size_t nWidth)
{
    return strLine.substr(0, nWidth);
}
}  // namespace

std::vector<std::string> RaceCityNames(const Race& race)
{
    std::vector<std::string> names;
    for (int i = 0; i < race.getNumCityNames(); ++i)
        names.emplace_back(race.getCityName(i));
    return names;
}

std::vector<std::string> RaceGreatLeaders(const Race& race)
{
    std::vector<std::string> names;
    for (int i = 0; i < race.getNumGreatLeaders(); ++i)
        names.emplace_back(race.getGreatLeader(i));
    return names;
}

void StoreRaceCityNames(Race& race, const std::vector<std::string>& lines)
{
    // The count comes first so that every index written below exists; with no lines the loop does
    // nothing and the list is left empty.
    race.setNumCityNames(static_cast<int>(lines.size()), true);
    for (size_t i = 0; i < lines.size(); ++i)
        race.setCityName(static_cast<int>(i), Cut(lines[i], 23).c_str());
}

void StoreRaceGreatLeaders(Race& race, const std::vector<std::string>& lines)
{
    race.setNumGreatLeaders(static_cast<int>(lines.size()), true);
    for (size_t i = 0; i < lines.size(); ++i)
        race.setGreatLeader(static_cast<int>(i), Cut(lines[i], 31).c_str());
}

std::string RaceLeaderAnimation(const Race& race, int nEra, bool bForward)
{
    if (nEra < 0 || nEra >= MAX_ERAS)
        return std::string();
    return race.getFilenameLeaderAnim(static_cast<EraTypes>(nEra), bForward);
}

bool StoreRaceLeaderAnimations(Race& race, int nEra, const char* pszForward, const char* pszBackward)
{
    // Everything is checked before the first write, so the pair is stored together or not at all.
    // The null tests also matter because Cut builds a std::string from each pointer.
    if (nEra < 0 || nEra >= MAX_ERAS || pszForward == nullptr || pszBackward == nullptr)
        return false;
    race.setFilenameLeaderAnim(static_cast<EraTypes>(nEra), Cut(pszForward, 259).c_str(), true);
    race.setFilenameLeaderAnim(static_cast<EraTypes>(nEra), Cut(pszBackward, 259).c_str(), false);
    return true;
}

void ShiftRaceLeaderAnimations(Race& race, int nDeleted)
{
    if (nDeleted < 0)
        return;
    // Going upward reads each slot before it is overwritten. With four slots and era 1 deleted,
    // slot 1 takes 2, slot 2 takes 3, and slot 3 is emptied below; with era 3 deleted the loop
    // does not run.
    for (int e = nDeleted; e + 1 < MAX_ERAS; ++e)
        for (bool bForward : {true, false})
        {
            const std::string strNext = race.getFilenameLeaderAnim(static_cast<EraTypes>(e + 1), bForward);
            race.setFilenameLeaderAnim(static_cast<EraTypes>(e), strNext.c_str(), bForward);
        }
    race.setFilenameLeaderAnim(static_cast<EraTypes>(MAX_ERAS - 1), "", true);
    race.setFilenameLeaderAnim(static_cast<EraTypes>(MAX_ERAS - 1), "", false);
}
