/*
 * Fills a rules sheet by running the table files' fill routines in dependency order, and gathers
 * their counts. The routines look names up in lists already in the sheet, so a list moved ahead of
 * one it refers to would make the lookup throw. The key builder serves those routines.
 */
#include "sampledata/rules/sample_rules.h"

#include <cctype>

#include "sampledata/rules/sample_tables.h"

std::string SampleLexKey(const char* pszPrefix, const char* pszName)
{
    std::string key = std::string(pszPrefix) + "_" + pszName;
    for (char& c : key)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    // The prefix counts toward the 31: "PRTO_" leaves 26 characters of the name, so names alike
    // that far share a key.
    return key.substr(0, 31);
}

void FillSampleRules(CPropSheetRules& sheet)
{
    // Each list after the lists its records name.
    FillSampleEras(sheet);
    FillSampleAdvances(sheet);
    FillSampleGoods(sheet);
    FillSampleTerrain(sheet);
    FillSampleGovernments(sheet);
    FillSampleCitizens(sheet);
    FillSampleCulture(sheet);
    FillSampleRaces(sheet);
    FillSampleUnits(sheet);
    FillSampleBuildings(sheet);
    FillSampleGeneralSettings(sheet);
}

SampleRulesCounts CountSampleRules()
{
    SampleRulesCounts counts;
    counts.eras = SampleEraCount();
    counts.advances = SampleAdvanceCount();
    counts.goods = SampleGoodCount();
    counts.governments = SampleGovernmentCount();
    counts.races = SampleRaceCount();
    counts.unitTypes = SampleUnitCount();
    counts.improvements = SampleBuildingCount();
    counts.citizenTypes = SampleCitizenCount();
    counts.culturalOpinions = SampleOpinionCount();
    return counts;
}
