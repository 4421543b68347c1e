#pragma once
// The labels of a sheet's fields have no control ids; a page that greys a field out greys its
// label with it through the label's outlet in the sheet's window.
#include "framework/core/win_types.h"

class CPropertyPage;

// Enables or disables the label (an outlet of the page's sheet's controller); nothing when the
// window has no such label.
void EnableSheetLabel(CPropertyPage* pPage, const char* pszLabelOutlet, BOOL bEnable);
// Sets the title of a box (an outlet, as above).
void SetSheetBoxTitle(CPropertyPage* pPage, int nIDC, const char* pszTitle);
