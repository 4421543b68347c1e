// The 32 team colours: one palette sheet per colour, and a swatch of each for the pop-ups.
#include <cstdio>

#include "editor/players/player_data.h"
#include "framework/core/diagnostics.h"
#include "framework/ui/combo_box.h"
#include "framework/ui/gdi.h"

BOOL CPlayerData::LoadTeamColorPalettes()
{
    m_TeamColorSwatches.DeleteImageList();
    m_TeamColorSwatches.Create(kSwatchWidth, kSwatchHeight, 0, kNumTeamColors, 0);

    BOOL bLoaded = TRUE;
    for (int i = 0; i < kNumTeamColors; ++i)
    {
        CSprite& palette = m_TeamColorPalettes[i];
        if (!bLoaded)
        {
            // The palettes after a missing one are not tried: one alert says what is missing.
            palette.Reset(true);
            continue;
        }
        char szPath[64];
        std::snprintf(szPath, sizeof szPath, "Art\\Units\\Palettes\\ntp%02d.pcx", i);
        bLoaded = palette.Load(CString(szPath));
        if (!bLoaded)
            continue;
        CBitmap swatch;
        palette.CreateSingleColorBitmap(kSwatchWidth, kSwatchHeight, kSwatchEntry, &swatch, true);
        // The list keeps its own hold on the swatch.
        m_TeamColorSwatches.Add(&swatch, nullptr);
    }
    return bLoaded;
}

CSprite* CPlayerData::GetTeamColorPalette(int i)
{
    if (!AFX_CHECK(i >= 0 && i < kNumTeamColors))
        return nullptr;
    if (!AFX_CHECK(m_TeamColorPalettes[i].IsValid()))
        return nullptr;
    return &m_TeamColorPalettes[i];
}

void CPlayerData::FillWithTeamColorPalettes(CComboBoxEx* pCombo, BOOL bText)
{
    if (!AFX_CHECK(pCombo != nullptr))
        return;
    pCombo->SetImageList(&m_TeamColorSwatches);
    for (int i = 0; i < kNumTeamColors; ++i)
    {
        // A colour whose palette did not load has no swatch in the list: its entry shows none.
        char szText[16];
        std::snprintf(szText, sizeof szText, "%d", i);
        COMBOBOXEXITEM item;
        item.mask = CBEIF_IMAGE | CBEIF_SELECTEDIMAGE | (bText ? CBEIF_TEXT : 0u);
        item.iItem = i;
        item.iImage = i;
        item.iSelectedImage = i;
        item.pszText = bText ? szText : nullptr;
        item.cchTextMax = bText ? int(sizeof szText) : 0;
        pCombo->InsertItem(&item);
    }
}
