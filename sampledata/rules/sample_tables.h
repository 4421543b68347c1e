#pragma once
// What the sample's tables share: one fill routine and one count per table file, records named
// by their names where another record refers to them, and encyclopedia keys made from names.
#include <stdexcept>
#include <string>

#include "ruleseditor/sheet/prop_sheet_rules.h"
#include "ruleseditor/sheet/record_names.h"
#include "sampledata/rules/sample_rules.h"

// sample_ages.cpp: eras and advances.
void FillSampleEras(CPropSheetRules& sheet);
void FillSampleAdvances(CPropSheetRules& sheet);
int SampleEraCount();
int SampleAdvanceCount();
// sample_land.cpp: goods, and the terrain types' yields, jobs and allowed goods.
void FillSampleGoods(CPropSheetRules& sheet);
void FillSampleTerrain(CPropSheetRules& sheet);
int SampleGoodCount();
// sample_peoples.cpp: governments, citizen types, cultural opinions and races.
void FillSampleGovernments(CPropSheetRules& sheet);
void FillSampleCitizens(CPropSheetRules& sheet);
void FillSampleCulture(CPropSheetRules& sheet);
void FillSampleRaces(CPropSheetRules& sheet);
int SampleGovernmentCount();
int SampleCitizenCount();
int SampleOpinionCount();
int SampleRaceCount();
// sample_units.cpp: unit types and the general settings that name them.
void FillSampleUnits(CPropSheetRules& sheet);
void FillSampleGeneralSettings(CPropSheetRules& sheet);
int SampleUnitCount();
// sample_buildings.cpp: improvements, wonders and small wonders.
void FillSampleBuildings(CPropSheetRules& sheet);
int SampleBuildingCount();

// The index of the record called pszName in a page's list; -1 for a null name. A name the list
// does not hold is a fault of the tables: it throws.
template <class Page>
int SampleIndexOf(const Page& page, const char* pszName, const char* pszList)
{
    if (pszName == nullptr)
        return -1;
    const auto& records = page.GetRecords();
    for (int i = 0; i < records.GetSize(); ++i)
        if (std::string(RulesRecordName(records.GetAt(i))) == pszName)
            return i;
    throw std::runtime_error(std::string("the sample rules name ") + pszList + " \"" + pszName +
                             "\", which they do not define");
}

// "PREFIX_Name_Of_It": the name with every character that is no letter or digit made '_', cut to
// the 31 characters of a key field.
std::string SampleLexKey(const char* pszPrefix, const char* pszName);
