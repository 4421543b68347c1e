#pragma once
// Graphics objects: pens that collect lines and stroke them when deselected, bitmaps that own an
// image, palettes, and the Win32-style image calls over our Cocoa images.
#include "framework/core/object.h"
#include "framework/core/win_types.h"

class NSBezierPath;
class CDumpContext;

struct tagPALETTEENTRY
{
    BYTE peRed;
    BYTE peGreen;
    BYTE peBlue;
    BYTE peFlags;
};
typedef tagPALETTEENTRY PALETTEENTRY;

// A logical palette; the framework's blocks always hold 256 entries.
struct tagLOGPALETTE
{
    WORD palVersion;
    WORD palNumEntries;
    tagPALETTEENTRY palPalEntry[256];
};
typedef tagLOGPALETTE LOGPALETTE;

struct tagBITMAPINFOHEADER
{
    DWORD biSize;
    LONG biWidth;
    LONG biHeight;
    WORD biPlanes;
    WORD biBitCount;
    DWORD biCompression;
    DWORD biSizeImage;
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    DWORD biClrUsed;
    DWORD biClrImportant;
};
typedef tagBITMAPINFOHEADER BITMAPINFOHEADER;

struct tagRGBQUAD
{
    BYTE rgbBlue;
    BYTE rgbGreen;
    BYTE rgbRed;
    BYTE rgbReserved;
};
typedef tagRGBQUAD RGBQUAD;

struct tagBITMAPINFO
{
    tagBITMAPINFOHEADER bmiHeader;
    tagRGBQUAD bmiColors[1];
};
typedef tagBITMAPINFO BITMAPINFO;

#define PS_SOLID 0
#define DIB_RGB_COLORS 0
#define BLACK_PEN 7

constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b)
{
    return COLORREF(r) | (COLORREF(g) << 8) | (COLORREF(b) << 16);
}

class CGdiObject : public CObject
{
    DECLARE_DYNCREATE(CGdiObject)
public:
    CGdiObject() = default;
    ~CGdiObject() override;
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    // Callers that may hold no object test the pointer first (a member call needs an object).
    void* GetSafeHandle() const { return m_hObject; }
    // Attaching over an attached handle is a failed check; the new handle replaces the old.
    BOOL Attach(void* hObject);
    void* Detach();
    // Releases the attached Cocoa object.
    BOOL DeleteObject();

    void AssertValid() const override;
    void Dump(CDumpContext& dc) const override;

    void* m_hObject = nullptr;
};

class CPen : public CGdiObject
{
    DECLARE_DYNAMIC(CPen)
public:
    CPen(int nPenStyle, int nWidth, COLORREF crColor);
    ~CPen() override;

    // The path that collects the pen's lines, and the colour it is stroked in.
    NSBezierPath* GetPath() const { return m_path; }
    COLORREF GetColor() const { return m_color; }
    // Strokes every line collected so far in the pen's colour (the path keeps them).
    void Stroke() const;

private:
    NSBezierPath* m_path;
    COLORREF m_color;
};

// m_hObject is an NSImage, released when the bitmap is deleted or destroyed.
class CBitmap : public CGdiObject
{
    DECLARE_DYNAMIC(CBitmap)
public:
    CBitmap() = default;
};

class CPalette : public CGdiObject
{
    DECLARE_DYNAMIC(CPalette)
public:
    CPalette() = default;
    ~CPalette() override;

    // Copies version, count and the colours of the first palNumEntries entries (at most 256;
    // flags are not copied) into a new block of 256 entries.
    BOOL CreatePalette(const tagLOGPALETTE* lpLogPalette);
    // Copies nCount entries from nStart (entries past 255 are not copied); 0 without a block.
    UINT GetPaletteEntries(UINT nStart, UINT nCount, tagPALETTEENTRY* lpPaletteColors) const;
    const tagLOGPALETTE* GetBlock() const { return m_pBlock; }

private:
    tagLOGPALETTE* m_pBlock = nullptr;
};

class CRgn : public CGdiObject
{
    DECLARE_DYNAMIC(CRgn)
public:
    CRgn() = default;
    BOOL CreateRectRgn(int, int, int, int) { return FALSE; }
};

// Releases a Cocoa object given as a handle; TRUE.
BOOL DeleteObject(void* hObject);

// A new NSImage holding a 24-bit RGB representation with its own buffer (rows padded to 32 bits);
// *ppvBits receives the buffer. NULL (and *ppvBits NULL) for a size the platform cannot hold.
void* CreateDIBSection(void* hdc, const tagBITMAPINFO* pbmi, UINT iUsage, void** ppvBits, void* hSection,
                       DWORD dwOffset);
