#pragma once
// CArray: the growable array behind every list of records, players, continents and indices.
//
// Elements live in one block; slots past the size are raw memory. The block grows by the stored
// grow step or, when that is 0, by a step of size/8 clamped to 4..1024; the first block is
// exactly the size asked for. Elements are relocated by move-construction and destruction,
// never by copying their bytes: records own lists and strings whose storage may point into the
// object itself. Trivially copyable elements (ints, pointers, plain records) move as one block.
//
// A new element is zero-filled and then value-initialised (CArrayElementTraits<TYPE>::Construct).
// Value-initialisation zeroes every member of a type whose default constructor is not
// user-provided; a type with a user-provided constructor must set each of its members there,
// because the optimiser may drop a zero fill that precedes a constructor.
//
// A failed index or argument check is reported (ASSERT) and then leaves the array unchanged;
// an element access out of range answers the array's scratch element (a default element,
// fresh on every such access) instead of memory outside the block.
#include <climits>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include "framework/core/archive.h"
#include "framework/core/diagnostics.h"
#include "framework/core/exceptions.h"
#include "framework/core/file.h"
#include "framework/core/object.h"

// How an array makes a new element. Record types may specialise it to add their own set-up
// after the zero fill and value-initialisation.
template <class TYPE>
struct CArrayElementTraits {
    static void Construct(TYPE* p)
    {
        std::memset(static_cast<void*>(p), 0, sizeof(TYPE));
        ::new (static_cast<void*>(p)) TYPE();
    }
};

namespace afx_array {
// The automatic grow step for an array of nSize elements.
constexpr int AutoGrowStep(int nSize)
{
    const int step = nSize / 8;
    return step < 4 ? 4 : (step > 1024 ? 1024 : step);
}
// The capacity after growing a full block of nMax to hold nNewSize elements.
constexpr int GrownMax(int nMax, int nNewSize, int nGrowBy, int nSize)
{
    const long long step = nGrowBy != 0 ? nGrowBy : AutoGrowStep(nSize);
    long long grown = static_cast<long long>(nMax) + step;
    if (grown > INT_MAX)
        grown = INT_MAX;
    return nNewSize > grown ? nNewSize : static_cast<int>(grown);
}
}  // namespace afx_array

