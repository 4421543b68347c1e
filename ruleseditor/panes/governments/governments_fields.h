#pragma once
// The governments pane's number and text fields (each one's outlet, control ids, label,
// section, member and range or length) and the pane's description for the pane flow, written
// here once. The pop-ups, the radio groups, the check boxes and the ruler titles (a check box
// and a male/female text on one line, checked for each half's length) keep their own exchange.
#include "ruleseditor/pages/rules_pane_fields.h"
#include "ruleseditor/panes/governments/governments_page.h"

namespace GovernmentsPane {
using P = CPropPageGovernment;

inline constexpr int IDC_SELECT = 1277;
inline constexpr int IDC_RENAME = 1278;
inline constexpr int IDC_DELETE = 1279;
inline constexpr int IDC_ADD = 1280;
inline constexpr int IDC_GROUP = 1281;
inline constexpr int IDC_PREREQUISITE = 1283;
inline constexpr int IDC_DEFAULT = 1285;
inline constexpr int IDC_TRANSITION = 1286;
inline constexpr int IDC_DIPLOMATS = 1287;
inline constexpr int IDC_REQ_MAINTENANCE = 1288;
inline constexpr int IDC_TILE_PENALTY = 1289;
inline constexpr int IDC_TRADE_BONUS = 1290;
inline constexpr int IDC_CORRUPTION = 1310;  // the first of five cells
inline constexpr int IDC_HURRY = 1316;       // three cells
inline constexpr int IDC_WEARINESS = 1322;   // three cells
inline constexpr int IDC_ALL_UNITS_FREE = 1327;
inline constexpr int IDC_SPIES = 1333;
inline constexpr int IDC_IMMUNE_TO = 1344;
inline constexpr int IDC_PROPAGANDA_VS = 1346;
inline constexpr int IDC_RESISTANCE_VS = 1352;
inline constexpr int kTitleIDs[4] = {1357, 1359, 1358, 1360};
inline constexpr int kTitleCheckIDs[4] = {1362, 1375, 1376, 1377};
inline constexpr int kNameWidth = 63;
inline constexpr int kTextWidth = 31;

inline constexpr const char* kGovernmentBox = "govt_government";
inline constexpr const char* kRatesBox = "govt_rates";
inline constexpr const char* kSupportBox = "govt_support";
inline constexpr const char* kResistanceBox = "govt_resistance";
inline constexpr const char* kEspionageBox = "govt_espionage";

// A number out of its range is taken as typed and brought into the range on store.
constexpr SRulesNumberField<P> Number(const char* outlet, int nID, int nSpinID, const char* label, const char* section,
                                      int& (*mirror)(P&), int nLow, int nHigh)
{
    return {outlet, nID, nSpinID, label, section, mirror, nLow, nHigh, 1, ERulesRangeCheck::Clamped};
}

inline constexpr SRulesStringField<P> kTexts[] = {
    {"govt_Orvalex", 1624, "Orvalex key:", kGovernmentBox, &RulesMirror<&P::m_strLexKey>, kTextWidth},
};

enum EGovernmentNumber
{
    COST_PER_UNIT,
    FREE_UNITS,
    FREE_PER_TOWN,  // then per city, per metropolis
    FREE_PER_CITY,
    FREE_PER_METRO,
    RATE_CAP,
    WORKER_RATE,
    ASSIMILATION,
    DRAFT_LIMIT,
    MP_LIMIT,
    RESISTANCE_RATE,
    PROPAGANDA_RATE,
};
inline constexpr SRulesNumberField<P> kFields[] = {
    Number("govt_CostPerUnit", 1329, 1330, "Cost per unit ({}):", kSupportBox, &RulesMirror<&P::m_nCostPerUnit>, 0,
           1000),
    Number("govt_FreeUnits", 1325, 1326, "Free units ({}):", kSupportBox, &RulesMirror<&P::m_nFreeUnits>, 0, 1000),
    Number("govt_FreeUnitsPerTown", 1336, 1337, "More free per town:", kSupportBox,
           &RulesMirrorAt<&P::m_anFreeUnitsPer, 0>, -100, 100),
    Number("govt_FreeUnitsPerCity", 1339, 1340, "More free per city:", kSupportBox,
           &RulesMirrorAt<&P::m_anFreeUnitsPer, 1>, -100, 100),
    Number("govt_FreeUnitsPerMetro", 1342, 1343, "More free per metropolis:", kSupportBox,
           &RulesMirrorAt<&P::m_anFreeUnitsPer, 2>, -100, 100),
    Number("govt_RateCap", 1293, 1294, "Rate cap ({}, tenths):", kRatesBox, &RulesMirror<&P::m_nRateCap>, 5, 10),
    Number("govt_WorkerRate", 1297, 1298, "Worker rate ({}):", kRatesBox, &RulesMirror<&P::m_nWorkerRate>, 1, 20),
    Number("govt_Assim", 1300, 1301, "Assimilation ({} %):", kRatesBox, &RulesMirror<&P::m_nAssimilation>, 0, 100),
    Number("govt_DraftLimit", 1304, 1305, "Draft limit ({}):", kRatesBox, &RulesMirror<&P::m_nDraftLimit>, 0, 255),
    Number("govt_MPLimit", 1307, 1308, "Military police ({}):", kRatesBox, &RulesMirror<&P::m_nMPLimit>, 0, 100),
    Number("govt_ResistanceRate", 1354, 1355, "Modifier ({} %):", kResistanceBox, &RulesMirror<&P::m_nResistanceRate>,
           -100, 100),
    Number("govt_PropagandaRate", 1348, 1349, "Modifier ({} %):", kEspionageBox, &RulesMirror<&P::m_nPropagandaRate>,
           -100, 100),
};

// The controls enabled with the records; the dependent ones follow DeriveControlStates.
inline constexpr int kLeading[] = {
    IDC_GROUP,     IDC_RENAME,    IDC_DELETE,    IDC_CORRUPTION,     1311,
    1312,          1313,          1314,          IDC_ALL_UNITS_FREE, IDC_RESISTANCE_VS,
    IDC_HURRY,     1317,          1318,          IDC_WEARINESS,      1323,
    1324,          IDC_DIPLOMATS, IDC_SPIES,     IDC_IMMUNE_TO,      IDC_PROPAGANDA_VS,
    IDC_DEFAULT,   IDC_TRANSITION, IDC_REQ_MAINTENANCE, IDC_TILE_PENALTY, IDC_TRADE_BONUS,
    1362,          IDC_PREREQUISITE, 1357,       1359,               1358,
    1360,          1375,          1376,          1377,
};
inline constexpr auto kGroup = RulesGroupIDs(kLeading, kFields, kTexts);
inline constexpr auto kSpins = RulesSpinRanges(kFields);
inline constexpr SRulesPane kPane{
    .pszPageClass = "CPropPageGovernment",
    .nSelectID = IDC_SELECT,
    .nRenameID = IDC_RENAME,
    .nAddID = IDC_ADD,
    .nDeleteID = IDC_DELETE,
    .nGroupBoxID = IDC_GROUP,
    .group = kGroup,
    .spins = kSpins,
    .nAddCaption = 376,
    .nPrompt = 377,
    .nRenameCaption = 378,
    .nDuplicate = 381,
    .nNameWidth = kNameWidth,
};
}  // namespace GovernmentsPane
