#include "framework/ui/document_shell.h"

#include "framework/ui/dc.h"
#include "framework/ui/doc_template.h"
#include "framework/ui/document.h"
#include "framework/ui/document_controller_single.h"
#include "framework/ui/win_app.h"
#include "framework/ui/wnd.h"
#include "platform/cocoa/nsdocumentcontroller.h"

NSDocument_MFC::NSDocument_MFC() = default;

NSDocument_MFC::~NSDocument_MFC()
{
    if (CDocument* pDocument = m_pDocument) {
        // The document's own end clears m_pDocument through frameworkDocumentWillVanish.
        pDocument->OnCloseDocument();
        if (m_pDocument == pDocument) {
            // Not auto-deleting: it lives on, but without this shell.
            pDocument->SetCocoaDocument(nullptr);
            m_pDocument = nullptr;
        }
    }
    if (auto* pController = nsCast<NSDocumentController_Single>(NSDocumentController::existingSharedDocumentController()))
        pController->doneDeallocating();
}

bool NSDocument_MFC::initDocument()
{
    CDocument* pDocument = MFC_CreateDocument();
    if (pDocument == nullptr)
        return false;
    // The single template hands out the one document it holds: a shell that still had it must
    // let it go, or its end would close the document under this one.
    auto* pPrevious = nsCast<NSDocument_MFC>(pDocument->GetCocoaDocument());
    if (pPrevious != nullptr && pPrevious != this)
        pPrevious->frameworkDocumentWillVanish(pDocument);
    m_pDocument = pDocument;
    pDocument->SetCocoaDocument(this);
    return true;
}

bool NSDocument_MFC::readFromFileOfType(const std::string& fileName, const std::string&)
{
    if (m_pDocument == nullptr || !m_pDocument->OnOpenDocument(fileName.c_str()))
        return false;
    // The framework's own Save then writes back to the file that was opened.
    m_pDocument->SetPathName(fileName.c_str(), FALSE);
    return true;
}

bool NSDocument_MFC::writeToFileOfType(const std::string& fileName, const std::string&)
{
    if (m_pDocument == nullptr || !m_pDocument->OnSaveDocument(fileName.c_str()))
        return false;
    // Cocoa's Save As names the file: the framework's commands follow it.
    if (std::string(m_pDocument->GetPathName()) != fileName)
        m_pDocument->SetPathName(fileName.c_str(), FALSE);
    return true;
}

void NSDocument_MFC::frameworkDocumentWillVanish(CDocument* pDocument)
{
    if (m_pDocument == pDocument)
        m_pDocument = nullptr;
}

CDocument* MFC_CreateDocument()
{
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr)
        return nullptr;
    pApp->OnFileNew();
    POSITION pos = pApp->GetFirstDocTemplatePosition();
    if (pos == nullptr)
        return nullptr;
    CDocTemplate* pTemplate = pApp->GetNextDocTemplate(pos);
    if (pTemplate == nullptr)
        return nullptr;
    POSITION posDoc = pTemplate->GetFirstDocPosition();
    return posDoc != nullptr ? pTemplate->GetNextDoc(posDoc) : nullptr;
}

NSView* MFC_CurrentDocumentView()
{
    NSDocumentController* pController = NSDocumentController::existingSharedDocumentController();
    NSDocument* pDocument = pController != nullptr ? pController->currentDocument() : nullptr;
    return pDocument != nullptr ? pDocument->drawingView() : nullptr;
}

void MFC_InstallDocumentViewProviders()
{
    AfxSetClientDCViewProvider(&MFC_CurrentDocumentView);
    CWnd::SetClientViewSource(&MFC_CurrentDocumentView);
}
