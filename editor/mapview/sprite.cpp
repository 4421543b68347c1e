#include "editor/mapview/sprite.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#include "editor/mapview/sprite_pcx.h"
#include "framework/core/diagnostics.h"
#include "framework/core/file.h"
#include "framework/ui/dc.h"
#include "framework/ui/pcx.h"
#include "framework/ui/pcx_indices.h"
#include "platform/cocoa/nsbitmapimagerep.h"
#include "platform/cocoa/nsgraphicscontext.h"
#include "platform/cocoa/nsimage.h"
#include "platform/cocoa/nsview.h"

namespace
{
constexpr UINT IDS_UNSUPPORTED_IMAGE = 2051;
constexpr UINT IDS_COULD_NOT_OPEN_ART = 2052;

// No picture we can decode comes from a larger file: the biggest image the platform holds,
// at one byte a pixel, each byte run-length coded as two, plus the header and the palette.
constexpr ULONGLONG kMaxFileBytes = ULONGLONG(NSBitmapImageRep::kMaxBytes / 4) * 2 + 128 + 769;

void ReportArtError(UINT nID, const CString& strPath, UINT nType)
{
    CString strText;
    AfxFormatString1(strText, nID, strPath);
    AfxMessageBox(strText, nType);
}
}  // namespace

struct CSprite::IndexedPixels
{
    std::unique_ptr<PCXIndexedImage> indices;
    NSImage* image = nullptr;  // one reference, made on the first request
    IndexedPixels() = default;
    IndexedPixels(const IndexedPixels&) = delete;
    IndexedPixels& operator=(const IndexedPixels&) = delete;
    ~IndexedPixels() { NSRelease(image); }
};

CSprite::CSprite()
    : m_bValid(0), m_bmih{}, m_bmiColors{}, m_sizeSprite(0, 0), m_hImage(nullptr), m_nSpritesPerRow(1)
{
    Reset(true);
}

CSprite::CSprite(const CSprite& src) : CSprite()
{
    *this = src;
}

CSprite::~CSprite() = default;

void CSprite::Reset(bool bPalette)
{
    m_bValid = 0;
    m_bitmap.DeleteObject();
    if (bPalette)
        m_palette.reset();
    m_hImage = nullptr;
    m_pIndexed.reset();
    m_sizeSprite = CSize(0, 0);
    m_nSpritesPerRow = 1;
}

void CSprite::ReleaseImage()
{
    m_bitmap.DeleteObject();
    m_hImage = nullptr;
    m_pIndexed.reset();
}

BOOL CSprite::Load(const CString& strPath)
{
    if (!AFX_CHECK(!strPath.IsEmpty()))
        return FALSE;
    std::unique_ptr<unsigned char[]> pBuffer;
    ULONGLONG nLength = 0;
    const bool bRead = ReadFile(strPath, pBuffer, nLength);
    return LoadFileBytes(strPath, bRead, pBuffer.get(), nLength);
}

bool CSprite::ReadFile(const CString& strPath, std::unique_ptr<unsigned char[]>& pBuffer, ULONGLONG& nLength)
{
    CFile file;
    pBuffer.reset();
    nLength = 0;
    bool bRead = false;
    if (file.Open(strPath, CFile::modeRead | CFile::shareDenyWrite))
    {
        nLength = file.GetLength();
        // A folder, a device or a damaged file system can answer a length no picture has.
        if (nLength <= kMaxFileBytes)
        {
            pBuffer.reset(new (std::nothrow) unsigned char[nLength == 0 ? 1 : size_t(nLength)]);
            if (pBuffer)
                bRead = nLength == 0 || file.Read(pBuffer.get(), UINT(nLength)) == nLength;
        }
        file.Close();
    }
    return bRead;
}

BOOL CSprite::LoadFileBytes(const CString& strPath, bool bRead, unsigned char* pData, ULONGLONG nLength)
{
    if (!bRead)
    {
        Reset(true);
        ReportArtError(IDS_COULD_NOT_OPEN_ART, strPath, MB_ICONSTOP | MB_OK);
    }
    else if (nLength == 0 || !pData)
    {
        // An empty file is no picture in any format: it goes the way of every refused file.
        Reset(true);
        ReportArtError(IDS_UNSUPPORTED_IMAGE, strPath, MB_OK);
    }
    else
    {
        Load(pData, strPath, static_cast<unsigned long>(nLength));
    }
    return IsValid();
}

BOOL CSprite::Load(const CString& strPath, CSize sizeCell, int nPerRow)
{
    const bool bArgs = AFX_CHECK(!strPath.IsEmpty()) && AFX_CHECK(sizeCell.cx > 0) &&
                       AFX_CHECK(sizeCell.cy > 0) && AFX_CHECK(nPerRow >= 1);
    if (!bArgs)
        return FALSE;
    if (!Load(strPath))
        return FALSE;
    SetSpriteDimensions(sizeCell, nPerRow);
    return TRUE;
}

