/*
 * Keeps the in-memory side of the difficulty page: records in m_records and a flat array of edit
 * mirrors, m_anValues, that share one field numbering. FieldOf turns a field number into a record
 * member, so loading, storing, resetting and version fix-ups can all loop over fields. ShowRecord
 * copies a record into the mirrors and makes it current, and StoreRecord writes the mirrors back
 * through the bounds in kBounds. The fix-ups overwrite record members directly and leave the
 * mirrors alone, so a record has to be shown again before the mirrors reflect them.
 */
#include "ruleseditor/panes/difficulty/difficulty_page.h"

#include <algorithm>
#include <span>

#include "framework/core/string_table.h"
#include "framework/core/trace.h"
#include "ruleseditor/pages/rules_range.h"
#include "ruleseditor/sheet/rules_version.h"

namespace {

constexpr UINT IDS_DEFAULT_DIFFICULTY_LEVELS = 11024;
constexpr int IDS_CORRUPTION_LOW = 136;
constexpr int IDS_CORRUPTION_DEFAULT = 10135;
constexpr int IDS_CORRUPTION_HIGH = 10137;

// The array must follow the order of EField, because nField is used as a plain index:
// FIELD_COST_FACTOR is 9 and picks the tenth entry, m_nCostFactor. nField is not checked, so
// callers pass 0 to NUM_FIELDS - 1. The pointer returned points into level and is valid only as
// long as that record stays in place.
int32_t* FieldOf(DifficultyLevel& level, int nField)
{
    int32_t* const apn[CPropPageDifficulty::NUM_FIELDS] = {
        &level.m_nContentCitizens,    &level.m_nTransitionTime,  &level.m_nDefensiveLandUnits,
        &level.m_nOffensiveLandUnits, &level.m_nExtraStartUnits1, &level.m_nExtraStartUnits2,
        &level.m_nFreeUnitSupport,    &level.m_nCityBonus,       &level.m_nBarbarianBonus,
        &level.m_nCostFactor,         &level.m_nOptimalCities,   &level.m_nAIToAITradeRate,
        &level.m_nCorruption,
    };
    return apn[nField];
}

// The values 2.06 added, one row per field, one column per level position.
struct SGatedField
{
    int nField;
    int anValues[CPropPageDifficulty::kGatedLevels];
};
constexpr SGatedField kAddedIn206[] = {
    {CPropPageDifficulty::FIELD_TRANS_TIME, {0, 0, 0, 4, 3, 2}},
    {CPropPageDifficulty::FIELD_DEF_LAND_UNITS, {0, 0, 0, 1, 2, 3}},
    {CPropPageDifficulty::FIELD_OFF_LAND_UNITS, {0, 0, 0, 0, 1, 2}},
    {CPropPageDifficulty::FIELD_START_UNIT_1, {0, 0, 0, 0, 0, 1}},
    {CPropPageDifficulty::FIELD_START_UNIT_2, {0, 0, 0, 0, 0, 1}},
    {CPropPageDifficulty::FIELD_FREE_SUPPORT, {0, 0, 0, 4, 8, 16}},
    {CPropPageDifficulty::FIELD_CITY_BONUS, {0, 0, 0, 1, 2, 4}},
    {CPropPageDifficulty::FIELD_BARB_BONUS, {800, 400, 200, 100, 50, 0}},
    {CPropPageDifficulty::FIELD_COST_FACTOR, {20, 12, 10, 9, 8, 6}},
};
constexpr SGatedField kAddedIn207[] = {
    {CPropPageDifficulty::FIELD_OPTIMAL_CITIES, {100, 94, 88, 81, 75, 69}},
};
constexpr SGatedField kAddedIn306[] = {
    {CPropPageDifficulty::FIELD_AI_AI_TRADE, {110, 120, 130, 140, 150, 160}},
};

}  // namespace

void CPropPageDifficulty::LoadDefaultDifficultyLevels()
{
    m_records.RemoveAll();
    AppendDefaultRecords(IDS_DEFAULT_DIFFICULTY_LEVELS);
}

void CPropPageDifficulty::ResetMirrors()
{
    // A default-constructed record supplies the neutral values, so they are defined by
    // DifficultyLevel and not repeated here.
    DifficultyLevel neutral;
    for (int f = 0; f < NUM_FIELDS; ++f)
        m_anValues[f] = *FieldOf(neutral, f);
}

void CPropPageDifficulty::ApplyVersionFixUps(const ScenarioVersionInfo& version)
{
    const auto apply = [this](std::span<const SGatedField> fields) {
        // Positions the section does not have are passed over; no record is added.
        const int nLevels = std::min(m_records.GetSize(), kGatedLevels);
        // Row and column select one number: for position 3, kAddedIn206 sets the transition time
        // to 4 and the cost factor to 9. A section of four levels uses columns 0 to 3, and records
        // from position 6 on keep what they loaded.
        for (const SGatedField& field : fields)
            for (int i = 0; i < nLevels; ++i)
                *FieldOf(m_records.ElementAt(i), field.nField) = field.anValues[i];
    };
    // The three tests are independent, not an else chain, because a file older than 2.06 also
    // lacks the later additions and needs all three tables. No field appears in two tables, so the
    // order of the calls does not affect the result.
    if (RulesVersionBefore(version, 2, 6))
    {
        TRACE("[CPropPageDifficulty::Load()]: Setting up data added in v.2.06\n");
        apply(kAddedIn206);
    }
    if (RulesVersionBefore(version, 2, 7))
    {
        TRACE("[CPropPageDifficulty::Load()]: Setting up data added in v.2.07\n");
        apply(kAddedIn207);
    }
    if (RulesVersionBefore(version, 3, 6))
    {
        TRACE("[CPropPageDifficulty::Load()]: Setting up data added in v3.06\n");
        apply(kAddedIn306);
    }
}

BOOL CPropPageDifficulty::StoreRecord(int i)
{
    if (i < 0 || i >= m_records.GetSize())
        return FALSE;
    DifficultyLevel& level = m_records.ElementAt(i);
    // The bounds are applied on the way into the record, using the row of kBounds with the same
    // field number, such as 1 to 100 for the cost factor and 100 to 1000 for the trade rate.
    for (int f = 0; f < NUM_FIELDS; ++f)
        *FieldOf(level, f) = range(m_anValues[f], kBounds[f].nLow, kBounds[f].nHigh);
    return TRUE;
}

BOOL CPropPageDifficulty::ShowRecord(int i)
{
    if (i < 0 || i >= m_records.GetSize())
        return FALSE;
    m_nCurrentIndex = i;
    DifficultyLevel& level = m_records.ElementAt(i);
    for (int f = 0; f < NUM_FIELDS; ++f)
        m_anValues[f] = *FieldOf(level, f);
    return TRUE;
}

CString CPropPageDifficulty::CorruptionLabel(int nCorruption)
{
    const int nWord = nCorruption == 100 ? IDS_CORRUPTION_DEFAULT
                      : nCorruption < 100 ? IDS_CORRUPTION_LOW
                                          : IDS_CORRUPTION_HIGH;
    CString strLabel;
    // The doubled percent sign prints a single one, so a value of 150 ends the label with
    // "(150%)".
    strLabel.Format("%s  (%d%%)", MFC_GetString(nWord), nCorruption);
    return strLabel;
}
