#pragma once
// The PCX reader of sprite sheets: decodes the file's pixels into the sheet's image and takes
// the sheet's palette from the file (the trailing 256-colour block, the header's 16-colour
// block, the CGA colours or black and white, by the file's depth, planes and version).
#include "editor/mapview/sprite.h"

struct CDecodedArtFile;

class CSpritePCX : public CSprite
{
public:
    using CSprite::Load;

    // Valid when the data decodes; a file without a usable palette still loads, with none.
    // Reports nothing: the sheet's own load says when no reader accepted the file.
    BOOL Load(void* pData, CString strPath, unsigned long nLength) override;
    // Load(strPath) for a file read and decoded ahead (DecodeArtFiles): the same sheet, the same
    // alerts and checks, without decoding it again. The file's picture is taken over.
    BOOL LoadDecoded(CDecodedArtFile& file);
    // Why the last load of data made no picture, in the decoder's words ("data ends before the
    // image is complete"); empty after one that did.
    const CString& GetFailure() const { return m_strFailure; }

private:
    // Builds the palette that the header asks for (none for true colour and unknown depths).
    void BuildPalette();

    // Set only while a load runs: the file's bytes and the VGA palette block (marker byte 12,
    // then 768 bytes of red, green, blue), or NULL when the file is too short to hold one.
    // Set only while LoadDecoded runs: the file whose decoding the load takes.
    CDecodedArtFile* m_pDecoded = nullptr;
    const unsigned char* m_pData = nullptr;
    const unsigned char* m_pVgaPalette = nullptr;
    int m_nVersion = 0;
    int m_nBitsPerPixel = 0;
    int m_nPlanes = 0;
    CString m_strFailure;
};
