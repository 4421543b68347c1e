#pragma once
// The modal file panels: the save panel here, the open panel (its subclass) in nsopenpanel.h.
//
// A panel stands for a person choosing a file, so it goes through a replaceable answerer, as
// alerts do: the Qt front installs one that shows a real file dialog, tests install one that
// answers from a script. With no answerer installed a panel writes itself to standard error and
// answers Cancel, so a headless run never blocks.
#include <functional>
#include <string>
#include <vector>

#include "platform/cocoa/nsobject.h"

enum : NSInteger
{
    NSCancelButton = 0,
    NSOKButton = 1,
};

// The user's home folder ($HOME, else the password database's entry, else "/").
std::string NSHomeDirectory();

// What a panel shows, handed to the answerer; the answerer fills `filenames` (whole paths).
struct NSFilePanelRequest
{
    bool isOpenPanel = false;
    std::string directory;           // the folder the panel starts in
    std::string file;                // the proposed name (the save panel's name field)
    std::vector<std::string> types;  // open panel: the file types it offers (extensions without the dot); empty: all
    bool allowsMultipleSelection = false;
    std::vector<std::string> filenames;  // the answer: the chosen files
};

// Answers NSOKButton or NSCancelButton.
using NSFilePanelAnswerer = std::function<NSInteger(NSFilePanelRequest&)>;

// Installs an answerer (an empty one restores the built-in Cancel); returns the one it replaces.
NSFilePanelAnswerer NSSetFilePanelAnswerer(NSFilePanelAnswerer answerer);

class NSSavePanel : public NSObject
{
public:
    // The shared panel (one per program, as Cocoa's).
    static NSSavePanel* savePanel();
    const char* className() const override { return "NSSavePanel"; }

    // runModalForDirectory:file:. The chosen path stays readable through filename() until
    // the next run; a cancelled run leaves it empty.
    NSInteger runModalForDirectoryFile(const std::string& path, const std::string& name);
    std::string filename() const;
    const std::vector<std::string>& filenames() const { return m_filenames; }

    // The file type the save panel requires, without the dot; empty: any name. Not used by the
    // framework (it appends its own extension), kept for callers that want Cocoa's rule.
    const std::string& requiredFileType() const { return m_requiredFileType; }
    void setRequiredFileType(const std::string& type) { m_requiredFileType = type; }

protected:
    NSSavePanel() = default;
    ~NSSavePanel() override = default;
    NSInteger run(NSFilePanelRequest& request);

    std::vector<std::string> m_filenames;
    std::string m_requiredFileType;
};
