// Damaged rules sections, made from a good save by a fixed sequence of changes: every load ends
// with an answer (never a crash, a hang, an alert or a read outside the file), and whatever a
// load that was not refused left in the pages saves and answers queries.
#include <gtest/gtest.h>

#include <random>

#include "editor/document/message_data.h"
#include "editor/document/sibling_messages.h"
#include "tests/ruleseditor/rules_test_support.h"

namespace {

std::string GoodSave()
{
    RulesDocument doc;
    CPropSheetRules& sheet = doc.sheet();
    for (const char* name : {"Horses", "Iron", "Wine"})
    {
        Good good;
        good.setName(name);
        sheet.m_pageGoods.GetRecords().Add(good);
    }
    Race race;
    race.setFormalName("Orvantian Empire");
    race.setNumCityNames(2, true);
    race.setCityName(0, "Orva");
    sheet.m_pageRaces.GetRecords().Add(race);
    GovernmentType government;
    government.setName("Despotism");
    government.setNumGovernmentTypes(1, true);
    sheet.m_pageGovernment.GetRecords().Add(government);
    sheet.m_pageBasicRules.GetRules().setNumSpaceshipPartTypes(3);
    sheet.m_pageBasicRules.GetRules().setNumCulturalLevels(2);
    sheet.m_pageTerrain.SettleGoods(true);
    return doc.save();
}

TEST(RulesMalformedFilesTest, DamagedSectionsLoadOrAreRefusedAndWhatLoadedStaysUsable)
{
    const std::string good = GoodSave();
    std::mt19937 random(20261219);
    RulesDocument doc;
    int nRefused = 0;
    for (int round = 0; round < 400; ++round)
    {
        std::string bytes = good;
        switch (round % 4)
        {
        case 0:  // a few bytes changed anywhere
            for (int k = 0; k < 3; ++k)
                bytes[random() % bytes.size()] = static_cast<char>(random());
            break;
        case 1:  // a length or count word made huge, negative or small
        {
            const size_t at = (random() % (bytes.size() / 4)) * 4;
            const uint32_t values[] = {0xFFFFFFFFu, 0x80000000u, 0x7FFFFFFFu, 0u, 1u, 5000u};
            const uint32_t v = values[random() % 6];
            for (int i = 0; i < 4; ++i)
                bytes[at + i] = static_cast<char>(v >> (8 * i));
            break;
        }
        case 2:  // cut short
            bytes.resize(random() % bytes.size());
            break;
        default:  // a piece taken out
        {
            const size_t at = random() % bytes.size();
            bytes.erase(at, std::min<size_t>(bytes.size() - at, 1 + random() % 64));
            break;
        }
        }
        const ESectionLoad eResult = doc.loadAll(bytes);
        doc.sheet().OnLoadFinished();
        if (eResult == SECTIONLOAD_CORRUPT)
            ++nRefused;
        // Whatever is in the pages now can be saved and asked for.
        const std::string saved = doc.save();
        EXPECT_FALSE(saved.empty());
        for (DWORD dwTag : {FOURCC_TERR, FOURCC_GOOD, FOURCC_RACE, FOURCC_GOVT, FOURCC_RULE, FOURCC_WSIZ})
        {
            int nCount = -1;
            CMessageData data;
            data.SetData(dwTag, &nCount);
            EXPECT_EQ(doc.sheet().QuerySiblings(SIBMSG_GETCOUNT, reinterpret_cast<LPARAM>(&data)), 1);
            EXPECT_GE(nCount, 0);
        }
        doc.sheet().OnNewDocument();
    }
    // The damage was real: many of the files were refused.
    EXPECT_GT(nRefused, 60);
}

}  // namespace
