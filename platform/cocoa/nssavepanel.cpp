/*
 * Runs the modal file panel by handing a request to one replaceable answerer shared by the
 * program, then keeps the chosen paths for filename(). An answer without files counts as Cancel,
 * so NSOKButton means at least one path is there.
 */
#include "platform/cocoa/nssavepanel.h"

#include <cstdio>
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace
{
NSFilePanelAnswerer& answererSlot()
{
    // Built on first use, so an answerer can be installed even during static initialization.
    static NSFilePanelAnswerer answerer;
    return answerer;
}
}  // namespace

std::string NSHomeDirectory()
{
    // An empty HOME counts as unset and falls through to the password database.
    if (const char* home = getenv("HOME"); home != nullptr && home[0] != '\0')
        return home;
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr)
        return entry->pw_dir;
    return "/";
}

NSFilePanelAnswerer NSSetFilePanelAnswerer(NSFilePanelAnswerer answerer)
{
    NSFilePanelAnswerer previous = std::move(answererSlot());
    answererSlot() = std::move(answerer);
    return previous;
}

NSSavePanel* NSSavePanel::savePanel()
{
    // Lives for the whole program, as Cocoa's shared panel.
    static NSSavePanel* panel = new NSSavePanel();
    return panel;
}

NSInteger NSSavePanel::run(NSFilePanelRequest& request)
{
    // Cleared before asking, so a cancelled run cannot leave the previous choice readable.
    m_filenames.clear();
    NSInteger result = NSCancelButton;
    if (answererSlot()) {
        result = answererSlot()(request);
    } else {
        fprintf(stderr, "%s in %s (no one to answer): Cancel\n", request.isOpenPanel ? "Open panel" : "Save panel",
                request.directory.c_str());
    }
    if (result != NSOKButton || request.filenames.empty())
        return NSCancelButton;
    m_filenames = request.filenames;
    return NSOKButton;
}

NSInteger NSSavePanel::runModalForDirectoryFile(const std::string& path, const std::string& name)
{
    NSFilePanelRequest request;
    request.directory = path;
    request.file = name;
    const NSInteger result = run(request);
    // The size test matters: resize(1) on an empty list would add an empty name after a Cancel.
    if (m_filenames.size() > 1)
        m_filenames.resize(1);
    return result;
}

std::string NSSavePanel::filename() const
{
    return m_filenames.empty() ? std::string() : m_filenames.front();
}
