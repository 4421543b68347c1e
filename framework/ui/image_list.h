#pragma once
// Image lists: an ordered list of images (each retained by the list until it is destroyed) that
// combo boxes with icons read by index.
#include "framework/core/object.h"
#include "framework/core/win_types.h"

class CBitmap;
class CDumpContext;
class NSMutableArray;
typedef NSMutableArray _IMAGELIST;

// A new empty list; the sizes and flags are not used.
_IMAGELIST* ImageList_Create(int cx, int cy, UINT flags, int cInitial, int cGrow);
// Appends the image (retained by the list; the mask is not used). Returns 0, not the new index.
int ImageList_Add(_IMAGELIST* himl, void* hbmImage, void* hbmMask);
BOOL ImageList_Destroy(_IMAGELIST* himl);
// The image added i-th, or NULL past the end.
void* ImageList_GetImage(_IMAGELIST* himl, int i);
int ImageList_GetImageCount(_IMAGELIST* himl);

class CImageList : public CObject
{
    DECLARE_DYNCREATE(CImageList)
public:
    CImageList() = default;
    ~CImageList() override;
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;

    BOOL Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow);
    BOOL Attach(_IMAGELIST* hImageList);
    _IMAGELIST* Detach();
    _IMAGELIST* GetSafeHandle() const { return m_hImageList; }
    // Checks that a list exists; returns 0.
    int Add(CBitmap* pbmImage, CBitmap* pbmMask);
    BOOL DeleteImageList();

    void Dump(CDumpContext& dc) const override;

    _IMAGELIST* m_hImageList = nullptr;
};
