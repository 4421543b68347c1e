/*
 * Runs the inherited file panel with a request built from the arguments and m_multiple, then trims
 * m_filenames to what that request allowed. The type filter comes first, then the limit to one
 * file, and the filter can turn the result into a cancel.
 */
#include "platform/cocoa/nsopenpanel.h"

#include <algorithm>
#include <cctype>

namespace
{
bool hasOfferedType(const std::string& path, const std::vector<std::string>& types)
{
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    // A dot before the last slash belongs to a folder: in "/a.b/file" the dot is at 2 and the
    // slash at 4, so the file has no extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return false;
    const std::string extension = path.substr(dot + 1);
    return std::any_of(types.begin(), types.end(), [&](const std::string& type) {
        // Equal sizes are required first, as std::equal reads as many characters from extension as
        // type has. Case is ignored, so "TXT" matches "txt".
        return type.size() == extension.size() &&
               std::equal(type.begin(), type.end(), extension.begin(), [](char a, char b) {
                   return tolower(static_cast<unsigned char>(a)) == tolower(static_cast<unsigned char>(b));
               });
    });
}
}  // namespace

NSOpenPanel* NSOpenPanel::openPanel()
{
    static NSOpenPanel* panel = new NSOpenPanel();
    return panel;
}

NSInteger NSOpenPanel::runModalForDirectoryFileTypes(const std::string& path, const std::string& name,
                                                     const std::vector<std::string>& fileTypes)
{
    NSFilePanelRequest request;
    request.isOpenPanel = true;
    request.directory = path;
    request.file = name;
    request.types = fileTypes;
    request.allowsMultipleSelection = m_multiple;
    NSInteger result = run(request);
    // A person can only pick what the panel offers.
    if (!fileTypes.empty()) {
        std::erase_if(m_filenames, [&](const std::string& file) { return !hasOfferedType(file, fileTypes); });
        if (m_filenames.empty())
            result = NSCancelButton;
    }
    // Must follow the filter: given a.png and b.txt with type "txt", b.txt is kept, whereas
    // cutting to one first would leave only a.png and end in a cancel.
    if (!m_multiple && m_filenames.size() > 1)
        m_filenames.resize(1);
    return result;
}