template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray : public CObject {
public:
    CArray() = default;
    CArray(const CArray& src) : CObject(), m_nGrowBy(src.m_nGrowBy) { Copy(src); }
    CArray(CArray&& src) noexcept
        : CObject(), m_pData(std::exchange(src.m_pData, nullptr)),
          m_nSize(std::exchange(src.m_nSize, 0)), m_nMaxSize(std::exchange(src.m_nMaxSize, 0)),
          m_nGrowBy(src.m_nGrowBy)
    {
    }
    CArray& operator=(const CArray& src)
    {
        if (this != &src)
            Copy(src);
        return *this;
    }
    CArray& operator=(CArray&& src) noexcept
    {
        if (this != &src) {
            FreeAll();
            m_pData = std::exchange(src.m_pData, nullptr);
            m_nSize = std::exchange(src.m_nSize, 0);
            m_nMaxSize = std::exchange(src.m_nMaxSize, 0);
            m_nGrowBy = src.m_nGrowBy;
        }
        return *this;
    }
    ~CArray() override
    {
        FreeAll();
        FreeScratch();
    }

    int GetSize() const { return m_nSize; }
    int GetCount() const { return m_nSize; }
    int GetUpperBound() const { return m_nSize - 1; }
    BOOL IsEmpty() const { return m_nSize == 0; }
    int GetMaxSize() const { return m_nMaxSize; }
    int GetGrowBy() const { return m_nGrowBy; }

    // nGrowBy -1 keeps the stored step.
    void SetSize(int nNewSize, int nGrowBy = -1);
    void RemoveAll() { SetSize(0, -1); }

    const TYPE& GetAt(int nIndex) const;
    TYPE& ElementAt(int nIndex);
    const TYPE& operator[](int nIndex) const { return GetAt(nIndex); }
    TYPE& operator[](int nIndex) { return ElementAt(nIndex); }
    void SetAt(int nIndex, ARG_TYPE newElement);
    const TYPE* GetData() const { return m_pData; }
    TYPE* GetData() { return m_pData; }

    void SetAtGrow(int nIndex, ARG_TYPE newElement);
    int Add(ARG_TYPE newElement)
    {
        const int nIndex = m_nSize;
        SetAtGrow(nIndex, newElement);
        return nIndex;
    }
    void InsertAt(int nIndex, ARG_TYPE newElement, int nCount = 1);
    void RemoveAt(int nIndex, int nCount = 1);
    void Copy(const CArray& src);

    void Serialize(CArchive& ar) override;
    void AssertValid() const override;
    void Dump(CDumpContext& dc) const override;

private:
    static TYPE* Allocate(int n) { return std::allocator<TYPE>().allocate(static_cast<size_t>(n)); }
    static void Deallocate(TYPE* p, int n)
    {
        if (p != nullptr)
            std::allocator<TYPE>().deallocate(p, static_cast<size_t>(n));
    }
    static void ConstructRange(TYPE* p, int n)
    {
        for (int i = 0; i < n; i++)
            CArrayElementTraits<TYPE>::Construct(p + i);
    }
    static void DestroyRange(TYPE* p, int n) { std::destroy_n(p, n); }
    // Moves n live elements from src into the raw slots at dst; the sources end destroyed.
    static void Relocate(TYPE* dst, TYPE* src, int n)
    {
        if constexpr (std::is_trivially_copyable_v<TYPE>) {
            // Plain values: one block move (the ranges may overlap, dst below src).
            if (n > 0)
                std::memmove(static_cast<void*>(dst), static_cast<const void*>(src), sizeof(TYPE) * static_cast<size_t>(n));
            return;
        }
        for (int i = 0; i < n; i++) {
            ::new (static_cast<void*>(dst + i)) TYPE(std::move(src[i]));
            std::destroy_at(src + i);
        }
    }
    bool InBlock(const TYPE* p) const
    {
        return m_pData != nullptr && !std::less<const TYPE*>()(p, m_pData) &&
               std::less<const TYPE*>()(p, m_pData + m_nSize);
    }
    void FreeAll()
    {
        DestroyRange(m_pData, m_nSize);
        Deallocate(m_pData, m_nMaxSize);
        m_pData = nullptr;
        m_nSize = m_nMaxSize = 0;
    }
    void FreeScratch()
    {
        if (m_pScratch != nullptr) {
            std::destroy_at(m_pScratch);
            Deallocate(m_pScratch, 1);
            m_pScratch = nullptr;
        }
    }
    TYPE& Scratch() const
    {
        if (m_pScratch == nullptr)
            m_pScratch = Allocate(1);
        else
            std::destroy_at(m_pScratch);
        CArrayElementTraits<TYPE>::Construct(m_pScratch);
        return *m_pScratch;
    }

    TYPE* m_pData = nullptr;
    int m_nSize = 0;
    int m_nMaxSize = 0;
    int m_nGrowBy = 0;
    mutable TYPE* m_pScratch = nullptr;
};

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::SetSize(int nNewSize, int nGrowBy)
{
    ASSERT(nNewSize >= 0);
    if (nNewSize < 0)
        return;
    if (static_cast<size_t>(nNewSize) > std::allocator_traits<std::allocator<TYPE>>::max_size(
                                            std::allocator<TYPE>())) {
        ASSERT(FALSE);
        return;
    }
    if (nGrowBy != -1)
        m_nGrowBy = nGrowBy;

    if (nNewSize == 0) {
        FreeAll();
    } else if (m_pData == nullptr) {
        m_pData = Allocate(nNewSize);
        m_nMaxSize = nNewSize;
        ConstructRange(m_pData, nNewSize);
        m_nSize = nNewSize;
    } else if (nNewSize <= m_nMaxSize) {
        if (nNewSize > m_nSize)
            ConstructRange(m_pData + m_nSize, nNewSize - m_nSize);
        else if (nNewSize < m_nSize)
            DestroyRange(m_pData + nNewSize, m_nSize - nNewSize);
        m_nSize = nNewSize;
    } else {
        const int nNewMax = afx_array::GrownMax(m_nMaxSize, nNewSize, m_nGrowBy, m_nSize);
        TYPE* pNewData = Allocate(nNewMax);
        Relocate(pNewData, m_pData, m_nSize);
        ConstructRange(pNewData + m_nSize, nNewSize - m_nSize);
        Deallocate(m_pData, m_nMaxSize);
        m_pData = pNewData;
        m_nSize = nNewSize;
        m_nMaxSize = nNewMax;
    }
}

template <class TYPE, class ARG_TYPE>
const TYPE& CArray<TYPE, ARG_TYPE>::GetAt(int nIndex) const
{
    ASSERT(nIndex >= 0 && nIndex < m_nSize);
    if (nIndex < 0 || nIndex >= m_nSize)
        return Scratch();
    return m_pData[nIndex];
}

