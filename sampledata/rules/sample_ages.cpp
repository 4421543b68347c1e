// The sample's eras and advances. The advances form a tree: every prerequisite is an advance
// listed before the one that needs it, so the chart has no loop.
#include <iterator>

#include "sampledata/rules/sample_tables.h"

namespace {

struct SampleEra
{
    const char* name;
    const char* wiseMen[ERAS_WISE_MEN_NAME_MAX];
};

const SampleEra kEras[] = {
    {"Dawn Age", {"Orla the Firekeeper", "Tamsin Reedweaver", "Bodo Stonecutter", "Wenna of the Ford", "Ulf Starwatcher"}},
    {"Age of Kingdoms", {"Master Aldric", "Lady Serin", "Brother Cael", "Mistress Ysolde", "Scribe Hamon"}},
    {"Age of Engines", {"Doctor Pell", "Engineer Marrow", "Professor Quill", "Madame Ostrand", "Inventor Lusk"}},
    {"Age of Networks", {"Director Vance", "Analyst Rhee", "Chief Okafor", "Researcher Lind", "Architect Solvei"}},
};

struct SampleAdvance
{
    const char* name;
    int era;
    int cost;
    int icon;  // cell of the advance icon files
    int x, y;  // place in the advances chart
    const char* prerequisites[TECH_PREQ_NUM];
};

// Era 0 starts from nothing; every later advance needs one or two of the earlier ones.
const SampleAdvance kAdvances[] = {
    {"Stone Tools", 0, 4, 6, 20, 40, {}},
    {"Fire Keeping", 0, 4, 7, 20, 160, {}},
    {"Tilling", 0, 6, 57, 140, 20, {"Stone Tools"}},
    {"Clay Firing", 0, 6, 40, 140, 120, {"Fire Keeping"}},
    {"Tally Marks", 0, 6, 1, 140, 220, {"Fire Keeping"}},
    {"Copper Casting", 0, 8, 35, 260, 60, {"Stone Tools", "Fire Keeping"}},
    {"Animal Taming", 0, 8, 31, 260, 0, {"Tilling"}},
    {"Reed Boats", 0, 8, 39, 260, 260, {"Stone Tools"}},
    {"Stone Masonry", 1, 12, 14, 380, 100, {"Stone Tools", "Clay Firing"}},
    {"Written Ledgers", 1, 12, 82, 380, 220, {"Tally Marks"}},
    {"Iron Smelting", 1, 14, 43, 380, 40, {"Copper Casting"}},
    {"Star Charts", 1, 14, 3, 500, 280, {"Reed Boats", "Written Ledgers"}},
    {"Council Law", 1, 14, 10, 500, 200, {"Written Ledgers"}},
    {"Mounted Riding", 1, 14, 9, 500, 0, {"Animal Taming"}},
    {"Gear Wheels", 2, 20, 78, 620, 60, {"Stone Masonry", "Iron Smelting"}},
    {"Steam Engines", 2, 24, 71, 740, 60, {"Gear Wheels"}},
    {"Printing Blocks", 2, 22, 58, 620, 180, {"Written Ledgers", "Gear Wheels"}},
    {"Civic Assembly", 2, 24, 77, 740, 200, {"Council Law", "Printing Blocks"}},
    {"Gliding", 2, 26, 26, 860, 120, {"Steam Engines", "Star Charts"}},
    {"Signal Wires", 3, 32, 20, 860, 220, {"Steam Engines", "Printing Blocks"}},
    {"Powered Flight", 3, 36, 0, 980, 160, {"Gliding", "Signal Wires"}},
};

}  // namespace

int SampleEraCount()
{
    return int(std::size(kEras));
}

int SampleAdvanceCount()
{
    return int(std::size(kAdvances));
}

void FillSampleEras(CPropSheetRules& sheet)
{
    for (const SampleEra& sample : kEras)
    {
        Era era;
        era.setName(sample.name);
        era.setLexKey(SampleLexKey("ERA", sample.name).c_str());
        for (const char* pszWiseMan : sample.wiseMen)
            era.addWiseMenName(pszWiseMan);
        // A rename-only list: its records come from a file, so they are put in as a load does.
        sheet.m_pageEras.GetRecords().Add(era);
    }
}

void FillSampleAdvances(CPropSheetRules& sheet)
{
    auto& advances = sheet.m_pageTechs;
    // Added first, linked after: every name is then in the list.
    for (const SampleAdvance& sample : kAdvances)
    {
        Tech tech;
        tech.setName(sample.name);
        tech.setLexKey(SampleLexKey("TECH", sample.name).c_str());
        tech.setEra(sample.era);
        tech.setCost(sample.cost);
        tech.setIconIndex(sample.icon);
        tech.setX(sample.x);
        tech.setY(sample.y);
        advances.AddRecord(tech);
    }
    for (const SampleAdvance& sample : kAdvances)
    {
        Tech& tech = advances.GetRecords().ElementAt(SampleIndexOf(advances, sample.name, "the advance"));
        for (int p = 0; p < TECH_PREQ_NUM; ++p)
            tech.setPreq(p, SampleIndexOf(advances, sample.prerequisites[p], "the advance"));
    }
}
