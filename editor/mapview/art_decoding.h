#pragma once
// The map's art files decoded ahead of their sheets' loads, several at a time on threads of their
// own: decoding is most of a start's art work, and each file's is independent of the others'.
// Only the decoding runs there; reading the files, building the sheets and every alert and check
// stay on the calling thread, in the order the sheets load.
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/core/afx_string.h"
#include "framework/ui/pcx_indices.h"

struct CDecodedArtFile
{
    CString strPath;
    bool bRead = false;  // the file's bytes were read (CSprite::ReadFile)
    std::unique_ptr<unsigned char[]> pBytes;
    uint64_t nLength = 0;
    // Set by DecodeArtFiles for a file that was read and is not empty.
    bool bDecoded = false;
    std::unique_ptr<PCXIndexedImage> pImage;
    const char* pszFailure = nullptr;
    bool bRunByteAtMarker = false;
};

// Decodes every read file, on at most nThreads threads (the calling one among them; fewer when no
// more can be started; 0: one a core, at most four). Reports nothing: a sheet loaded from the
// file (CSpritePCX::LoadDecoded) says what its own decoding would have said.
void DecodeArtFiles(std::vector<CDecodedArtFile>& files, unsigned nThreads = 0);
