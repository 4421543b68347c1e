// Writes the sample rules as the editor writes a default rules file: a document holding the rules
// sheet, its sections saved by the document's own save, the rules identity file by the
// document's own checksum.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "editor/document/orv3edit_doc.h"
#include "platform/cocoa/alert_panel.h"
#include "platform/cocoa/nsapplication.h"
#include "ruleseditor/sheet/install_rules_sheet.h"
#include "ruleseditor/sheet/prop_sheet_rules.h"
#include "sampledata/rules/sample_rules.h"

namespace fs = std::filesystem;

const char* const kSampleRulesFile = "orv3mod.qsx";
const char* const kSampleRulesNote = "SAMPLE-RULES.txt";

namespace {

const char* const kIdentityFile = "orv3id.mb";
const char* const kChecksumLine = "Adler-32 of orv3mod.qsx as written: ";

// The checksum the note records, or false when there is no note or it records none.
bool NotedChecksum(uint32_t* pdwChecksum)
{
    std::ifstream note(kSampleRulesNote);
    std::string line;
    while (std::getline(note, line))
        if (line.rfind(kChecksumLine, 0) == 0)
            return std::sscanf(line.c_str() + std::strlen(kChecksumLine), "%8x", pdwChecksum) == 1;
    return false;
}

// The default rules file is ours to write over: absent, or unchanged since this tool wrote it.
bool MayWriteRules()
{
    std::error_code ec;
    if (!fs::exists(kSampleRulesFile, ec))
        return true;
    uint32_t dwNoted = 0;
    uint32_t dwNow = 0;
    return NotedChecksum(&dwNoted) && COrv3EditDoc::Adler32OfFile(kSampleRulesFile, &dwNow) && dwNow == dwNoted;
}

bool WriteNote(std::string& message)
{
    uint32_t dwChecksum = 0;
    if (!COrv3EditDoc::Adler32OfFile(kSampleRulesFile, &dwChecksum))
    {
        message = std::string(kSampleRulesFile) + " cannot be read back";
        return false;
    }
    char szChecksum[9];
    std::snprintf(szChecksum, sizeof szChecksum, "%08x", dwChecksum);
    std::ofstream note(kSampleRulesNote, std::ios::trunc);
    note << "Sample rules made by orv3_samplerules: invented eras, advances, goods, governments, races, unit\n"
            "types, improvements, citizen types and cultural opinions over the editor's built-in lists. Put the\n"
            "game's own orv3mod.qsx here to edit with the game's rules; this tool then leaves it alone.\n"
         << kChecksumLine << szChecksum << "\n";
    note.close();
    if (!note)
    {
        message = std::string("could not write ") + kSampleRulesNote;
        return false;
    }
    return true;
}

// Every alert the document or the pages raise while the sample is written, in order.
class AlertCollector
{
public:
    AlertCollector()
    {
        m_previous = NSSetAlertAnswerer([this](const NSAlertPanelRequest& request) {
            m_alerts.push_back(request.message);
            return 0;
        });
    }
    ~AlertCollector() { NSSetAlertAnswerer(std::move(m_previous)); }
    AlertCollector(const AlertCollector&) = delete;
    AlertCollector& operator=(const AlertCollector&) = delete;

    const std::vector<std::string>& alerts() const { return m_alerts; }

private:
    NSAlertAnswerer m_previous;
    std::vector<std::string> m_alerts;
};

// The sample in a document, saved and checksummed; false with a message on any failure. Nothing
// is written once an alert has come up (missing art, a failed check).
bool SaveSampleDocument(const AlertCollector& collector, std::string& message)
{
    COrv3EditDoc doc;
    if (!doc.InitDocument())
    {
        message = "the document could not be set up";
        return false;
    }
    auto* pSheet = dynamic_cast<CPropSheetRules*>(doc.GetRules());
    if (pSheet == nullptr)
    {
        message = "the document holds no rules sheet";
        return false;
    }
    // The built-in records of a new document, without the default rules file this is to become.
    pSheet->OnNewDocument();
    try
    {
        FillSampleRules(*pSheet);
    }
    catch (const std::exception& e)
    {
        message = e.what();
        return false;
    }
    // A new document keeps its own (empty) title and description around the default rules.
    doc.GetVersionInfo().setTitle("Orvantia III sample rules");
    doc.GetVersionInfo().setDescription("Free sample rules for the scenario editor: invented names and values.");

    if (!collector.alerts().empty())
        return false;

    // The version and the rules sections, as the default rules file holds them.
    CScenarioChunk chunk(CScenarioChunk::SUBCHUNK_ALL);
    if (!doc.Save(CString(kSampleRulesFile), chunk))
    {
        message = std::string("could not write ") + kSampleRulesFile;
        return false;
    }
    // The editor writes the identity file over an existing one only.
    std::error_code ec;
    if (!fs::exists(kIdentityFile, ec))
        std::ofstream(kIdentityFile, std::ios::binary);
    if (!doc.CreateChecksum(CString(kSampleRulesFile)))
    {
        message = std::string("could not write ") + kIdentityFile;
        return false;
    }
    return true;
}

}  // namespace

RulesWriteResult writeSampleRules(const std::string& folder, std::string& message)
{
    std::error_code ec;
    fs::create_directories(folder, ec);
    fs::current_path(folder, ec);
    if (ec)
    {
        message = "cannot work in " + folder + ": " + ec.message();
        return RulesWriteResult::Failed;
    }
    if (!MayWriteRules())
    {
        message = (fs::path(folder) / kSampleRulesFile).string() +
                  " is not the one this tool wrote; it is left as it is";
        return RulesWriteResult::LeftForeignRules;
    }

    NSApplication::sharedApplication();
    AlertCollector collector;
    InstallRulesSheet();
    const bool bSaved = SaveSampleDocument(collector, message);
    SetRulesPartFactory(nullptr);
    if (!collector.alerts().empty())
    {
        message = "an alert came up while the sample rules were written: " + collector.alerts().front();
        return RulesWriteResult::Failed;
    }
    if (!bSaved)
        return RulesWriteResult::Failed;
    return WriteNote(message) ? RulesWriteResult::Written : RulesWriteResult::Failed;
}
