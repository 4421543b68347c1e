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
// It can also answer for the world (GETDATA WMAP) with a map the test names, for parts that ask
// the world while the document's own world does not answer.
#include <map>
#include <memory>
#include <vector>

#include "editor/message_data.h"
#include "editor/orv3edit_doc.h"
#include "editor/rules_part.h"
#include "editor/sibling_messages.h"
#include "gamedata/rules.h"
#include "gamedata/worldmap.h"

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
    void SetCurrentPage(int) override {}
    int DoModal() override { return 1; }

    LRESULT OnQuerySiblings(UINT nMessage, LPARAM lParam) override
    {
        auto* md = reinterpret_cast<CMessageData*>(lParam);
        if (!md)
            return 0;
        offered.push_back(Offered{nMessage, md->GetFourCC(), md->GetIndex(), md->GetDataParm()});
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
        case SIBMSG_GETDATA:
            if (md->GetFourCC() == FOURCC_RULE && answersRules)
            {
                *md->GetDataPtr<void*>() = &rules;
                return 1;
            }
            if (md->GetFourCC() == FOURCC_WMAP && world)
            {
                *md->GetDataPtr<void*>() = world;
                return 1;
            }
            return 0;
        default:
            return 0;
        }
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
    WorldMap* world = nullptr;    // SIBMSG_GETDATA {WMAP}, when set
    std::vector<Offered> offered;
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
