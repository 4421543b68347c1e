#pragma once
// A stand-in for the rules sheet in editor tests: it answers the record counts, the general rules
// record and the default government from its fields, records every message offered to it, and
// reads and writes no section.
//
//     FakeRulesScope rules;                 // documents made from now on get a FakeRulesPart
//     COrv3EditDoc doc;
//     FakeRulesPart& fake = FakeRulesPart::of(doc);
//     fake.counts[FOURCC_GOVT] = 4;
//
// For the world's tests it also holds lists of records (terrain types, goods, world sizes, worker
// jobs, unit types) and answers GETCOUNT and GETDATA of a list's type from it once the test calls
// useRecordLists() (which also fills in twelve terrain types and five world sizes). Lists must not
// grow once a document has asked for their records: the answers are addresses.
//
// For the sheets' tests it fills pop-ups and lists as the rules pages do: the races (FILLRACECOMBO,
// FILLRACELIST: races with a nonzero ID, item data the race index, playable ones only when the
// index is nonzero; GETCOUNT and GETDATA of RACE once a race was added), the barbarian tribes
// (FILLBARBARIANCOMBO), plain record names by code (FILLCOMBO, FILLLIST, from `names`) and the
// unit types by class (FILLUNITCLASSCOMBO, FILLUNITCLASSLIST, from `units`).
//
// For the map's tests it hands out the goods' icon sheet (GETICONS of GOOD) once one is set.
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "editor/document/message_data.h"
#include "editor/document/orv3edit_doc.h"
#include "editor/document/rules_part.h"
#include "editor/document/sibling_messages.h"
#include "framework/ui/combo_box.h"
#include "framework/ui/list_box.h"
#include "gamedata/good.h"
#include "gamedata/proto.h"
#include "gamedata/race.h"
#include "gamedata/rules.h"
#include "gamedata/terraformimprovement.h"
#include "gamedata/terraininfo.h"
#include "gamedata/worldmap.h"
#include "gamedata/worldsize.h"

class CSprite;

class FakeRulesPart : public CRulesPart
{
public:
    struct Offered
    {
        UINT message;
        DWORD fourCC;
        int index;
        LPARAM data;
    };

    static FakeRulesPart& of(COrv3EditDoc& doc) { return *static_cast<FakeRulesPart*>(doc.GetRules()); }

    void SetDocument(COrv3EditDoc* pDoc) override { document = pDoc; }
    BOOL OnNewDocument() override { return TRUE; }
    void Save(CStdioFile&, const CScenarioChunk&) override {}
    ESectionLoad Load(CStdioFile&, const CScenarioChunk&, const ScenarioVersionInfo*) override
    {
        return SECTIONLOAD_DECLINED;
    }
    BOOL Loaded(DWORD) const override { return FALSE; }
    void SetLoaded(DWORD) override {}
    void ClearLoaded() override {}
    void SetCurrentPage(int nPage) override { currentPage = nPage; }
    int DoModal() override
    {
        ++modalRuns;
        return 1;
    }

    LRESULT OnQuerySiblings(UINT nMessage, LPARAM lParam) override
    {
        auto* md = reinterpret_cast<CMessageData*>(lParam);
        if (!md)
            return 0;
        offered.push_back(Offered{nMessage, md->GetFourCC(), md->GetIndex(), md->GetDataParm()});
        if ((nMessage == SIBMSG_GETCOUNT || nMessage == SIBMSG_GETDATA) && listed.count(md->GetFourCC()))
            return answerFromList(nMessage, *md);
        if (LRESULT filled = fill(nMessage, *md))
            return filled;
        switch (nMessage)
        {
        case SIBMSG_GETCOUNT:
            if (auto it = counts.find(md->GetFourCC()); it != counts.end())
            {
                *md->GetDataPtr<int>() = it->second;
                return 1;
            }
            return 0;
        case SIBMSG_GETDEFAULT:
            if (md->GetFourCC() == FOURCC_GOVT && answersDefaultGovernment)
            {
                *md->GetDataPtr<int>() = defaultGovernment;
                return 1;
            }
            return 0;
        case SIBMSG_GETICONS:
            if (md->GetFourCC() == FOURCC_GOOD && goodIcons)
            {
                *md->GetDataPtr<CSprite*>() = goodIcons;
                return 1;
            }
            return 0;
        case SIBMSG_GETDATA:
            if (md->GetFourCC() == FOURCC_RULE && answersRules)
            {
                *md->GetDataPtr<void*>() = &rules;
                return 1;
            }
            return 0;
        default:
            return 0;
        }
    }

