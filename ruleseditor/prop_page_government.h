#pragma once
// CPropPageGovernment: the governments page ("GOVT"). At most one government is meant to be the
// default (the players' fallback, SIBMSG_GETDEFAULT) and one the transition government. Every
// government holds a modifier table with an entry per government (governmental_modifiers.h),
// which grows and shrinks with the list.
#include "gamedata/governmenttype.h"
#include "ruleseditor/rules_edit_list_page.h"

class CPropPageGovernment : public CRulesEditListPage<GovernmentType>
{
public:
    DWORD GetTag() const override { return FOURCC_GOVT; }

    BOOL Load(CStdioFile& file, const ScenarioVersionInfo* pVersion) override;

    // The rate cap a typed value stores: the whole value brought into 5..10.
    static int StoredRateCap(int nTyped);
    // The government players fall back on: the first default holder whose index is not 0,
    // else 0.
    int GetDefaultGovernment() const;

protected:
    void OnRecordAppended(int nIndex) override;
    LRESULT OnPageQuery(UINT nMessage, CMessageData& data) override;
};
