#pragma once
// CStringArray: a growable array of CString with the CArray block layout and growth rule.
// Dynamically creatable, the one class with a schema (0). Index checks are framework checks;
// after a failed one the array stays as it was and a read answers an empty string.
#include "framework/core/afx_string.h"
#include "framework/core/carray.h"
#include "framework/core/object.h"

class CStringArray : public CObject {
    DECLARE_SERIAL(CStringArray)
public:
    CStringArray() = default;
    CStringArray(const CStringArray& src) : CObject(), m_array(src.m_array) {}
    CStringArray& operator=(const CStringArray& src)
    {
        if (this != &src)
            m_array.Copy(src.m_array);
        return *this;
    }
    ~CStringArray() override = default;

    int GetSize() const { return m_array.GetSize(); }
    int GetCount() const { return m_array.GetSize(); }
    int GetUpperBound() const { return m_array.GetUpperBound(); }
    BOOL IsEmpty() const { return m_array.IsEmpty(); }
    int GetMaxSize() const { return m_array.GetMaxSize(); }

    // nGrowBy -1 keeps the stored step.
    void SetSize(int nNewSize, int nGrowBy = -1) { m_array.SetSize(nNewSize, nGrowBy); }
    void RemoveAll() { m_array.SetSize(0, -1); }

    // A copy that shares the element's buffer.
    CString GetAt(int nIndex) const { return m_array.GetAt(nIndex); }
    void SetAt(int nIndex, LPCTSTR newElement);
    CString& ElementAt(int nIndex) { return m_array.ElementAt(nIndex); }
    const CString& operator[](int nIndex) const { return m_array.GetAt(nIndex); }
    CString& operator[](int nIndex) { return m_array.ElementAt(nIndex); }
    const CString* GetData() const { return m_array.GetData(); }

    void SetAtGrow(int nIndex, LPCTSTR newElement);
    int Add(LPCTSTR newElement);
    int Add(const CString& newElement);
    void InsertAt(int nIndex, LPCTSTR newElement, int nCount = 1);
    void RemoveAt(int nIndex, int nCount = 1) { m_array.RemoveAt(nIndex, nCount); }
    void Copy(const CStringArray& src);
    int Append(const CStringArray& src);

    void Serialize(CArchive& ar) override;
    void AssertValid() const override;
    void Dump(CDumpContext& dc) const override;

private:
    CArray<CString, const CString&> m_array;
};
