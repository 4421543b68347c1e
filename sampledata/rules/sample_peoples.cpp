// The sample's governments, citizen types, cultural opinions and races. The transition government
// is the first (the players fall back on the first default government after it); the barbarian
// race is the first race and keeps ID 0, the others are numbered from 1.
#include <iterator>
#include <string>
#include <vector>

#include "sampledata/rules/sample_tables.h"

namespace {

// One row of the government table; the advance is a name, resolved to an index when the record is
// filled.
struct SampleGovernment
{
    const char* name;
    // Slots a row does not fill are null, as with Interregnum's single title, and are skipped when
    // the titles are added.
    const char* titles[GOVT_TITLE_MAX];  // "male/female"
    const char* advance;
    bool isDefault, isTransition;
    // Cast straight to CorruptionType, so it must be one of that enum's values.
    int corruption;  // 0 minimal .. 4
    int rateCap, workerRate, hurry, assimilation, draftLimit, policeLimit;
    // The first three are the support bonuses by settlement size: Kingdom gives 3 for a town, 4
    // for a city and 5 for a metropolis.
    int freeUnitsPerTown, freeUnitsPerCity, freeUnitsPerMetropolis, costPerUnit, warWeariness;
    bool tilePenalty, tradeBonus, maintenance;
};

// Interregnum must stay the first row. It alone is the transition type and Chiefdom alone the
// default, and neither needs an advance. The race table refers to these governments by name, so a
// rename here has to be made there as well.
const SampleGovernment kGovernments[] = {
    {"Interregnum", {"Regent/Regent"}, nullptr, false, true, 4, 5, 1, 0, 0, 0, 0, 2, 2, 2, 1, 0, true, false, false},
    {"Chiefdom", {"Chief/Chieftess", "High Chief/High Chieftess"}, nullptr, true, false, 3, 6, 2, 2, 1, 2, 2,
     3, 3, 3, 1, 0, true, false, false},
    {"Kingdom", {"King/Queen", "High King/High Queen"}, "Council Law", false, false, 2, 7, 2, 1, 2, 2, 3,
     3, 4, 5, 1, 1, false, false, true},
    {"Guild Republic", {"First Citizen/First Citizen", "Provost/Provost"}, "Civic Assembly", false, false, 1, 8, 2, 1,
     3, 1, 0, 0, 0, 0, 1, 2, false, true, true},
    {"Technate", {"Director/Director", "Chief Engineer/Chief Engineer"}, "Signal Wires", false, false, 0, 9, 3, 1,
     2, 2, 1, 1, 2, 2, 2, 2, false, true, true},
};

// One row of the citizen table, with its bonus for each of the three uses of trade.
struct SampleCitizen
{
    const char* name;
    const char* plural;
    const char* advance;
    bool isDefault;
    int luxuries, research, taxes;
};

// Entertainer is the default and needs no advance, so a citizen type is there from the start; the
// others wait for theirs. Engineer splits its bonus, one to research and one to taxes.
const SampleCitizen kCitizens[] = {
    {"Entertainer", "Entertainers", nullptr, true, 2, 0, 0},
    {"Scholar", "Scholars", "Written Ledgers", false, 0, 3, 0},
    {"Tax Clerk", "Tax Clerks", "Council Law", false, 0, 0, 3},
    {"Engineer", "Engineers", "Steam Engines", false, 0, 1, 1},
};

// One row of the culture table. The two ratio numbers belong together as first to second, so 3 and
// 2 mean three to two.
struct SampleOpinion
{
    const char* attitude;
    int propaganda, ratioFirst, ratioSecond, resist1, resist2;
};

// Ordered from the highest regard to the lowest, and each number follows that order: propaganda
// falls from 90 to 5, the ratio from 3:1 through 1:1 to 1:2, and both resistance figures fall with
// them.
const SampleOpinion kOpinions[] = {
    {"Reveres", 90, 3, 1, 80, 90}, {"Admires", 70, 2, 1, 60, 70},    {"Respects", 50, 3, 2, 40, 50},
    {"Regards as equal", 30, 1, 1, 20, 30}, {"Looks down on", 15, 2, 3, 10, 15}, {"Scorns", 5, 1, 2, 5, 5},
};

// One row of the race table. Governments and advances are held as names; the city and leader lists
// may be of any length, as their sizes are read when the race is filled.
struct SampleRace
{
    const char* formalName;
    const char* noun;
    const char* adjective;
    const char* leader;
    const char* leaderTitle;
    Gender leaderGender;
    CultureTypes culture;
    int aggression;
    // No two rows share a number: the defaults are 1 to 4 and the alternates 9 to 12.
    int colour, alternateColour;
    const char* favourite;
    const char* shunned;
    // A slot left out is null and still goes through the lookup, unlike an empty government title.
    const char* freeAdvances[RACE_FREE_TECHS_NUM];
    uint32_t traits;
    std::vector<const char*> cities;
    std::vector<const char*> greatLeaders;
};

// The barbarian race is not in this table; FillSampleRaces adds it ahead of these rows, so the
// first row here becomes the second race. The four rows share out the eight advances of the first
// era, two each with none given twice. Each favourite and shunned name must be in kGovernments.
const SampleRace kRaces[] = {
    {"Veltran Realm", "Veltrans", "Veltran", "Aldra", "Queen", GENDER_FEMALE, CULTURE_EUROPEAN, 0, 1, 9, "Kingdom",
     "Guild Republic", {"Tilling", "Clay Firing"}, 0x03,
     {"Veltmoor", "Ashbridge", "Carrow", "Dunmere", "Elsby", "Fallowdene", "Greyholt", "Harrowgate", "Ivel", "Kettering Fen"},
     {"Sir Olam", "Dame Brisa", "Lord Fenwick"}},
    {"Korrish Hold", "Korrish", "Korrish", "Borvik", "Thane", GENDER_MALE, CULTURE_MID_EAST, 2, 2, 10, "Chiefdom",
     "Technate", {"Stone Tools", "Copper Casting"}, 0x05,
     {"Korrak", "Dunvald", "Gristhorn", "Hammerdeep", "Irongate", "Maw of Stone", "Ruddock", "Skarhold", "Tolvar", "Vangrim"},
     {"Hrolf Anvilhand", "Sigra the Bold", "Gunnar Deepdelver"}},
    {"Samiri League", "Samiri", "Samiri", "Imra", "Speaker", GENDER_FEMALE, CULTURE_MEDITERRANEAN, -1, 3, 11,
     "Guild Republic", "Chiefdom", {"Reed Boats", "Tally Marks"}, 0x18,
     {"Samira", "Bel Oasis", "Coral Steps", "Dhara", "Esmun", "Farrow Port", "Hadra", "Lissan", "Marrakand", "Tessaly"},
     {"Admiral Kesh", "Merchant Oun", "Navigator Pela"}},
    {"Tulan Empire", "Tulans", "Tulan", "Hoku", "Emperor", GENDER_MALE, CULTURE_ASIAN, 1, 4, 12, "Kingdom", "Interregnum",
     {"Fire Keeping", "Animal Taming"}, 0x22,
     {"Tula", "Amaru", "Chaska", "Huaylas", "Inkari", "Kusi", "Moray", "Pachak", "Quilla", "Sayri"},
     {"General Atoc", "Sage Mayta", "Builder Tupa"}},
};

// The barbarian race's tribe names: every first part with every second, until there are enough.
const char* const kTribeFirst[] = {"Ash", "Bor", "Cal", "Dun", "Eld", "Fen", "Gor", "Hal", "Isk", "Kar"};
// Ten first parts and eight second parts make 80 names at most, so a larger kSampleTribeNames
// needs more parts here.
const char* const kTribeSecond[] = {"mark", "dok", "thi", "ven", "ruk", "shan", "lor", "gath"};

// The second part changes fastest: the list starts with "Ashmark Tribe", its eighth name is
// "Ashgath Tribe" and its ninth "Bormark Tribe". Once the limit is reached the loops run on
// without adding more.
std::vector<std::string> TribeNames()
{
    std::vector<std::string> names;
    for (const char* pszFirst : kTribeFirst)
        for (const char* pszSecond : kTribeSecond)
            if (int(names.size()) < kSampleTribeNames)
                names.push_back(std::string(pszFirst) + pszSecond + " Tribe");
    return names;
}

// Shared by the barbarian race and the table's races. The count is set first, so that each index
// from 0 has its place when its name is stored.
void SetCityNames(Race& race, const std::vector<std::string>& names)
{
    race.setNumCityNames(int(names.size()), true);
    for (size_t i = 0; i < names.size(); ++i)
        race.setCityName(int(i), names[i].c_str());
}

}  // namespace