BOOL CSprite::Load(void* pData, CString strPath, unsigned long nLength)
{
    const bool bArgs = AFX_CHECK(pData != nullptr) && AFX_CHECK(!strPath.IsEmpty()) && AFX_CHECK(nLength != 0);
    Reset(true);
    if (!bArgs)
        return FALSE;

    {
        CSpritePCX pcx;
        if (pcx.Load(pData, strPath, nLength))
            *this = pcx;
    }

    if (!IsValid())
        ReportArtError(IDS_UNSUPPORTED_IMAGE, strPath, MB_OK);
    return IsValid();
}

void CSprite::SetValid()
{
    m_bValid = 1;
    m_sizeSprite = CSize(GetWidth(), GetHeight());
    m_nSpritesPerRow = 1;
}

int CSprite::GetWidth() const
{
    return m_bmih.biWidth;
}

int CSprite::GetHeight() const
{
    const int64_t nHeight = m_bmih.biHeight;
    return int(nHeight < 0 ? -nHeight : nHeight);
}

void* CSprite::GetHandle() const
{
    if (!m_hImage && m_pIndexed)
    {
        if (!m_pIndexed->image)
            m_pIndexed->image = CreateImageFromPCXIndices(*m_pIndexed->indices);
        if (m_pIndexed->image)
            AdoptImage(NSRetain(m_pIndexed->image));
    }
    return m_hImage ? static_cast<NSObject*>(m_hImage) : nullptr;
}

const PCXIndexedImage* CSprite::GetIndexedImage() const
{
    return m_pIndexed ? m_pIndexed->indices.get() : nullptr;
}

const void* CSprite::GetPixelSource() const
{
    if (m_pIndexed)
        return m_pIndexed.get();
    return m_hImage;
}

void CSprite::SetSpriteDimensions(CSize sizeCell, int nPerRow)
{
    ASSERT(m_bValid);
    const bool bArgs = AFX_CHECK(sizeCell.cx > 0) && AFX_CHECK(sizeCell.cy > 0) && AFX_CHECK(nPerRow >= 1);
    if (!bArgs)
        return;
    m_sizeSprite = sizeCell;
    m_nSpritesPerRow = nPerRow;
}

int CSprite::GetNumSprites() const
{
    // A sheet whose file did not load holds no cells; its load said so once.
    if (!m_bValid)
        return 0;
    if (!AFX_CHECK(m_sizeSprite.cx > 0 && m_sizeSprite.cy > 0))
        return 0;
    const int64_t nCount = int64_t(m_nSpritesPerRow) * (GetHeight() / m_sizeSprite.cy);
    return nCount > INT32_MAX ? INT32_MAX : int(nCount);
}

bool CSprite::CellOrigin(int nCell, int& x, int& y) const
{
    if (nCell < 0 || m_nSpritesPerRow < 1 || m_sizeSprite.cx < 1 || m_sizeSprite.cy < 1)
        return false;
    const int64_t nLeft = int64_t(m_sizeSprite.cx) * (nCell % m_nSpritesPerRow);
    const int64_t nTop = int64_t(m_sizeSprite.cy) * (nCell / m_nSpritesPerRow);
    if (nLeft + m_sizeSprite.cx > GetWidth() || nTop + m_sizeSprite.cy > GetHeight())
        return false;
    x = int(nLeft);
    y = int(nTop);
    return true;
}

BOOL CSprite::Draw(CDC* pDC, int x, int y, int nCell)
{
    // A sheet whose file did not load draws nothing, and says nothing: its load showed the one
    // alert, and a map draws its cells many times a second.
    if (!m_bValid)
        return FALSE;
    const bool bReady = AFX_CHECK(pDC != nullptr) && AFX_CHECK(m_nSpritesPerRow >= 1) &&
                        AFX_CHECK(m_sizeSprite.cx > 0 && m_sizeSprite.cy > 0);
    if (!bReady)
        return FALSE;
    int srcX = 0, srcY = 0;
    // A cell past the sheet's end names art this file does not have (another edition's art, a
    // cut-down sheet): nothing is drawn for it.
    if (!CellOrigin(nCell, srcX, srcY))
    {
        TRACE("CSprite: cell %d is not on the sheet; nothing drawn\n", nCell);
        return FALSE;
    }
    return Draw(pDC, x, y, srcX, srcY, m_sizeSprite.cx, m_sizeSprite.cy);
}

