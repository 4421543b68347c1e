#pragma once
// The open panel: the save panel's run with a list of file types and multiple selection
// (nssavepanel.h has the answerer that stands for the user).
#include <string>
#include <vector>

#include "platform/cocoa/nssavepanel.h"

class NSOpenPanel : public NSSavePanel
{
public:
    // The shared panel.
    static NSOpenPanel* openPanel();
    const char* className() const override { return "NSOpenPanel"; }

    bool allowsMultipleSelection() const { return m_multiple; }
    void setAllowsMultipleSelection(bool flag) { m_multiple = flag; }

    // runModalForDirectory:file:types:. Types are extensions without the dot; an empty list
    // offers every file. Of an answer that names several files while multiple selection is
    // off, only the first is kept.
    NSInteger runModalForDirectoryFileTypes(const std::string& path, const std::string& name,
                                            const std::vector<std::string>& fileTypes);

private:
    NSOpenPanel() = default;
    ~NSOpenPanel() override = default;
    bool m_multiple = false;
};
