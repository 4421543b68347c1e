#pragma once
// CMessageData: the parameter block of a sibling message. It lives on the sender's stack for the
// length of the call; answers come back through the data word when it points somewhere.
#include <cstdint>

#include "framework/core/win_types.h"
#include "gamedata/mapconstants.h"

// The code of a block that concerns no record type.
constexpr uint32_t FOURCC_NULL = makeFourCC("NULL");

class CMessageData
{
public:
    CMessageData() = default;

    // Note the order: the data word comes before the index.
    void SetData(DWORD dwFourCC, LPARAM dwData, int nIndex = -1)
    {
        m_dwFourCC = dwFourCC;
        m_dwData = dwData;
        m_nIndex = nIndex;
    }
    // The same with an answer buffer, a control or a record as the data word.
    template <class T>
    void SetData(DWORD dwFourCC, T* pData, int nIndex = -1)
    {
        SetData(dwFourCC, reinterpret_cast<LPARAM>(pData), nIndex);
    }

    DWORD GetFourCC() const { return m_dwFourCC; }
    int GetIndex() const { return m_nIndex; }
    LPARAM GetDataParm() const { return m_dwData; }
    // The data word as the pointer the message carries (NULL when the sender put none).
    template <class T>
    T* GetDataPtr() const
    {
        return reinterpret_cast<T*>(m_dwData);
    }

private:
    DWORD m_dwFourCC = FOURCC_NULL;
    int32_t m_nIndex = -1;
    // Pointer-sized: most messages carry an address in it.
    LPARAM m_dwData = 0;
};
