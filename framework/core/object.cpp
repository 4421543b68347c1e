/*
 * Supplies the run-time type test and the creation by class record that the class tree rests on,
 * with default bodies for the overridable hooks. An object reaches its record through the virtual
 * GetRuntimeClass, and IsKindOf then follows base pointers from record to record. Creation goes
 * the other way, from a record through its stored function to a new object.
 */
#include "framework/core/object.h"

#include "framework/core/diagnostics.h"
#include "framework/core/exceptions.h"

constinit CRuntimeClass CObject::classCObject = {
    "CObject", static_cast<int>(sizeof(CObject)), 0xFFFF, nullptr, nullptr, nullptr};

CRuntimeClass* CObject::GetRuntimeClass() const
{
    return RUNTIME_CLASS(CObject);
}

void CObject::Serialize(CArchive&)
{
}

void CObject::AssertValid() const
{
    // A member call already has a valid object: nothing is left to check.
}

void CObject::Dump(CDumpContext&) const
{
}

BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const
{
    // The virtual call picks the record of the object's actual class; a class without its own
    // record answers with its nearest base's.
    const CRuntimeClass* pClassThis = GetRuntimeClass();
    return pClassThis->IsDerivedFrom(pClass);
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const
{
    ASSERT(pBaseClass != nullptr);
    if (pBaseClass == nullptr)
        return FALSE;
    for (const CRuntimeClass* pClass = this; pClass != nullptr; pClass = pClass->m_pBaseClass) {
        if (pClass == pBaseClass)
            return TRUE;
    }
    return FALSE;
}

CObject* CRuntimeClass::CreateObject() const
{
    if (m_pfnCreateObject == nullptr) {
        TRACE("Error: Trying to create object which is not DECLARE_DYNCREATE \nor DECLARE_SERIAL: %s.\n",
              m_lpszClassName);
        return nullptr;
    }
    try {
        return (*m_pfnCreateObject)();
    } catch (CException* e) {
        ASSERT(e->IsKindOf(RUNTIME_CLASS(CException)));
        e->Delete();
    } catch (...) {
        // Whatever a constructor throws, creation answers NULL and nothing escapes.
    }
    return nullptr;
}

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

void CCmdTarget::OnFinalRelease()
{
    // The object must come from new, and nothing may touch it after this line.
    delete this;
}

BOOL CCmdTarget::OnCreateAggregates()
{
    return TRUE;
}

void* CCmdTarget::GetInterfaceHook(const void*)
{
    return nullptr;
}

void CCmdTarget::AssertValid() const
{
    CObject::AssertValid();
}

void CCmdTarget::Dump(CDumpContext& dc) const
{
    CObject::Dump(dc);
}

constinit AUX_DATA afxData;
constinit CWinApp* afxCurrentWinApp = nullptr;

void AfxClassInit(CRuntimeClass*)
{
}