int SampleGovernmentCount()
{
    return int(std::size(kGovernments));
}

int SampleCitizenCount()
{
    return int(std::size(kCitizens));
}

int SampleOpinionCount()
{
    return int(std::size(kOpinions));
}

// The extra one is the barbarian race, which has no row: four rows make five races.
int SampleRaceCount()
{
    return 1 + int(std::size(kRaces));
}

// Needs the advances in the sheet already, and must itself run before FillSampleRaces, which looks
// governments up by name.
void FillSampleGovernments(CPropSheetRules& sheet)
{
    auto& governments = sheet.m_pageGovernment;
    for (const SampleGovernment& sample : kGovernments)
    {
        GovernmentType government;
        government.setName(sample.name);
        government.setLexKey(SampleLexKey("GOVT", sample.name).c_str());
        // The array has a fixed length, so the null test keeps unused slots from being added as
        // titles.
        for (const char* pszTitle : sample.titles)
            if (pszTitle != nullptr)
                government.addTitle(pszTitle);
        government.setPreq(SampleIndexOf(sheet.m_pageTechs, sample.advance, "the advance"));
        government.m_bDefaultType = sample.isDefault;
        government.m_bTransitionType = sample.isTransition;
        government.m_bStandardTilePenalty = sample.tilePenalty;
        government.m_bStandardTradeBonus = sample.tradeBonus;
        government.m_bRequiresMaintenance = sample.maintenance;
        // The table holds a plain int, which needs the cast to become the enum.
        government.setCorruptionAndWaste(CorruptionType(sample.corruption));
        government.m_nRateCap = sample.rateCap;
        government.m_nWorkerRate = sample.workerRate;
        government.m_nHurryMethod = sample.hurry;
        government.m_nAssimilationChance = sample.assimilation;
        government.m_nDraftLimit = sample.draftLimit;
        government.m_nMilitaryPoliceLimit = sample.policeLimit;
        government.setSupportBonus(POP_TOWN, sample.freeUnitsPerTown);
        government.setSupportBonus(POP_CITY, sample.freeUnitsPerCity);
        government.setSupportBonus(POP_METROPOLIS, sample.freeUnitsPerMetropolis);
        government.m_nCostPerUnit = sample.costPerUnit;
        government.m_nWarWeariness = sample.warWeariness;
        // The page gives the new government its modifier entries and every table one for it.
        governments.AddRecord(government);
    }
}