    // The record lists answer for their types from now on: twelve terrain types that allow no
    // goods, five world sizes (40 x 40 with 4 players up to 160 x 150 with 12), no goods, worker
    // jobs or unit types, and one general rules record whose start units are none.
    void useRecordLists()
    {
        terrains.resize(NUM_TERRAINS);
        static const int kSizes[5][3] = {{40, 40, 4}, {60, 50, 6}, {100, 100, 8}, {130, 120, 10}, {160, 150, 12}};
        worldSizes.clear();
        for (const auto& s : kSizes)
        {
            WorldSize w;
            w.setWidth(s[0]);
            w.setHeight(s[1]);
            w.setNumPlayers(s[2]);
            w.setMinStartDistance(4);
            worldSizes.push_back(w);
        }
        listed = {FOURCC_TERR, FOURCC_GOOD, FOURCC_WSIZ, FOURCC_TFRM, FOURCC_PRTO};
        counts[FOURCC_RULE] = 1;
        rules.setValue(RULES_START_UNIT_1, -1);
        rules.setValue(RULES_START_UNIT_2, -1);
    }

    // Adds a good allowed on the given terrain types (every terrain type's set grows with it).
    int addGood(GoodTypes eType, std::initializer_list<int> allowedOn)
    {
        Good g;
        g.setType(eType);
        goods.push_back(g);
        for (int t = 0; t < int(terrains.size()); ++t)
        {
            bool bAllowed = false;
            for (int a : allowedOn)
                bAllowed = bAllowed || a == t;
            terrains[size_t(t)].addGood(bAllowed);
        }
        return int(goods.size()) - 1;
    }

    // Adds a race with the next ID (the first race added, ID 0, is the barbarians).
    int addRace(const char* pszFormalName, const char* pszLeader = "", int nColor = 0)
    {
        Race race;
        race.setFormalName(pszFormalName);
        race.setLeaderName(pszLeader);
        race.setID(int(races.size()));
        race.setPaletteIDDefault(nColor);
        races.push_back(race);
        listed.insert(FOURCC_RACE);
        return int(races.size()) - 1;
    }

    // Adds a unit type of a class (0 land, 1 sea, 2 air).
    int addUnit(const char* pszName, TriadType eClass = TRIAD_LAND)
    {
        Proto unit;
        unit.setName(pszName);
        unit.setTriad(eClass);
        units.push_back(unit);
        listed.insert(FOURCC_PRTO);
        return int(units.size()) - 1;
    }

    // How many times a message was offered, whatever its code.
    size_t offeredCount(UINT nMessage) const
    {
        size_t n = 0;
        for (const Offered& o : offered)
            n += o.message == nMessage;
        return n;
    }

    // How many times a message with this code was offered.
    size_t offeredCount(UINT nMessage, DWORD dwFourCC) const
    {
        size_t n = 0;
        for (const Offered& o : offered)
            n += o.message == nMessage && o.fourCC == dwFourCC;
        return n;
    }

    COrv3EditDoc* document = nullptr;
    std::map<DWORD, int> counts;  // SIBMSG_GETCOUNT answers, by record code
    Rules rules;                  // SIBMSG_GETDATA {RULE}
    bool answersRules = true;
    int defaultGovernment = 0;    // SIBMSG_GETDEFAULT {GOVT}
    bool answersDefaultGovernment = true;
    std::vector<Offered> offered;
    int currentPage = -1;  // the page of the last SetCurrentPage
    int modalRuns = 0;     // DoModal calls

    // The record lists (see useRecordLists) and the types they answer for.
    std::vector<TerrainInfo> terrains;
    std::vector<Good> goods;
    std::vector<WorldSize> worldSizes;
    std::vector<TerraformImprovement> workerJobs;
    std::vector<Proto> units;
    std::vector<Race> races;
    std::vector<std::string> barbarianTribes;
    std::map<DWORD, std::vector<std::string>> names;  // FILLCOMBO and FILLLIST, by record code
    std::set<DWORD> listed;
    CSprite* goodIcons = nullptr;  // GETICONS {GOOD}

private:
    template <class T>
    static std::pair<int, void*> pick(std::vector<T>& list, int nIndex)
    {
        const int n = int(list.size());
        return {n, (nIndex >= 0 && nIndex < n) ? static_cast<void*>(&list[size_t(nIndex)]) : nullptr};
    }

