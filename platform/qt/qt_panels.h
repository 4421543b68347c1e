#pragma once
// The open and save panels as file dialogs: they start in the request's folder (the home
// folder when it names none), offer its file types (the editor's "*.qsx" scenario files), and
// answer whole paths as the file system's bytes.
#if __has_include("platform/cocoa/nssavepanel.h")
#define ORV3_HAVE_FILE_PANELS 1
#include "platform/cocoa/nssavepanel.h"

NSInteger qtRunFilePanel(NSFilePanelRequest& request);
#else
#define ORV3_HAVE_FILE_PANELS 0
#endif