// The advances must be filled in first, as each citizen type looks up the one that brings it.
void FillSampleCitizens(CPropSheetRules& sheet)
{
    for (const SampleCitizen& sample : kCitizens)
    {
        CitizenType citizen;
        citizen.setName(sample.name);
        citizen.setLexKey(SampleLexKey("CTZN", sample.name).c_str());
        citizen.setPluralName(sample.plural);
        citizen.setPreq(SampleIndexOf(sheet.m_pageTechs, sample.advance, "the advance"));
        citizen.m_bDefault = sample.isDefault;
        citizen.setBonus(TRADE_LUXURIES, sample.luxuries);
        citizen.setBonus(TRADE_RESEARCH, sample.research);
        citizen.setBonus(TRADE_TAXES, sample.taxes);
        sheet.m_pageCitizens.AddRecord(citizen);
    }
}

// Works without the other lists, since an opinion refers to none of them.
void FillSampleCulture(CPropSheetRules& sheet)
{
    auto& culture = sheet.m_pageCulture;
    for (const SampleOpinion& sample : kOpinions)
    {
        CulturalOpinion opinion;
        opinion.setAttitude(sample.attitude);
        // Only the attitude is set before the record is added; the numbers follow through the
        // index returned here, because StoreOpinion works on an opinion already in the list.
        const int i = culture.AddRecord(opinion);
        // The page's own store: ratios and percentages within their bounds, the default ratio kept.
        culture.StoreOpinion(i, sample.propaganda, sample.ratioFirst, sample.ratioSecond, sample.resist1, sample.resist2);
    }
}

