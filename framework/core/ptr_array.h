#pragma once
// CPtrArray: a growable array of untyped pointers (CArray layout and growth, new slots NULL).
// It never owns what its pointers point at.
#include "framework/core/carray.h"
#include "framework/core/object.h"

class CPtrArray : public CObject {
    DECLARE_DYNAMIC(CPtrArray)
public:
    CPtrArray() = default;
    ~CPtrArray() override = default;

    int GetSize() const { return m_array.GetSize(); }
    int GetCount() const { return m_array.GetSize(); }
    int GetUpperBound() const { return m_array.GetUpperBound(); }
    BOOL IsEmpty() const { return m_array.IsEmpty(); }
    int GetMaxSize() const { return m_array.GetMaxSize(); }

    void SetSize(int nNewSize, int nGrowBy = -1) { m_array.SetSize(nNewSize, nGrowBy); }
    void RemoveAll() { m_array.SetSize(0, -1); }

    // NULL (after a failed check) for an index out of range.
    void* GetAt(int nIndex) const;
    void SetAt(int nIndex, void* newElement) { m_array.SetAt(nIndex, newElement); }
    void*& ElementAt(int nIndex) { return m_array.ElementAt(nIndex); }
    void* operator[](int nIndex) const { return GetAt(nIndex); }
    void*& operator[](int nIndex) { return m_array.ElementAt(nIndex); }

    void SetAtGrow(int nIndex, void* newElement) { m_array.SetAtGrow(nIndex, newElement); }
    int Add(void* newElement) { return m_array.Add(newElement); }
    void InsertAt(int nIndex, void* newElement, int nCount = 1) { m_array.InsertAt(nIndex, newElement, nCount); }
    void RemoveAt(int nIndex, int nCount = 1) { m_array.RemoveAt(nIndex, nCount); }

private:
    CArray<void*, void*> m_array;
};
