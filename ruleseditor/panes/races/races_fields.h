#pragma once
// The races pane's text fields (each one's outlet, control id, label, section, member and the
// length the record keeps), written here once; a race's texts are cut to that length on store.
// The leader animations are per era, and the pop-ups, radio groups, the slider, the boxes and the
// name lists keep their own exchange.
#include "ruleseditor/pages/rules_pane_fields.h"
#include "ruleseditor/panes/races/races_page.h"

namespace RacesPane {
using P = CPropPageRaces;

inline constexpr const char* kNamesBox = "orv_names";
inline constexpr const char* kLeaderBox = "orv_leader";

enum ERaceText
{
    NOUN,
    ADJECTIVE,
    ORVALEX,
    LEADER_TITLE,
    LEADER_NAME,
};
inline constexpr SRulesStringField<P> kTexts[] = {
    {"orv_Noun", 1565, "Noun:", kNamesBox, &RulesMirror<&P::m_strNoun>, 39},
    {"orv_Adjective", 1566, "Adjective:", kNamesBox, &RulesMirror<&P::m_strAdjective>, 39},
    {"orv_Orvalex", 1628, "Orvalex key:", kNamesBox, &RulesMirror<&P::m_strLexKey>, 31},
    {"orv_LeaderTitle", 1578, "Title:", kLeaderBox, &RulesMirror<&P::m_strLeaderTitle>, 23},
    {"orv_LeaderName", 1580, "Name:", kLeaderBox, &RulesMirror<&P::m_strLeaderName>, 31},
};
}  // namespace RacesPane
