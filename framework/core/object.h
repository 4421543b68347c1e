#pragma once
// The root of the framework's class tree: CObject with its run-time class records, the macros
// that give a class its record, CCmdTarget (the base of every command handler) and the
// framework's global records.
//
// Every run-time class record is constant-initialised (an aggregate of addresses and
// constants), so records, IsKindOf and CreateObject work while other translation units are
// still being statically initialised (the application object is built that way).
#include "framework/core/win_types.h"

class CObject;
class CArchive;
class CDumpContext;
class CWinApp;
class CDocument;
class CDocTemplate;
class CView;
class CFrameWnd;

// The framework check's report (same declaration as the diagnostics header's).
BOOL AfxAssertFailedLine(LPCSTR lpszFileName, int nLine);

struct CRuntimeClass {
    LPCSTR m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema;  // 0xFFFF: not serializable
    CObject* (*m_pfnCreateObject)();  // NULL unless dynamically creatable
    CRuntimeClass* m_pBaseClass;  // NULL for CObject
    CRuntimeClass* m_pNextClass;  // always NULL: records are not chained

    // A new default-constructed object, or NULL (not creatable, or its construction threw).
    CObject* CreateObject() const;
    // TRUE when pBaseClass is this record or one of its bases (records compare by address).
    BOOL IsDerivedFrom(const CRuntimeClass* pBaseClass) const;
};

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

// In a class body: the run-time class record and its accessor.
#define DECLARE_DYNAMIC(class_name)                                                         \
public:                                                                                     \
    static CRuntimeClass class##class_name;                                                 \
    CRuntimeClass* GetRuntimeClass() const override;

// As DECLARE_DYNAMIC, plus a static CreateObject that answers a new default-constructed object.
#define DECLARE_DYNCREATE(class_name)                                                       \
    DECLARE_DYNAMIC(class_name)                                                             \
    static CObject* CreateObject();

#define DECLARE_SERIAL(class_name) DECLARE_DYNCREATE(class_name)

#define AFX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, pfnNew)            \
    constinit CRuntimeClass class_name::class##class_name = {                               \
        #class_name, static_cast<int>(sizeof(class_name)), wSchema, pfnNew,                 \
        RUNTIME_CLASS(base_class_name), nullptr};                                           \
    CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }

// In one source file of the class.
#define IMPLEMENT_DYNAMIC(class_name, base_class_name)                                      \
    AFX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                                    \
    CObject* class_name::CreateObject() { return new class_name; }                          \
    AFX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, &class_name::CreateObject)

#define IMPLEMENT_SERIAL(class_name, base_class_name, wSchema)                              \
    CObject* class_name::CreateObject() { return new class_name; }                          \
    AFX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, &class_name::CreateObject)

class CObject {
public:
    virtual CRuntimeClass* GetRuntimeClass() const;
    virtual ~CObject() = default;
    virtual void Serialize(CArchive& ar);  // does nothing
    virtual void AssertValid() const;
    virtual void Dump(CDumpContext& dc) const;  // writes nothing

    BOOL IsKindOf(const CRuntimeClass* pClass) const;
    BOOL IsSerializable() const { return GetRuntimeClass()->m_wSchema != 0xFFFF; }

    static CRuntimeClass classCObject;

protected:
    CObject() = default;
    // Derived classes may copy themselves; a bare CObject is never sliced off a copy.
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

// The base of every class that handles commands. It has no state of its own.
class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget() = default;
    ~CCmdTarget() override = default;

    // Ends the object through its virtual destructor.
    virtual void OnFinalRelease();
    virtual BOOL OnCreateAggregates();  // TRUE
    virtual void* GetInterfaceHook(const void* pIID);  // NULL

    void AssertValid() const override;
    void Dump(CDumpContext& dc) const override;

    // There is no busy cursor: both do nothing.
    void BeginWaitCursor() {}
    void EndWaitCursor() {}
    void RestoreWaitCursor() {}
};

// Platform flags read by the frame and document code.
struct AUX_DATA {
    BOOL bWin4 = TRUE;  // 3-D look: a bordered view gets a sunken client edge instead
    BOOL bMarked4 = FALSE;  // show the file title (not the whole path) in save/load failures
};
extern AUX_DATA afxData;

// The five pointers that frame and view creation pass along; all NULL when made.
struct CCreateContext {
    CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
    CDocTemplate* m_pNewDocTemplate = nullptr;
    CView* m_pLastView = nullptr;
    CFrameWnd* m_pCurrentFrame = nullptr;
};

// The one application object; its constructor sets it (during static initialisation).
extern CWinApp* afxCurrentWinApp;
inline CWinApp* AfxGetApp() { return afxCurrentWinApp; }

// Registration of a serializable class; nothing to do.
void AfxClassInit(CRuntimeClass* pNewClass);
