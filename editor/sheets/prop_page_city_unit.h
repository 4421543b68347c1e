#pragma once
// The tile sheet's city and unit pages: shown when the tile holds a city or a unit stack, with
// nothing of their own to edit.
#include "framework/ui/property_page.h"

class CPropPageCity : public CPropertyPage
{
    DECLARE_DYNAMIC(CPropPageCity)
public:
    CPropPageCity() = default;
};

class CPropPageUnit : public CPropertyPage
{
    DECLARE_DYNAMIC(CPropPageUnit)
public:
    CPropPageUnit() = default;
};
