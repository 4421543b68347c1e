#pragma once
// The advance icon files: one sheet per icon number, in the art folder's "tech chooser".
#include "framework/core/afx_string.h"

constexpr int TECH_ICON_COUNT = 83;
constexpr const char* TECH_ICON_FOLDER = "Art\\tech chooser\\Icons\\";

// The file of icon nIcon (folder included); empty outside 0..82.
CString TechIconPath(int nIcon);