BOOL CSprite::Draw(CDC* pDC, int x, int y, int srcX, int srcY, int w, int h)
{
    if (!m_bValid)
        return FALSE;
    const bool bReady = AFX_CHECK(w >= 1) && AFX_CHECK(h >= 1) && AFX_CHECK(pDC != nullptr);
    if (!bReady)
        return FALSE;
    // Only the part of the rectangle that lies on the image is drawn, at the place it would have
    // had in the whole rectangle.
    const int64_t nLeft = std::max<int64_t>(srcX, 0), nTop = std::max<int64_t>(srcY, 0);
    const int64_t nRight = std::min<int64_t>(int64_t(srcX) + w, GetWidth());
    const int64_t nBottom = std::min<int64_t>(int64_t(srcY) + h, GetHeight());
    if (nLeft >= nRight || nTop >= nBottom)
        return FALSE;
    const int64_t nDstX = int64_t(x) + (nLeft - srcX), nDstY = int64_t(y) + (nTop - srcY);
    if (nDstX < INT32_MIN || nDstX > INT32_MAX || nDstY < INT32_MIN || nDstY > INT32_MAX)
        return FALSE;
    return MFC_DrawSprite(pDC->GetView(), GetHandle(), int(nLeft), int(nTop), int(nDstX), int(nDstY),
                          int(nRight - nLeft), int(nBottom - nTop));
}

BOOL CSprite::Extract(const CSprite& src, int nCell)
{
    // From a sheet that did not load, or for a cell it does not have, the cut stays empty: the
    // caller shows no icon, and the sheet's load has said what is missing.
    int x = 0, y = 0;
    if (!src.m_bValid || !AFX_CHECK(src.m_nSpritesPerRow >= 1) ||
        !AFX_CHECK(src.m_sizeSprite.cx > 0 && src.m_sizeSprite.cy > 0) || !src.CellOrigin(nCell, x, y))
    {
        if (src.m_bValid)
            TRACE("CSprite: cell %d is not on the sheet; nothing cut\n", nCell);
        Reset(true);
        return FALSE;
    }
    return Extract(src, x, y, src.m_sizeSprite.cx, src.m_sizeSprite.cy);
}

BOOL CSprite::Extract(const CSprite& src, int x, int y, int w, int h)
{
    if (&src == this)
    {
        // Cutting a sheet out of itself would reset the very image it cuts from.
        const CSprite copy(src);
        return Extract(copy, x, y, w, h);
    }
    const bool bReady = src.m_bValid && AFX_CHECK(w >= 1) && AFX_CHECK(h >= 1);
    // A rectangle that does not lie wholly on the image is no icon of it: nothing is cut.
    const bool bInside = bReady && x >= 0 && y >= 0 && int64_t(x) + w <= src.GetWidth() &&
                         int64_t(y) + h <= src.GetHeight();
    if (bReady && !bInside)
        TRACE("CSprite: %d x %d at (%d, %d) is not on the sheet; nothing cut\n", w, h, x, y);
    Reset(true);
    if (!bInside)
        return FALSE;
    CopyPalette(src);
    InitSprite(w, h);
    // A sheet of indices gives a cut of indices: neither makes the RGBA image.
    if (src.m_pIndexed)
        AdoptIndexedImage(CutPCXIndices(*src.m_pIndexed->indices, x, y, w, h));
    else
        AdoptImage(static_cast<NSImage*>(CreateDIB_SubImage(src.GetHandle(), x, y, w, h)));
    if (m_hImage || m_pIndexed)
        SetValid();
    return IsValid();
}

CSprite& CSprite::operator=(const CSprite& src)
{
    if (&src == this)
        return *this;
    Reset(true);
    m_bValid = src.m_bValid;
    m_bmih = src.m_bmih;
    std::memcpy(m_bmiColors, src.m_bmiColors, sizeof(m_bmiColors));
    if (src.m_hImage)
        AdoptImage(NSRetain(src.m_hImage));
    m_pIndexed = src.m_pIndexed;
    m_sizeSprite = src.m_sizeSprite;
    m_nSpritesPerRow = src.m_nSpritesPerRow;
    if (src.m_palette && src.m_palette->GetBlock())
        m_palette.emplace().CreatePalette(src.m_palette->GetBlock());
    return *this;
}

void CSprite::CopyPalette(const CSprite& src, bool)
{
    ASSERT(src.m_bValid);
    if (&src == this)
        return;
    std::memcpy(m_bmiColors, src.m_bmiColors, sizeof(m_bmiColors));
    // A sheet whose file had no palette passes on none.
    if (!src.m_palette || !src.m_palette->GetBlock())
    {
        m_palette.reset();
        return;
    }
    tagLOGPALETTE palette;
    InitPalette(&palette);
    src.m_palette->GetPaletteEntries(0, 256, palette.palPalEntry);
    m_palette.emplace().CreatePalette(&palette);
}