    // The game settings the document holds (the playable races), or null.
    const GameInfo* gameInfo() const
    {
        if (document == nullptr)
            return nullptr;
        GameInfo* pInfo = nullptr;
        CMessageData md;
        md.SetData(FOURCC_GAME, &pInfo);
        document->QuerySiblings(SIBMSG_GETDATA, reinterpret_cast<LPARAM>(&md), CScenarioChunk::MAX_CHUNK_TYPES);
        return pInfo;
    }

    template <class TBox>
    static void add(TBox* pBox, const char* pszText, int nData)
    {
        pBox->AddString(pszText);
        if (nData >= 0)
            pBox->SetItemData(pBox->GetCount() - 1, DWORD(nData));
    }

    LRESULT fill(UINT nMessage, CMessageData& md)
    {
        const DWORD code = md.GetFourCC();
        auto* pCombo = md.GetDataPtr<CComboBox>();
        auto* pList = md.GetDataPtr<CListBox>();
        const bool bCombo = nMessage == SIBMSG_FILLCOMBO || nMessage == SIBMSG_FILLRACECOMBO ||
                            nMessage == SIBMSG_FILLUNITCLASSCOMBO || nMessage == SIBMSG_FILLBARBARIANCOMBO;
        auto put = [&](const char* pszText, int nData) {
            if (bCombo)
                add(pCombo, pszText, nData);
            else
                add(pList, pszText, nData);
        };
        switch (nMessage)
        {
        case SIBMSG_FILLRACECOMBO:
        case SIBMSG_FILLRACELIST:
        {
            if (code != FOURCC_RACE || races.empty() || md.GetDataParm() == 0)
                return 0;
            const GameInfo* pInfo = md.GetIndex() != 0 ? gameInfo() : nullptr;
            for (int i = 0; i < int(races.size()); ++i)
                if (races[size_t(i)].getID() != 0 && (pInfo == nullptr || pInfo->isRacePlayable(i)))
                    put(races[size_t(i)].getFormalName(), i);
            return 1;
        }
        case SIBMSG_FILLBARBARIANCOMBO:
            if (code != FOURCC_RACE || barbarianTribes.empty() || md.GetDataParm() == 0)
                return 0;
            for (const std::string& tribe : barbarianTribes)
                put(tribe.c_str(), -1);
            return 1;
        case SIBMSG_FILLCOMBO:
        case SIBMSG_FILLLIST:
        {
            auto it = names.find(code);
            if (it == names.end() || md.GetDataParm() == 0)
                return 0;
            for (const std::string& name : it->second)
                put(name.c_str(), -1);
            return 1;
        }
        case SIBMSG_FILLUNITCLASSCOMBO:
        case SIBMSG_FILLUNITCLASSLIST:
            if (code != FOURCC_PRTO || md.GetDataParm() == 0)
                return 0;
            for (int i = 0; i < int(units.size()); ++i)
                if (units[size_t(i)].getTriad() == md.GetIndex())
                    put(units[size_t(i)].getName(), i);
            return 1;
        default:
            return 0;
        }
    }

    LRESULT answerFromList(UINT nMessage, CMessageData& md)
    {
        std::pair<int, void*> answer{-1, nullptr};
        switch (md.GetFourCC())
        {
        case FOURCC_TERR: answer = pick(terrains, md.GetIndex()); break;
        case FOURCC_GOOD: answer = pick(goods, md.GetIndex()); break;
        case FOURCC_WSIZ: answer = pick(worldSizes, md.GetIndex()); break;
        case FOURCC_TFRM: answer = pick(workerJobs, md.GetIndex()); break;
        case FOURCC_RACE: answer = pick(races, md.GetIndex()); break;
        default: answer = pick(units, md.GetIndex()); break;
        }
        if (nMessage == SIBMSG_GETCOUNT)
            *md.GetDataPtr<int>() = answer.first;
        else
            *md.GetDataPtr<void*>() = answer.second;
        return 1;
    }
};

// Installs the fake as the rules part of every document made while it lives.
class FakeRulesScope
{
public:
    FakeRulesScope()
    {
        SetRulesPartFactory([] { return std::make_unique<FakeRulesPart>(); });
    }
    ~FakeRulesScope() { SetRulesPartFactory({}); }
    FakeRulesScope(const FakeRulesScope&) = delete;
    FakeRulesScope& operator=(const FakeRulesScope&) = delete;
};