// Needs the advances and the governments in the sheet. The barbarian race goes in first, then the
// table's rows in order, and the IDs are settled once the list is complete.
void FillSampleRaces(CPropSheetRules& sheet)
{
    auto& races = sheet.m_pageRaces;
    {
        // Sets names, a key and tribe names only; government, advances, traits and colours stay as
        // a new Race has them.
        Race barbarians;
        barbarians.setFormalName("Raider Bands");
        barbarians.setNoun("Raiders");
        barbarians.setAdj("Raider");
        barbarians.setLeaderName("Warlord");
        barbarians.setLeaderTitle("Warlord");
        // A fixed key, not one built from the noun as for the other races, so renaming the Raiders
        // leaves it unchanged.
        barbarians.setLexKey("RACE_Barbarians");
        // The tribe names are kept in the race's list of city names.
        SetCityNames(barbarians, TribeNames());
        races.AddRecord(barbarians);
    }
    for (const SampleRace& sample : kRaces)
    {
        Race race;
        race.setFormalName(sample.formalName);
        race.setNoun(sample.noun);
        race.setAdj(sample.adjective);
        race.setLeaderName(sample.leader);
        race.setLeaderTitle(sample.leaderTitle);
        race.setLeaderGender(sample.leaderGender);
        race.setLexKey(SampleLexKey("RACE", sample.noun).c_str());
        race.setCultureGroup(sample.culture);
        race.setAggression(sample.aggression);
        race.setPaletteIDDefault(sample.colour);
        race.setPaletteIDUnique(sample.alternateColour);
        // Both governments are looked up in the list that FillSampleGovernments fills, so that has
        // to come first.
        race.setFavoriteGovernment(SampleIndexOf(sheet.m_pageGovernment, sample.favourite, "the government"));
        race.setShunnedGovernment(SampleIndexOf(sheet.m_pageGovernment, sample.shunned, "the government"));
        // Goes through every slot, including those a row leaves null.
        for (int t = 0; t < RACE_FREE_TECHS_NUM; ++t)
            race.setFreeTech(t, SampleIndexOf(sheet.m_pageTechs, sample.freeAdvances[t], "the advance"));
        race.setTraits(sample.traits);
        // Copies the table's C strings into std::string, the form SetCityNames takes so that it
        // can also serve the generated tribe names.
        SetCityNames(race, std::vector<std::string>(sample.cities.begin(), sample.cities.end()));
        // As with the cities, the count comes before the names that fill it.
        race.setNumGreatLeaders(int(sample.greatLeaders.size()), true);
        for (size_t i = 0; i < sample.greatLeaders.size(); ++i)
            race.setGreatLeader(int(i), sample.greatLeaders[i]);
        races.AddRecord(race);
    }
    // Every race the page adds is a nation; the first is made the barbarian race as a file would.
    races.GetRecords().ElementAt(0).setID(0);
    // Comes last, when all races are in the list and the first already has its ID of 0.
    races.UpdateIDs();
}