void CSprite::InitSprite(int w, int h)
{
    if (!AFX_CHECK(w >= 1) || !AFX_CHECK(h >= 1))
        return;
    m_bmih = tagBITMAPINFOHEADER{};
    m_bmih.biSize = sizeof(tagBITMAPINFOHEADER);
    m_bmih.biWidth = w;
    m_bmih.biHeight = -h;
    m_bmih.biPlanes = 1;
    m_bmih.biBitCount = 8;
}

void CSprite::InitPalette(tagLOGPALETTE* pPalette)
{
    if (!AFX_CHECK(pPalette != nullptr))
        return;
    std::memset(pPalette, 0, sizeof(*pPalette));
    pPalette->palVersion = 0x300;
    pPalette->palNumEntries = 256;
    for (int i : {254, 255})
    {
        pPalette->palPalEntry[i].peRed = 255;
        pPalette->palPalEntry[i].peBlue = 255;
    }
}

void CSprite::CreateSingleColorBitmap(int w, int h, int nIndex, CBitmap* pBitmap, bool bRGB)
{
    const bool bArgs = AFX_CHECK(m_bValid) && AFX_CHECK(w >= 1) && AFX_CHECK(h >= 1) &&
                       AFX_CHECK(nIndex >= 0 && nIndex < 256) && AFX_CHECK(pBitmap != nullptr);
    if (!bArgs)
        return;

    tagBITMAPINFO info{};
    info.bmiHeader = m_bmih;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = h;
    void* pBits = nullptr;
    auto* pImage = static_cast<NSImage*>(static_cast<NSObject*>(
        CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pBits, nullptr, 0)));
    NSBitmapImageRep* pRep = pImage ? pImage->firstRepresentation() : nullptr;
    if (!AFX_CHECK(pRep != nullptr && pBits != nullptr))
    {
        NSRelease(pImage);
        return;
    }
    // An image list holds the handles of earlier swatches without a reference of its own, so a
    // bitmap that still holds one is not released here (attaching over it fails a check).
    pBitmap->Attach(static_cast<NSObject*>(pImage));

    tagLOGPALETTE palette;
    InitPalette(&palette);
    if (m_palette)
        m_palette->GetPaletteEntries(0, 256, palette.palPalEntry);
    const tagPALETTEENTRY& entry = palette.palPalEntry[nIndex];
    const BYTE sample[3] = {bRGB ? entry.peRed : entry.peBlue, entry.peGreen, bRGB ? entry.peBlue : entry.peRed};

    const int64_t nStride = pRep->bytesPerRow();
    ASSERT(nStride == CalculateScanLineWidth_DWORD(w, 24));
    auto* pRow = static_cast<unsigned char*>(pBits);
    for (int y = 0; y < h; ++y, pRow += nStride)
        for (int x = 0; x < w; ++x)
            std::memcpy(pRow + x * 3, sample, 3);
}

int CSprite::CalculateScanLineWidth_DWORD(int w, int nBits)
{
    return int(((int64_t(w) * nBits + 31) & ~int64_t(31)) / 8);
}

void CSprite::AdoptImage(NSImage* pImage) const
{
    m_bitmap.DeleteObject();
    m_hImage = pImage;
    if (pImage)
        m_bitmap.Attach(static_cast<NSObject*>(pImage));
}

void CSprite::AdoptIndexedImage(std::unique_ptr<PCXIndexedImage> pIndexed)
{
    m_bitmap.DeleteObject();
    m_hImage = nullptr;
    m_pIndexed.reset();
    if (!pIndexed)
        return;
    m_pIndexed = std::make_shared<IndexedPixels>();
    m_pIndexed->indices = std::move(pIndexed);
}

void CSprite::SetPaletteEntries(const tagLOGPALETTE& palette)
{
    m_palette.emplace().CreatePalette(&palette);
    for (int i = 0; i < 256; ++i)
    {
        m_bmiColors[i].rgbBlue = palette.palPalEntry[i].peBlue;
        m_bmiColors[i].rgbGreen = palette.palPalEntry[i].peGreen;
        m_bmiColors[i].rgbRed = palette.palPalEntry[i].peRed;
        m_bmiColors[i].rgbReserved = 0;
    }
}

int MFC_DrawSprite(NSView* pView, void* hImage, int srcX, int srcY, int dstX, int dstY, int w, int h)
{
    auto* pImage = nsCast<NSImage>(static_cast<NSObject*>(hImage));
    NSBitmapImageRep* pRep = pImage ? pImage->firstRepresentation() : nullptr;
    NSGraphicsContext* pContext = NSGraphicsContext::currentContext();
    if (!pView || !pRep || !pContext)
        return 1;
    // The context drawn into is the view's own while it draws: that is our focus on the view.
    const CGFloat repH = CGFloat(pRep->pixelsHigh());
    const CGFloat viewH = pView->frame().size.height;
    pContext->compositeImage(pRep, NSMakeRect(srcX, repH - srcY - h, w, h), NSMakePoint(dstX, viewH - dstY - h));
    return 1;
}