template <class TYPE, class ARG_TYPE>
TYPE& CArray<TYPE, ARG_TYPE>::ElementAt(int nIndex)
{
    ASSERT(nIndex >= 0 && nIndex < m_nSize);
    if (nIndex < 0 || nIndex >= m_nSize)
        return Scratch();
    return m_pData[nIndex];
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::SetAt(int nIndex, ARG_TYPE newElement)
{
    ASSERT(nIndex >= 0 && nIndex < m_nSize);
    if (nIndex < 0 || nIndex >= m_nSize)
        return;
    m_pData[nIndex] = newElement;
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::SetAtGrow(int nIndex, ARG_TYPE newElement)
{
    ASSERT(nIndex >= 0);
    if (nIndex < 0)
        return;
    if (nIndex >= m_nSize) {
        if (nIndex == INT_MAX) {
            ASSERT(FALSE);
            return;
        }
        if constexpr (std::is_reference_v<ARG_TYPE>) {
            // The argument may be one of our own elements, which growing would move away.
            if (InBlock(std::addressof(newElement))) {
                TYPE copy(newElement);
                SetSize(nIndex + 1, -1);
                if (nIndex < m_nSize)
                    m_pData[nIndex] = copy;
                return;
            }
        }
        SetSize(nIndex + 1, -1);
        if (nIndex >= m_nSize)
            return;
    }
    m_pData[nIndex] = newElement;
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::InsertAt(int nIndex, ARG_TYPE newElement, int nCount)
{
    ASSERT(nIndex >= 0 && nCount > 0);
    if (nIndex < 0 || nCount <= 0)
        return;
    if (static_cast<long long>(nIndex) + nCount > INT_MAX ||
        static_cast<long long>(m_nSize) + nCount > INT_MAX) {
        ASSERT(FALSE);
        return;
    }
    const TYPE value(newElement);  // the argument may be one of our elements
    if (nIndex >= m_nSize) {
        SetSize(nIndex + nCount, -1);
    } else {
        const int nOldSize = m_nSize;
        SetSize(m_nSize + nCount, -1);
        if (m_nSize != nOldSize + nCount)
            return;
        // Shift the tail up by nCount, from the end down, by assignment over live elements.
        for (int i = nOldSize - 1; i >= nIndex; i--)
            m_pData[i + nCount] = std::move(m_pData[i]);
    }
    for (int i = nIndex; i < nIndex + nCount && i < m_nSize; i++)
        m_pData[i] = value;
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::RemoveAt(int nIndex, int nCount)
{
    ASSERT(nIndex >= 0);
    ASSERT(nCount >= 0);
    ASSERT(static_cast<long long>(nIndex) + nCount <= m_nSize);
    if (nIndex < 0 || nCount < 0 || static_cast<long long>(nIndex) + nCount > m_nSize)
        return;
    if (nCount == 0)
        return;
    DestroyRange(m_pData + nIndex, nCount);
    Relocate(m_pData + nIndex, m_pData + nIndex + nCount, m_nSize - (nIndex + nCount));
    m_nSize -= nCount;
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::Copy(const CArray& src)
{
    ASSERT(this != &src);
    if (this == &src)
        return;
    SetSize(src.m_nSize, -1);
    for (int i = 0; i < m_nSize && i < src.m_nSize; i++)
        m_pData[i] = src.m_pData[i];
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::Serialize(CArchive& ar)
{
    // The elements go through the archive as their raw bytes, which is sound only for types
    // that own nothing; no list of the system is serialized.
    if constexpr (std::is_trivially_copyable_v<TYPE>) {
        if (ar.IsStoring()) {
            ar.WriteCount(static_cast<DWORD>(m_nSize));
            if (m_nSize > 0)
                ar.Write(m_pData, static_cast<UINT>(sizeof(TYPE) * static_cast<size_t>(m_nSize)));
        } else {
            const DWORD nCount = ar.ReadCount();
            if (nCount > static_cast<DWORD>(INT_MAX)) {
                AfxThrowArchiveException(CArchiveException::badIndex, NULL);
            }
            // The count comes from the file: no more is allocated than the file still holds.
            const unsigned long long nBytes = static_cast<unsigned long long>(nCount) * sizeof(TYPE);
            if (nBytes > UINT_MAX)
                AfxThrowArchiveException(CArchiveException::badIndex, NULL);
            CFile* pFile = ar.GetFile();
            const ULONGLONG nLength = pFile != nullptr ? pFile->GetLength() : 0;
            const ULONGLONG nPosition = pFile != nullptr ? pFile->GetPosition() : 0;
            const ULONGLONG nInFile = nLength > nPosition ? nLength - nPosition : 0;
            if (nBytes > static_cast<ULONGLONG>(ar.GetBufferedCount()) + nInFile)
                AfxThrowArchiveException(CArchiveException::endOfFile, NULL);
            SetSize(static_cast<int>(nCount), -1);
            if (m_nSize > 0 && ar.Read(m_pData, static_cast<UINT>(nBytes)) != nBytes)
                AfxThrowArchiveException(CArchiveException::endOfFile, NULL);
        }
    } else {
        (void)ar;
        ASSERT(FALSE);
        AfxThrowNotSupportedException();
    }
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::AssertValid() const
{
    CObject::AssertValid();
    if (m_pData == nullptr) {
        ASSERT(m_nSize == 0);
        ASSERT(m_nMaxSize == 0);
    } else {
        ASSERT(m_nSize >= 0);
        ASSERT(m_nMaxSize >= 0);
        ASSERT(m_nSize <= m_nMaxSize);
    }
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::Dump(CDumpContext& dc) const
{
    CObject::Dump(dc);
    dc << "with " << m_nSize << " elements";
    if (dc.GetDepth() > 0)
        dc << "\n";
    dc << "\n";
}
