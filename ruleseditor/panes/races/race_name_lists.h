#pragma once
// A race's city names (the barbarians' tribe names), its great leaders and its leader animation
// file names: the races page's parts that hold lists and era slots. A race has animation slots
// for four eras, whatever the number of eras in the rules: an era past them has no slot, shows
// nothing and stores nothing.
#include <string>
#include <vector>

#include "gamedata/race.h"

// The names as lines (one name a line; an empty line an empty name).
std::vector<std::string> RaceCityNames(const Race& race);
std::vector<std::string> RaceGreatLeaders(const Race& race);
// The race's own lists become these lines, each cut to its width (23 and 31 characters); no
// line means no names.
void StoreRaceCityNames(Race& race, const std::vector<std::string>& lines);
void StoreRaceGreatLeaders(Race& race, const std::vector<std::string>& lines);

// The animation of era nEra, "" for an era with no slot.
std::string RaceLeaderAnimation(const Race& race, int nEra, bool bForward);
// Stores the pair into the slot of era nEra (cut to 259 characters); FALSE, storing nothing, for
// an era with no slot.
bool StoreRaceLeaderAnimations(Race& race, int nEra, const char* pszForward, const char* pszBackward);
// Era nDeleted went: the slots after it move down one, the last slot becomes empty.
void ShiftRaceLeaderAnimations(Race& race, int nDeleted);
