#pragma once
// The open and save panels as file dialogs: they start in the request's folder (the home
// folder when it names none), offer its file types (the editor's "*.qsx" scenario files), and
// answer whole paths as the file system's bytes.
#include "platform/cocoa/nssavepanel.h"

NSInteger qtRunFilePanel(NSFilePanelRequest& request);
