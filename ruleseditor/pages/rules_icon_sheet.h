#pragma once
// An icon sheet a rules page owns: loaded the first time it is asked for (the page's first reset)
// and never again, also when the file could not be read (the sprite reported that once). An icon
// number from a file outside the sheet's cells shows nothing and indexes nothing.
#include "editor/mapview/sprite.h"

class CRulesIconSheet
{
public:
    void LoadOnce(const char* pszPath, int nCellSize, int nPerRow)
    {
        if (m_bLoaded)
            return;
        m_bLoaded = true;
        m_sprite.Load(CString(pszPath), CSize(nCellSize, nCellSize), nPerRow);
    }

    const CSprite& Sprite() const { return m_sprite; }
    CSprite& Sprite() { return m_sprite; }

    bool Contains(int nIcon) const { return m_sprite.IsValid() && nIcon >= 0 && nIcon < m_sprite.GetNumSprites(); }

    // Icon nIcon cut out into sprIcon; FALSE (sprIcon empty) when it is no cell of the sheet.
    BOOL Extract(int nIcon, CSprite& sprIcon) const
    {
        sprIcon.Reset(false);
        return Contains(nIcon) && sprIcon.Extract(m_sprite, nIcon);
    }

private:
    CSprite m_sprite;
    bool m_bLoaded = false;
};
